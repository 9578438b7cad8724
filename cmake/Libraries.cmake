# The system's libraries, grouped by the layer that uses them.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(box2d REQUIRED)
find_package(GTest REQUIRED)

pkg_check_modules(common REQUIRED IMPORTED_TARGET fmt)
pkg_check_modules(device REQUIRED IMPORTED_TARGET sdl2 SDL2_image egl glesv2 sqlite3 libcurl pugixml)
pkg_check_modules(media REQUIRED IMPORTED_TARGET freetype2 raqm libutf8proc icu-uc bullet yaml-cpp libzstd vorbisfile vorbisenc vorbis ogg)
pkg_check_modules(baking REQUIRED IMPORTED_TARGET fluidsynth)
