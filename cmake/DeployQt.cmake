# SPDX-License-Identifier: GPL-3.0-or-later
# Windows and macOS: copy the Qt libraries and plugins the program needs next to it at install
# time, so that the installer (CPack NSIS or WiX) carries a program that runs on its own.
# The journal library is named as well: it alone links Qt SQL and Qt Print Support, whose
# libraries and plugins (the SQLite driver, the printers) would otherwise be left out.
if(Qt6_VERSION VERSION_LESS 6.3)
  message(WARNING "Qt ${Qt6_VERSION} has no deployment support; copy the Qt libraries by hand (windeployqt)")
  return()
endif()
if(APPLE)
  set(deployed_program volnetika.app)
  set(deployed_library volnetika.app/Contents/MacOS/$<TARGET_FILE_NAME:volnetika_journal>)
else()
  set(deployed_program \${QT_DEPLOY_BIN_DIR}/$<TARGET_FILE_NAME:volnetika>)
  set(deployed_library \${QT_DEPLOY_BIN_DIR}/$<TARGET_FILE_NAME:volnetika_journal>)
endif()
# Paths are relative to the install prefix, as qt_deploy_runtime_dependencies takes them.
set(deploy_script ${CMAKE_BINARY_DIR}/deploy_volnetika.cmake)
file(GENERATE OUTPUT ${deploy_script} CONTENT "include(\"${QT_DEPLOY_SUPPORT}\")
qt_deploy_runtime_dependencies(
  EXECUTABLE \"${deployed_program}\"
  ADDITIONAL_LIBRARIES \"${deployed_library}\"
  GENERATE_QT_CONF)
")
install(SCRIPT ${deploy_script})
