# What `cmake --install` puts in place, and the Debian package CPack makes
# of it (`cpack` in the build directory, or packaging/make-deb).
# scripts/package-check builds the package and checks it.

# The reverse-DNS id names the desktop file and the AppStream metainfo.
set(REBUS_APP_ID org.example.rebus)
set(rebus_packaging ${PROJECT_SOURCE_DIR}/packaging)
set(rebus_metainfo ${rebus_packaging}/${REBUS_APP_ID}.metainfo.xml)

install(FILES ${rebus_packaging}/${REBUS_APP_ID}.desktop DESTINATION share/applications)
install(FILES ${rebus_metainfo} DESTINATION share/metainfo)
foreach(size 16 24 32 48 128 256)
  install(FILES ${PROJECT_SOURCE_DIR}/assets/icon/rebus-${size}.png
          DESTINATION share/icons/hicolor/${size}x${size}/apps RENAME rebus.png)
endforeach()
install(FILES ${PROJECT_SOURCE_DIR}/assets/icon/rebus.png DESTINATION share/icons/hicolor/64x64/apps)

# The screenshots the metainfo names (by their path in the repository) go
# with the package, so the listing and the manual pages can point at them.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${rebus_metainfo})
file(STRINGS ${rebus_metainfo} rebus_image_lines REGEX "<image[^>]*>")
set(rebus_screenshots)
foreach(line IN LISTS rebus_image_lines)
  if(NOT line MATCHES "/(docs/screenshots/[^<]+)</image>")
    message(FATAL_ERROR "${rebus_metainfo}: an image outside docs/screenshots/: ${line}")
  endif()
  set(path ${CMAKE_MATCH_1})
  list(APPEND rebus_screenshots ${PROJECT_SOURCE_DIR}/${path})
endforeach()
install(FILES ${rebus_screenshots} DESTINATION share/rebus/screenshots)

# Debian wants the changelog and the manual pages compressed, with gzip -9n
# so that the package is the same on every build. They are compressed when
# CMake configures, and again whenever one of them changes.
set(rebus_gz_dir ${PROJECT_BINARY_DIR}/packaging)
file(MAKE_DIRECTORY ${rebus_gz_dir} ${rebus_gz_dir}/ru)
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
# Libraries the program links are found by dpkg-shlibdeps; what Qt loads at
# run time is named here: the X11 and Wayland platform plugins, the toolkit's
# Russian texts and the free faces that stand in for the faces the windows name.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "qt6-qpa-plugins, qt6-wayland, qt6-translations-l10n, fonts-paratype, fonts-liberation2, fonts-urw-base35, fonts-crosextra-carlito")
include(CPack)
