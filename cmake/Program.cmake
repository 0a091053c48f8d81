# SPDX-License-Identifier: GPL-3.0-or-later
# The program itself: a window program on every system, its icon built in, the glibc-only
# memory tuning only where the C library has it; and the journal library it loads on first use.
include(CheckCXXSymbolExists)
include(GNUInstallDirs)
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
# of title bars, task bars and window switchers, built in as pixels (src/resources/window_icon.h)
# by a tool of the build, so that the start decodes no image.
set(ICON_SIZES 16 22 24 32 48 64 128 256)
set(WINDOW_ICON_SIZES 16 32 48 64)
list(TRANSFORM WINDOW_ICON_SIZES PREPEND ${CMAKE_SOURCE_DIR}/packaging/icons/ OUTPUT_VARIABLE ICON_FILES)
list(TRANSFORM ICON_FILES APPEND .png)
add_executable(volnetika_window_icon_pixels cmake/window_icon_pixels.cpp)
target_link_libraries(volnetika_window_icon_pixels PRIVATE Qt6::Gui)
set(run_icon_tool $<TARGET_FILE:volnetika_window_icon_pixels>)
if(WIN32)
  # Qt's libraries for the tool, which runs before anything is deployed.
  set(run_icon_tool ${CMAKE_COMMAND} -E env --modify PATH=path_list_prepend:$<TARGET_FILE_DIR:Qt6::Core>
    ${run_icon_tool})
endif()
set(WINDOW_ICON_SOURCE ${CMAKE_CURRENT_BINARY_DIR}/window_icon_pixels.cpp)
add_custom_command(OUTPUT ${WINDOW_ICON_SOURCE}
  COMMAND ${run_icon_tool} ${WINDOW_ICON_SOURCE} ${ICON_FILES}
  DEPENDS volnetika_window_icon_pixels ${ICON_FILES}
  COMMENT "Window icon pixels from the PNG files"
  VERBATIM)
add_library(volnetika_window_icon STATIC ${WINDOW_ICON_SOURCE})
target_include_directories(volnetika_window_icon PUBLIC src)
target_link_libraries(volnetika_window_icon PUBLIC Qt6::Core)
target_link_libraries(volnetika PRIVATE volnetika_window_icon)

# The journal library: the class journal's SQLite files and printing, which need Qt SQL and Qt
# Print Support. The program loads it the first time it records, opens the journal or prints
# (src/journal/journal_library.h), so that a start loads neither. It lies next to the program
# in the build folder, on Windows and on macOS, and in <libdir>/volnetika on Linux.
add_library(volnetika_journal MODULE src/journal/journal_library_entry.cpp)
target_link_libraries(volnetika_journal PRIVATE volnetika_journal_files Qt6::Widgets Qt6::PrintSupport)
# It exports its entry function only; its copy of the journal code stays its own.
set_target_properties(volnetika_journal PROPERTIES CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang" AND NOT APPLE)
  target_link_options(volnetika_journal PRIVATE LINKER:--exclude-libs,ALL)
endif()
add_dependencies(volnetika volnetika_journal)
file(RELATIVE_PATH journal_library_dir ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_LIBDIR}/volnetika)
set_property(SOURCE src/journal/journal_library.cpp APPEND PROPERTY
  COMPILE_DEFINITIONS VOLNETIKA_JOURNAL_LIBRARY_DIR="${journal_library_dir}")
