# SPDX-License-Identifier: GPL-3.0-or-later
# Windows and macOS: copy the Qt libraries and plugins the program needs next to it at install
# time, so that the installer (CPack NSIS or WiX) carries a program that runs on its own.
# Qt 6.3 and 6.4 take FILENAME_VARIABLE; Qt 6.5 renamed it OUTPUT_SCRIPT.
if(Qt6_VERSION VERSION_GREATER_EQUAL 6.5)
  qt_generate_deploy_app_script(TARGET volnetika OUTPUT_SCRIPT deploy_script NO_UNSUPPORTED_PLATFORM_ERROR)
elseif(Qt6_VERSION VERSION_GREATER_EQUAL 6.3)
  qt_generate_deploy_app_script(TARGET volnetika FILENAME_VARIABLE deploy_script NO_UNSUPPORTED_PLATFORM_ERROR)
else()
  message(WARNING "Qt ${Qt6_VERSION} has no deployment script; copy the Qt libraries by hand (windeployqt)")
endif()
if(deploy_script)
  install(SCRIPT ${deploy_script})
endif()
