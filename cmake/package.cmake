# Installation and the Debian package: the program in bin, its man pages and
# shell completions where man, bash-completion, zsh and fish look for them.
#   cmake --install <build> [--prefix /usr/local]
#   cd <build> && cpack -G DEB        -> schedule_<version>_<arch>.deb
# The package is made from the release preset's static program.
include_guard(GLOBAL)
include(GNUInstallDirs)

install(TARGETS schedule RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
add_subdirectory(${PROJECT_SOURCE_DIR}/man ${PROJECT_BINARY_DIR}/man)
add_subdirectory(${PROJECT_SOURCE_DIR}/completions ${PROJECT_BINARY_DIR}/completions)

set(SCHEDULE_MAINTAINER "schedule developers <schedule@example.org>"
    CACHE STRING "The Debian package's maintainer: a name and an address")

# The licence and the package's changelog in share/doc/schedule, as Debian
# wants them: the licence as a machine-readable copyright file, made from
# LICENSE; the changelog compressed, its newest entry this version's.
set(debian ${PROJECT_SOURCE_DIR}/cmake/debian)
set(SCHEDULE_PACKAGE_RELEASE 1)
file(READ ${PROJECT_SOURCE_DIR}/LICENSE licence)
if(NOT licence MATCHES "Copyright \\(c\\) ([^\n]*)\n\n(.*)$")
  message(FATAL_ERROR "LICENSE: no line \"Copyright (c) YEAR HOLDER\" before the terms")
endif()
set(licence_holder "${CMAKE_MATCH_1}")
string(STRIP "${CMAKE_MATCH_2}" licence_terms)
string(REPLACE "\n\n" "\n.\n" licence_terms "${licence_terms}")
string(REPLACE "\n" "\n " licence_terms " ${licence_terms}")
configure_file(${debian}/copyright.in ${PROJECT_BINARY_DIR}/doc/copyright @ONLY)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/LICENSE)

file(STRINGS ${debian}/changelog newest LIMIT_COUNT 1)
set(package_version "${PROJECT_VERSION}-${SCHEDULE_PACKAGE_RELEASE}")
if(NOT newest MATCHES "^schedule \\(${package_version}\\) ")
  message(FATAL_ERROR "cmake/debian/changelog: the newest entry is not version "
                      "${package_version}: ${newest}")
endif()
find_program(GZIP_PROGRAM gzip REQUIRED)
set(changelog ${PROJECT_BINARY_DIR}/doc/changelog.Debian.gz)
add_custom_command(
  OUTPUT ${changelog}
  COMMAND sh -c "\"$0\" -9nc \"$1\" > \"$2\"" ${GZIP_PROGRAM} ${debian}/changelog ${changelog}
  DEPENDS ${debian}/changelog
  VERBATIM)
add_custom_target(changelog ALL DEPENDS ${changelog})
install(FILES ${PROJECT_BINARY_DIR}/doc/copyright ${changelog} DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES ${debian}/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
        RENAME schedule)

set(CPACK_PACKAGE_NAME schedule)
set(CPACK_PACKAGE_VENDOR "schedule developers")
set(CPACK_PACKAGE_CONTACT "${SCHEDULE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "ice-hockey season schedule for the console")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_DEBIAN_PACKAGE_RELEASE ${SCHEDULE_PACKAGE_RELEASE})
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${SCHEDULE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "schedule prints one season of a professional ice-hockey league: the league's
games on a day, the next games of a team or division (or between two of them,
home or away only), and monthly calendar grids of those games. A season is
compiled in; another league's season is read from a season file, written
around the league's published CSV schedule (schedule -f FILE, or once for
all runs as ~/.config/schedule/season).")
# The package depends on the libraries the program links, as dpkg-shlibdeps
# finds them: none for the static program of the release preset, the C
# library for a dynamic build.
find_program(DPKG_SHLIBDEPS dpkg-shlibdeps)
if(DPKG_SHLIBDEPS)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
else()
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "libc6")
endif()
# A season file that gives start times names its zones, read from the
# system's time zone database; the built-in season needs none.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "tzdata")
set(CPACK_GENERATOR DEB)
include(CPack)

if(SCHEDULE_TESTS)
  add_subdirectory(${PROJECT_SOURCE_DIR}/tests/install ${PROJECT_BINARY_DIR}/tests/install)
endif()
