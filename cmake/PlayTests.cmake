# Every play script and every script that tests a whole program is a test, named by its path.

file(GLOB_RECURSE playScripts CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/tests tests/play/*.play)
foreach(script IN LISTS playScripts)
    # Playing is slow under the sanitizers, so only the scripts that ask for it run there.
    file(STRINGS tests/${script} firstLine LIMIT_COUNT 1)
    if(CMAKE_BUILD_TYPE STREQUAL "Sanitize" AND NOT firstLine MATCHES "# sanitize")
        continue()
    endif()
    string(REGEX REPLACE "^play/(.*)\\.play$" "\\1" name ${script})
    add_test(NAME play/${name} COMMAND pibbo-play tests/${script} --out ${PROJECT_BINARY_DIR}/shots/${name}
             WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
endforeach()

if(CMAKE_BUILD_TYPE STREQUAL "Sanitize")
    return()
endif()

file(GLOB programScripts CONFIGURE_DEPENDS tests/programs/*.sh)
foreach(script IN LISTS programScripts)
    cmake_path(GET script STEM name)
    add_test(NAME programs/${name} COMMAND ${script} ${PROJECT_BINARY_DIR})
endforeach()
