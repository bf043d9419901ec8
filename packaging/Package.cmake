# What `cmake --install` puts in place, and the Debian package CPack makes
# of it (`cpack` in the build directory, or packaging/make-deb).
# scripts/package-check builds the package and checks it.

# The reverse-DNS id names the desktop file and the AppStream metainfo.
set(REBUS_APP_ID org.example.rebus)
set(rebus_packaging ${PROJECT_SOURCE_DIR}/packaging)

# Where the quiz lives on the web, if anywhere: a packager who publishes it
# gives these; the metainfo and the package name only the addresses given.
set(REBUS_HOMEPAGE "" CACHE STRING
    "https:// address of the quiz's home page (AppStream metainfo, package Homepage); none when empty")
set(REBUS_SCREENSHOT_BASE_URL "" CACHE STRING
    "https:// address of a web folder holding docs/screenshots/'s files, for software centres; none when empty")

set(rebus_metainfo_in ${rebus_packaging}/${REBUS_APP_ID}.metainfo.xml.in)
set(rebus_metainfo ${PROJECT_BINARY_DIR}/packaging/${REBUS_APP_ID}.metainfo.xml)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${rebus_metainfo_in} ${rebus_packaging}/Metainfo.cmake)
set(METAINFO_IN ${rebus_metainfo_in})
set(METAINFO_OUT ${rebus_metainfo})
include(${rebus_packaging}/Metainfo.cmake)

install(FILES ${rebus_packaging}/${REBUS_APP_ID}.desktop DESTINATION share/applications)
install(FILES ${rebus_metainfo} DESTINATION share/metainfo)
foreach(size 16 24 32 48 128 256)
  install(FILES ${PROJECT_SOURCE_DIR}/assets/icon/rebus-${size}.png
          DESTINATION share/icons/hicolor/${size}x${size}/apps RENAME rebus.png)
endforeach()
install(FILES ${PROJECT_SOURCE_DIR}/assets/icon/rebus.png DESTINATION share/icons/hicolor/64x64/apps)

# The screenshots the metainfo's template names go with the package whether
# or not they are on the web: the manual pages point at them.
file(STRINGS ${rebus_metainfo_in} rebus_image_lines REGEX "<image[^>]*>")
set(rebus_screenshots)
foreach(line IN LISTS rebus_image_lines)
  if(NOT line MATCHES "<image>@REBUS_SCREENSHOT_BASE_URL@/([^/<]+)</image>")
    message(FATAL_ERROR "${rebus_metainfo_in}: an image not under @REBUS_SCREENSHOT_BASE_URL@/: ${line}")
  endif()
  list(APPEND rebus_screenshots ${PROJECT_SOURCE_DIR}/docs/screenshots/${CMAKE_MATCH_1})
endforeach()
install(FILES ${rebus_screenshots} DESTINATION share/rebus/screenshots)

# Debian wants the changelog and the manual pages compressed, with gzip -9n
# so that the package is the same on every build. They are compressed when
# CMake configures, and again whenever one of them changes.
set(rebus_gz_dir ${PROJECT_BINARY_DIR}/packaging)
file(MAKE_DIRECTORY ${rebus_gz_dir}/ru)
foreach(pair "changelog.Debian|changelog.Debian.gz" "rebus.6|rebus.6.gz" "rebus.ru.6|ru/rebus.6.gz")
  string(REPLACE "|" ";" pair "${pair}")
  list(GET pair 0 source)
  list(GET pair 1 target)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${rebus_packaging}/${source})
  execute_process(COMMAND gzip -9nc ${rebus_packaging}/${source}
                  OUTPUT_FILE ${rebus_gz_dir}/${target} COMMAND_ERROR_IS_FATAL ANY)
endforeach()
install(FILES ${rebus_gz_dir}/rebus.6.gz DESTINATION share/man/man6)
install(FILES ${rebus_gz_dir}/ru/rebus.6.gz DESTINATION share/man/ru/man6)
install(FILES ${rebus_packaging}/copyright ${rebus_gz_dir}/changelog.Debian.gz
              ${PROJECT_SOURCE_DIR}/assets/LICENSES.md
        DESTINATION share/doc/rebus)
install(FILES ${rebus_packaging}/lintian-overrides DESTINATION share/lintian/overrides RENAME rebus)

# A stripped binary still carries the compilers' .comment section; drop it
# as Debian's own packages do (dh_strip). Runs after app/ installed rebus.
install(CODE "
  if(CMAKE_INSTALL_DO_STRIP)
    execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment --remove-section=.note
                            \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/bin/rebus\"
                    COMMAND_ERROR_IS_FATAL ANY)
  endif()
")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME rebus)
set(CPACK_PACKAGE_VENDOR "Rebus developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "picture rebus quiz about health, in Russian")
set(CPACK_PACKAGE_INSTALL_DIRECTORY rebus)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Rebus developers <rebus@example.org>")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The synopsis is the summary above; CPack indents these lines itself.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Five picture rebuses about health, one per window. Ask for a hint if you
need one, type the word, accept it, and you are told at once whether it
was right. Everything is built into the program; it reads and writes no
files and saves nothing.")
# Libraries the program links are found by dpkg-shlibdeps: libqt6gui6 holds
# the X11 platform plugin, the JPEG and GIF readers and the compose input
# context, all the program loads of Qt's plugins on X11. What else it loads
# is named here, each seen in /proc/PID/maps while the windows were shown:
#   qt6-translations-l10n    qtbase_ru.qm, the toolkit's Russian texts (the
#                            answer field's context menu)
#   fonts-crosextra-carlito  Carlito, for MS Sans Serif: every window's text
#   fonts-liberation2        Liberation Serif for Cambria and Times New Roman
#                            (the questions, the rules), Liberation Sans Bold
#                            Italic for Arial (the reminder under an answer)
#   fonts-paratype           PT Sans for Segoe UI and Microsoft YaHei (the
#                            menu bar, the rules' and the results' headings),
#                            PT Serif for Engravers MT (the Закрыть buttons)
#   fonts-urw-base35         C059 Bold for Century: the results window's count
# The Wayland platform plugin is loaded only where no X server answers, so
# qt6-wayland is recommended; without it the program says the platform
# cannot start.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "qt6-translations-l10n, fonts-crosextra-carlito, fonts-liberation2, fonts-paratype, fonts-urw-base35")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
if(NOT "${REBUS_HOMEPAGE}" STREQUAL "")
  set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${REBUS_HOMEPAGE}")
endif()
include(CPack)
