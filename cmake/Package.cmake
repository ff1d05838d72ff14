# `cpack -G DEB` in a build folder makes the two Debian packages of a game, from the same install:
# - wickerlore_<version>_<architecture>.deb, the components "game" and "debian": the program in games/, the desktop
#   entry, the icons and the manual page. It needs exactly the same version of
# - wickerlore-data_<version>_all.deb, the components "data" and "data-debian": the assets and their licences, the
#   same on every architecture.
set(WICKERLORE_PACKAGE_MAINTAINER "Wickerlore developers <wickerlore@${WICKERLORE_MAKER_HOST}>"
    CACHE STRING "The Debian packages' maintainer, a name and an address")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_NAME wickerlore)
set(CPACK_PACKAGE_CONTACT "${WICKERLORE_PACKAGE_MAINTAINER}")
set(CPACK_STRIP_FILES ON)

# Lines of less than 80 characters, as Debian's tools show them. Each package's first line is its own summary.
set(about
    "Wickerlore is an old book with a wicker cover, and everyone inside it wants"
    "more of something. Tap to help eight heroes to Money, Souls, Likes, Cheese and"
    "worse, buy upgrades that climb from the humble to the absurd, fight their"
    "rivals, collect sixty cards, and count all the way to Infinitillion.")
string(JOIN "\n" CPACK_DEBIAN_PROGRAM_DESCRIPTION "idle tapping game in an old book" ${about} "."
       "It is made for phones, and plays in a portrait window.")
string(JOIN "\n" CPACK_DEBIAN_DATA_DESCRIPTION "idle tapping game in an old book - data" ${about} "."
       "This package holds the game's pictures, sounds, music, typefaces and words.")

set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_GROUPING ONE_PER_GROUP)
set(CPACK_COMPONENTS_ALL game debian data data-debian)
set(CPACK_COMPONENT_GAME_GROUP program)
set(CPACK_COMPONENT_DEBIAN_GROUP program)
set(CPACK_COMPONENT_DATA_GROUP data)
set(CPACK_COMPONENT_DATA-DEBIAN_GROUP data)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

set(CPACK_DEBIAN_PROGRAM_PACKAGE_NAME wickerlore)
# The libraries that the program links, and their versions, as dpkg-shlibdeps reads them from the program.
set(CPACK_DEBIAN_PROGRAM_PACKAGE_SHLIBDEPS ON)
# And what is loaded at run time, where no tool reads it from the program: SDL opens EGL for the window's
# context, and EGL's Mesa vendor a driver of Mesa's, without which no window opens. (libGLESv2, which SDL opens
# too, the program links. The other libraries that SDL may open are for what the game does not use, or have
# stand-ins that SDL links.)
set(CPACK_DEBIAN_PROGRAM_PACKAGE_DEPENDS "wickerlore-data (= ${PROJECT_VERSION}), libegl1, libgl1-mesa-dri")

set(CPACK_DEBIAN_DATA_PACKAGE_NAME wickerlore-data)
set(CPACK_DEBIAN_DATA_PACKAGE_ARCHITECTURE all)
if(WICKERLORE_DEVICE_FONT_PACKAGE)
    set(CPACK_DEBIAN_DATA_PACKAGE_DEPENDS "${WICKERLORE_DEVICE_FONT_PACKAGE}")
endif()

# Debian asks for a change log in every package. Its newest entry must be this version's.
file(STRINGS packaging/changelog newest LIMIT_COUNT 1)
if(NOT newest MATCHES "^wickerlore \\(${PROJECT_VERSION}\\) ")
    message(FATAL_ERROR "packaging/changelog begins with no entry for version ${PROJECT_VERSION}.")
endif()
wickerlore_gzip(packaging/changelog "${PROJECT_BINARY_DIR}/packaging/changelog")
install(FILES "${PROJECT_BINARY_DIR}/packaging/changelog.gz" DESTINATION "${documents}" COMPONENT debian
        EXCLUDE_FROM_ALL)
install(FILES "${PROJECT_BINARY_DIR}/packaging/changelog.gz" DESTINATION "${dataDocuments}" COMPONENT data-debian
        EXCLUDE_FROM_ALL)

install(FILES packaging/wickerlore.lintian-overrides RENAME wickerlore DESTINATION "${CMAKE_INSTALL_DATADIR}/lintian/overrides"
        COMPONENT debian EXCLUDE_FROM_ALL)

include(CPack)
