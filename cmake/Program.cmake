# SPDX-License-Identifier: GPL-3.0-or-later
# The program itself: a window program on every system, its icon built in, the glibc-only
# memory tuning only where the C library has it.
include(CheckCXXSymbolExists)
check_cxx_symbol_exists(M_MMAP_THRESHOLD malloc.h VOLNETIKA_HAVE_MALLOPT)

set(PROGRAM_SOURCES src/main.cpp)
if(WIN32)
  configure_file(packaging/windows/volnetika.rc.in volnetika.rc @ONLY)
  list(APPEND PROGRAM_SOURCES ${CMAKE_CURRENT_BINARY_DIR}/volnetika.rc)
endif()
add_executable(volnetika ${PROGRAM_SOURCES})
target_link_libraries(volnetika PRIVATE volnetika_ui)
target_compile_definitions(volnetika PRIVATE
  VOLNETIKA_VERSION="${PROJECT_VERSION}"
  VOLNETIKA_HAVE_MALLOPT=$<BOOL:${VOLNETIKA_HAVE_MALLOPT}>)
set_target_properties(volnetika PROPERTIES
  WIN32_EXECUTABLE ON
  MACOSX_BUNDLE ON
  MACOSX_BUNDLE_BUNDLE_NAME Volnetika
  MACOSX_BUNDLE_GUI_IDENTIFIER ${VOLNETIKA_APP_ID}
  MACOSX_BUNDLE_BUNDLE_VERSION ${PROJECT_VERSION}
  MACOSX_BUNDLE_SHORT_VERSION_STRING ${PROJECT_VERSION})

# The PNG renderings of packaging/ru.volnetika.Volnetika.svg (scripts/render-icons.sh): every
# size is installed for the menus (cmake/Install.cmake); the window icon takes only the sizes
# of title bars, task bars and window switchers, since each one built in is decoded at start.
set(ICON_SIZES 16 22 24 32 48 64 128 256)
set(WINDOW_ICON_SIZES 16 32 48 64)
list(TRANSFORM WINDOW_ICON_SIZES PREPEND packaging/icons/ OUTPUT_VARIABLE ICON_FILES)
list(TRANSFORM ICON_FILES APPEND .png)
qt_add_resources(volnetika icons PREFIX /icons BASE packaging/icons FILES ${ICON_FILES})
