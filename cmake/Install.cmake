include(GNUInstallDirs)

# Writes SOURCE to OUTPUT, filled in with the build's variables if CONFIGURE is given, and beside it OUTPUT.gz,
# compressed as Debian expects of manual pages and change logs: without a name or time, so that the bytes repeat.
function(wickerlore_gzip source output)
    cmake_parse_arguments(PARSE_ARGV 2 arg "CONFIGURE" "" "")
    if(arg_CONFIGURE)
        configure_file("${source}" "${output}" @ONLY)
    else()
        configure_file("${source}" "${output}" COPYONLY)
    endif()
    execute_process(COMMAND gzip -9nc "${output}" OUTPUT_FILE "${output}.gz" COMMAND_ERROR_IS_FATAL ANY)
endfunction()

# Debian's places for a game: its data in share/games/, and its program in games/. A plain install keeps the program
# in bin/ instead, which is on everyone's path; only a package, through the component "debian", uses games/.
# The game finds its assets from its own folder, so both keep one relative path and move to any prefix.
set(data "${CMAKE_INSTALL_DATADIR}/games/wickerlore")
set(games "games")
file(RELATIVE_PATH installedData "/${CMAKE_INSTALL_BINDIR}" "/${data}")
file(RELATIVE_PATH installedDataFromGames "/${games}" "/${data}")
if(NOT installedData STREQUAL installedDataFromGames)
    message(FATAL_ERROR "The program's folder, ${CMAKE_INSTALL_BINDIR}, must lie as deep as ${games}.")
endif()
target_compile_definitions(desktop PRIVATE WICKERLORE_INSTALLED_DATA="${installedData}")

# The components: "game" and "data" go everywhere; "plain" only into a plain install; "debian" and "data-debian"
# only into the packages, wickerlore and wickerlore-data, which Package.cmake makes of them.
set(CMAKE_INSTALL_DEFAULT_COMPONENT_NAME game)
install(TARGETS wickerlore DESTINATION "${CMAKE_INSTALL_BINDIR}" COMPONENT plain)
install(TARGETS wickerlore DESTINATION "${games}" COMPONENT debian EXCLUDE_FROM_ALL)

# The baked tree holds the desktop's icons beside the game's own assets, laid out as the icon theme keeps them.
install(DIRECTORY "${WICKERLORE_ASSET_DIR}/" DESTINATION "${data}/assets" COMPONENT data
        PATTERN ".*" EXCLUDE PATTERN hicolor EXCLUDE PATTERN Arial.ttf EXCLUDE)
install(DIRECTORY "${WICKERLORE_ASSET_DIR}/hicolor" DESTINATION "${CMAKE_INSTALL_DATADIR}/icons")

# The face that stands in for the device's is a copy of a system font. A plain install keeps the copy. Where the
# font comes from a Debian package, ours points to it instead and depends on it, as Debian keeps fonts.
set(deviceFont "${WICKERLORE_ASSET_DIR}/fonts/Arial.ttf")
install(FILES "${deviceFont}" DESTINATION "${data}/assets/fonts" COMPONENT plain)
execute_process(COMMAND dpkg-query --search "${WICKERLORE_DEVICE_FONT}" OUTPUT_VARIABLE owner ERROR_QUIET)
if(owner MATCHES "^([a-z0-9][a-z0-9.+-]+)(:[a-z0-9]+)?: ")
    set(WICKERLORE_DEVICE_FONT_PACKAGE "${CMAKE_MATCH_1}")
    # The packages install below /usr, and a link within it is relative.
    file(RELATIVE_PATH link "/usr/${data}/assets/fonts" "${WICKERLORE_DEVICE_FONT}")
    file(MAKE_DIRECTORY "${PROJECT_BINARY_DIR}/packaging")
    file(CREATE_LINK "${link}" "${PROJECT_BINARY_DIR}/packaging/Arial.ttf" SYMBOLIC)
    install(FILES "${PROJECT_BINARY_DIR}/packaging/Arial.ttf" DESTINATION "${data}/assets/fonts"
            COMPONENT data-debian EXCLUDE_FROM_ALL)
else()
    install(FILES "${deviceFont}" DESTINATION "${data}/assets/fonts" COMPONENT data-debian EXCLUDE_FROM_ALL)
endif()

install(FILES packaging/wickerlore.desktop DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
wickerlore_gzip(packaging/wickerlore.6.in "${PROJECT_BINARY_DIR}/packaging/wickerlore.6" CONFIGURE)
install(FILES "${PROJECT_BINARY_DIR}/packaging/wickerlore.6.gz" DESTINATION "${CMAKE_INSTALL_MANDIR}/man6")

set(documents "${CMAKE_INSTALL_DATADIR}/doc/wickerlore")
install(FILES README.md packaging/copyright DESTINATION "${documents}")

# The fonts and instruments travel with the assets, and so must their licences: in a plain install beside the
# game's own documents, and in the packages with the data.
function(wickerlore_install_licences destination component)
    install(FILES node_modules/@fontsource/lilita-one/LICENSE RENAME LICENSE-lilita-one DESTINATION "${destination}"
            COMPONENT ${component} ${ARGN})
    install(FILES /usr/share/doc/fonts-liberation2/copyright RENAME LICENSE-liberation DESTINATION "${destination}"
            COMPONENT ${component} OPTIONAL ${ARGN})
    install(FILES /usr/share/doc/musescore-general-soundfont-small/copyright RENAME LICENSE-sound-font
            DESTINATION "${destination}" COMPONENT ${component} OPTIONAL ${ARGN})
endfunction()
wickerlore_install_licences("${documents}" plain)
set(dataDocuments "${CMAKE_INSTALL_DATADIR}/doc/wickerlore-data")
wickerlore_install_licences("${dataDocuments}" data-debian EXCLUDE_FROM_ALL)
install(FILES packaging/copyright DESTINATION "${dataDocuments}" COMPONENT data-debian EXCLUDE_FROM_ALL)
