# The game looks for its assets in ../share/brivolt, so the installed tree can be moved as a whole.
install(TARGETS brivolt DESTINATION bin)
install(DIRECTORY ${BRIVOLT_BAKED}/ DESTINATION share/brivolt)
install(FILES ${BRIVOLT_ASSETS}/com.tarvenix.brivolt.desktop DESTINATION share/applications)
install(FILES ${BRIVOLT_ASSETS}/icon.svg DESTINATION share/icons/hicolor/scalable/apps
        RENAME com.tarvenix.brivolt.svg)
