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

set(CMAKE_INSTALL_DEFAULT_COMPONENT_NAME game)
install(TARGETS wickerlore DESTINATION "${CMAKE_INSTALL_BINDIR}" COMPONENT plain)
install(TARGETS wickerlore DESTINATION "${games}" COMPONENT debian EXCLUDE_FROM_ALL)
install(DIRECTORY "${WICKERLORE_ASSET_DIR}/" DESTINATION "${data}/assets" PATTERN ".*" EXCLUDE)

install(FILES packaging/wickerlore.desktop DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
wickerlore_gzip(packaging/wickerlore.6.in "${PROJECT_BINARY_DIR}/packaging/wickerlore.6" CONFIGURE)
install(FILES "${PROJECT_BINARY_DIR}/packaging/wickerlore.6.gz" DESTINATION "${CMAKE_INSTALL_MANDIR}/man6")
install(FILES "${WICKERLORE_ASSET_DIR}/images/unpacked/x4/icon.png" RENAME wickerlore.png
        DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps")

# The fonts travel with the game, and so must their licences.
set(licences "${CMAKE_INSTALL_DATADIR}/doc/wickerlore")
install(FILES README.md packaging/copyright DESTINATION "${licences}")
install(FILES node_modules/@fontsource/lilita-one/LICENSE RENAME LICENSE-lilita-one DESTINATION "${licences}")
install(FILES /usr/share/doc/fonts-liberation2/copyright RENAME LICENSE-liberation DESTINATION "${licences}" OPTIONAL)
install(FILES /usr/share/doc/musescore-general-soundfont-small/copyright RENAME LICENSE-sound-font
        DESTINATION "${licences}" OPTIONAL)
