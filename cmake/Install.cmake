# `cmake --install build/release` gives a game that runs from any folder.

install(TARGETS pibbohaven DESTINATION bin)
install(DIRECTORY content ${dataFolder}/baked DESTINATION share/pibbohaven)
install(FILES packaging/pibbohaven.desktop DESTINATION share/applications)
install(FILES packaging/pibbohaven.svg DESTINATION share/icons/hicolor/scalable/apps)
