# What `cmake --install` puts in place, and the Debian package CPack makes
# of it (`cpack` in the build directory, or packaging/make-deb).

install(FILES ${PROJECT_SOURCE_DIR}/packaging/rebus.desktop DESTINATION share/applications)
foreach(size 16 24 32 48 128 256)
  install(FILES ${PROJECT_SOURCE_DIR}/assets/icon/rebus-${size}.png
          DESTINATION share/icons/hicolor/${size}x${size}/apps RENAME rebus.png)
endforeach()
install(FILES ${PROJECT_SOURCE_DIR}/assets/icon/rebus.png DESTINATION share/icons/hicolor/64x64/apps)
install(FILES ${PROJECT_SOURCE_DIR}/assets/LICENSES.md DESTINATION share/doc/rebus)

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
# run time is named here: the X11 platform plugin and the free faces that
# stand in for the faces the windows name.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "qt6-qpa-plugins, fonts-paratype, fonts-liberation2, fonts-urw-base35, fonts-crosextra-carlito")
include(CPack)
