# `cpack -G DEB` in a build folder makes the Debian package, wickerlore_<version>_<architecture>.deb: the install's
# component "game", with the program in games/ from the component "debian" in place of bin/.
set(WICKERLORE_PACKAGE_MAINTAINER "Wickerlore developers <wickerlore@${WICKERLORE_MAKER_HOST}>"
    CACHE STRING "The Debian package's maintainer, a name and an address")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME wickerlore)
set(CPACK_PACKAGE_CONTACT "${WICKERLORE_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "idle tapping game in an old book")
# Lines of less than 80 characters, as Debian's tools show them.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
       "Wickerlore is an old book with a wicker cover, and everyone inside it wants"
       "more of something. Tap to help eight heroes to Money, Souls, Likes, Cheese and"
       "worse, buy upgrades that climb from the humble to the absurd, fight their"
       "rivals, collect sixty cards, and count all the way to Infinitillion."
       "."
       "It is made for phones, and plays in a portrait window.")
set(CPACK_STRIP_FILES ON)

set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
set(CPACK_COMPONENTS_ALL game debian)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries that the program links, and their versions, as dpkg-shlibdeps reads them from the program.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The window's GL is loaded at run time, where no tool reads it from the program.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libegl1, libgl1-mesa-dri")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

# Debian asks for a change log in every package. Its newest entry must be this version's.
file(STRINGS packaging/changelog newest LIMIT_COUNT 1)
if(NOT newest MATCHES "^wickerlore \\(${PROJECT_VERSION}\\) ")
    message(FATAL_ERROR "packaging/changelog begins with no entry for version ${PROJECT_VERSION}.")
endif()
wickerlore_gzip(packaging/changelog "${PROJECT_BINARY_DIR}/packaging/changelog")
install(FILES "${PROJECT_BINARY_DIR}/packaging/changelog.gz" DESTINATION "${CMAKE_INSTALL_DATADIR}/doc/wickerlore"
        COMPONENT debian EXCLUDE_FROM_ALL)

include(CPack)
