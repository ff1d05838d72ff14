include(GNUInstallDirs)

# The game finds its assets beside its program, so the two share a folder, and bin/ gets a link to it.
set(home "${CMAKE_INSTALL_LIBEXECDIR}/wickerlore")
install(TARGETS wickerlore DESTINATION "${home}")
install(DIRECTORY "${WICKERLORE_ASSET_DIR}/" DESTINATION "${home}/assets" PATTERN ".*" EXCLUDE)

file(RELATIVE_PATH program "${CMAKE_INSTALL_FULL_BINDIR}" "${CMAKE_INSTALL_FULL_LIBEXECDIR}/wickerlore/wickerlore")
file(MAKE_DIRECTORY "${PROJECT_BINARY_DIR}/packaging")
file(CREATE_LINK "${program}" "${PROJECT_BINARY_DIR}/packaging/wickerlore" SYMBOLIC)
install(FILES "${PROJECT_BINARY_DIR}/packaging/wickerlore" TYPE BIN)

install(FILES packaging/wickerlore.desktop DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(FILES "${WICKERLORE_ASSET_DIR}/images/unpacked/x4/icon.png" RENAME wickerlore.png
        DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps")

# The fonts travel with the game, and so must their licences.
set(licences "${CMAKE_INSTALL_DATADIR}/doc/wickerlore")
install(FILES README.md DESTINATION "${licences}")
install(FILES node_modules/@fontsource/lilita-one/LICENSE RENAME LICENSE-lilita-one DESTINATION "${licences}")
install(FILES /usr/share/doc/fonts-liberation2/copyright RENAME LICENSE-liberation DESTINATION "${licences}" OPTIONAL)
install(FILES /usr/share/doc/musescore-general-soundfont-small/copyright RENAME LICENSE-sound-font
        DESTINATION "${licences}" OPTIONAL)
