# SPDX-License-Identifier: GPL-3.0-or-later
# What `cmake --install` puts in place. On Linux: the program, the desktop entry, the icons,
# the AppStream metainfo, the manual page, the teacher's guide (HTML when pandoc is there) and
# the documents. On Windows and macOS: the program with the Qt libraries it needs.
include(GNUInstallDirs)
# Folders readable by all, whatever the umask of whoever builds the package.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

install(TARGETS volnetika
  RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR}
  BUNDLE DESTINATION .)
# The journal library where the program looks for it (src/journal/journal_library.cpp).
if(WIN32)
  install(TARGETS volnetika_journal LIBRARY DESTINATION ${CMAKE_INSTALL_BINDIR})
elseif(APPLE)
  install(TARGETS volnetika_journal LIBRARY DESTINATION volnetika.app/Contents/MacOS)
else()
  install(TARGETS volnetika_journal LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}/volnetika
    PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
endif()

if(WIN32 OR APPLE)
  include(cmake/DeployQt.cmake)
  install(FILES LICENSE README.md doc/guide.md doc/model.md doc/journal-server.md packaging/sql/journal-server.sql
          DESTINATION ${CMAKE_INSTALL_DOCDIR})
  return()
endif()

set(PACKAGING ${CMAKE_SOURCE_DIR}/packaging)
set(GUIDE_DIR ${CMAKE_INSTALL_DATADIR}/volnetika)

# The teacher's guide and the model notes it links to, as web pages.
find_program(PANDOC pandoc)
if(PANDOC)
  set(GUIDE_PAGES)
  foreach(page guide model)
    set(html ${CMAKE_BINARY_DIR}/doc/${page}.html)
    add_custom_command(OUTPUT ${html}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/doc
      COMMAND ${PANDOC} --standalone --metadata lang=ru --lua-filter ${PACKAGING}/md-links.lua
              --metadata pagetitle=Волнетика --output ${html} ${CMAKE_SOURCE_DIR}/doc/${page}.md
      DEPENDS ${CMAKE_SOURCE_DIR}/doc/${page}.md ${PACKAGING}/md-links.lua
      VERBATIM)
    list(APPEND GUIDE_PAGES ${html})
  endforeach()
  add_custom_target(guide_html ALL DEPENDS ${GUIDE_PAGES})
  set(GUIDE_ENTRY guide.html)
else()
  message(STATUS "pandoc not found: the teacher's guide is installed as Markdown")
  set(GUIDE_PAGES ${CMAKE_SOURCE_DIR}/doc/guide.md ${CMAKE_SOURCE_DIR}/doc/model.md)
  set(GUIDE_ENTRY guide.md)
endif()
install(FILES ${GUIDE_PAGES} DESTINATION ${GUIDE_DIR})

# The desktop entry's "Пособие для учителя" action opens the installed guide.
set(VOLNETIKA_GUIDE_PATH ${CMAKE_INSTALL_FULL_DATADIR}/volnetika/${GUIDE_ENTRY})
configure_file(${PACKAGING}/${VOLNETIKA_APP_ID}.desktop.in ${VOLNETIKA_APP_ID}.desktop @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/${VOLNETIKA_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PACKAGING}/${VOLNETIKA_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

install(FILES ${PACKAGING}/${VOLNETIKA_APP_ID}.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(size IN LISTS ICON_SIZES)
  install(FILES ${PACKAGING}/icons/${size}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
    RENAME ${VOLNETIKA_APP_ID}.png)
endforeach()

# Debian wants the manual page and the changelog compressed, without a timestamp.
find_program(GZIP gzip REQUIRED)
set(COMPRESSED)
foreach(file volnetika.1 volnetika.ru.1 debian/changelog)
  get_filename_component(name ${file} NAME)
  set(gz ${CMAKE_BINARY_DIR}/packaging/${name}.gz)
  add_custom_command(OUTPUT ${gz}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/packaging
    COMMAND ${GZIP} -9nc ${PACKAGING}/${file} > ${gz}
    DEPENDS ${PACKAGING}/${file})
  list(APPEND COMPRESSED ${gz})
endforeach()
add_custom_target(compressed_docs ALL DEPENDS ${COMPRESSED})
install(FILES ${CMAKE_BINARY_DIR}/packaging/volnetika.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
# The same page in Russian, which `man` shows under a Russian locale.
install(FILES ${CMAKE_BINARY_DIR}/packaging/volnetika.ru.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/ru/man1
        RENAME volnetika.1.gz)
install(FILES ${CMAKE_BINARY_DIR}/packaging/changelog.gz ${PACKAGING}/debian/copyright
              README.md doc/guide.md doc/model.md doc/journal-server.md
  DESTINATION ${CMAKE_INSTALL_DOCDIR})
# The journal server's schema, roles and rights, which the school's administrator runs.
install(FILES ${PACKAGING}/sql/journal-server.sql DESTINATION ${CMAKE_INSTALL_DATADIR}/volnetika/sql)
