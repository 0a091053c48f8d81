# SPDX-License-Identifier: GPL-3.0-or-later
# Installers from the installed tree: a Debian package on Linux (cpack -G DEB), NSIS or WiX on
# Windows. Only the program's own files go in: tests and benchmarks are never installed.
set(VOLNETIKA_MAINTAINER "Volnetika developers <dev@volnetika.ru>"
  CACHE STRING "Name and e-mail address of the package maintainer")

set(CPACK_PACKAGE_NAME volnetika)
set(CPACK_PACKAGE_VENDOR "Volnetika developers")
set(CPACK_PACKAGE_CONTACT ${VOLNETIKA_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "optics, waves and spectra for school physics lessons")
set(CPACK_PACKAGE_INSTALL_DIRECTORY Volnetika)
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/package)

# Debian: dependencies from the libraries the program links (dpkg-shlibdeps).
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The class journal's SQLite driver is a Qt plugin, loaded at run time: no library the program
# links names it. Removing the package leaves the journals (user data) where they are.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6sql6-sqlite")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, xdg-utils")
# The driver of a school's journal server (doc/journal-server.md), also loaded at run time.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "libqt6sql6-psql")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# CPack puts the summary first and indents these lines; an empty line becomes " .".
set(CPACK_PACKAGE_DESCRIPTION "Volnetika is a desktop program in Russian and English for
physics lessons in grades 9 to 11: geometric optics, wave optics,
radiation and spectra. It animates interference and diffraction, offers
a research workbench, three virtual laboratory works, graded problem
sets, slide tests and slides.

The teacher's guide is opened from the program's menu entry.")

# Windows installers.
set(CPACK_NSIS_DISPLAY_NAME Волнетика)
set(CPACK_NSIS_PACKAGE_NAME Волнетика)
set(CPACK_NSIS_MUI_ICON ${CMAKE_SOURCE_DIR}/packaging/icons/volnetika.ico)
set(CPACK_NSIS_INSTALLED_ICON_NAME bin/volnetika.exe)
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
set(CPACK_PACKAGE_EXECUTABLES volnetika Волнетика)
set(CPACK_WIX_UPGRADE_GUID C16127BB-F314-43DE-926B-82FB7471B820)
set(CPACK_WIX_PRODUCT_ICON ${CMAKE_SOURCE_DIR}/packaging/icons/volnetika.ico)
set(CPACK_WIX_PROGRAM_MENU_FOLDER Волнетика)

if(UNIX AND NOT APPLE AND NOT CMAKE_INSTALL_PREFIX STREQUAL "/usr")
  message(STATUS "Debian packages install under /usr: package with `cmake --workflow --preset deb`")
endif()
include(CPack)
