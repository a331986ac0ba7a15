# Installation and the Debian package: the program in bin, its man pages and
# shell completions where man, bash-completion and zsh look for them.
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

set(CPACK_PACKAGE_NAME schedule)
set(CPACK_PACKAGE_VENDOR "schedule developers")
set(CPACK_PACKAGE_CONTACT "${SCHEDULE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "ice-hockey season schedule for the console")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${SCHEDULE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "schedule prints one season of a professional ice-hockey league: the league's
games on a day, the next games of a team or division (or between two of them,
home or away only), and monthly calendar grids of those games. The season is
compiled into the program, which reads no files.")
# The package depends on the libraries the program links, as dpkg-shlibdeps
# finds them: none for the static program of the release preset, the C
# library for a dynamic build.
find_program(DPKG_SHLIBDEPS dpkg-shlibdeps)
if(DPKG_SHLIBDEPS)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
else()
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "libc6")
endif()
set(CPACK_GENERATOR DEB)
include(CPack)

if(SCHEDULE_TESTS)
  add_subdirectory(${PROJECT_SOURCE_DIR}/tests/install ${PROJECT_BINARY_DIR}/tests/install)
endif()
