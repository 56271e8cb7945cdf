# Installation (cmake --install) and the Debian package (cpack): the game in bin/, its data in
# share/traffic/ (where an installed traffic looks for it), a desktop menu entry and its icon.
install(TARGETS traffic RUNTIME DESTINATION bin)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets/levels DESTINATION share/traffic
        FILES_MATCHING PATTERN "*.json")
install(FILES ${traffic_font_file} DESTINATION share/traffic/fonts)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/traffic.desktop DESTINATION share/applications)
# Drawn by scripts/render-pictures.
foreach(size 256 512)
  install(FILES ${PROJECT_SOURCE_DIR}/assets/icons/traffic-${size}.png
          DESTINATION share/icons/hicolor/${size}x${size}/apps RENAME traffic.png)
endforeach()
# The font goes with its licence.
set(font_copyright /usr/share/doc/fonts-dejavu-core/copyright)
if(EXISTS ${font_copyright})
  install(FILES ${font_copyright} DESTINATION share/doc/traffic RENAME copyright.fonts-dejavu)
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME traffic)
set(CPACK_PACKAGE_VENDOR "Traffic")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "traffic puzzle game: swipe cars sideways to clear the road")
set(CPACK_PACKAGE_DESCRIPTION "Cars drive up a road of lines and parked cars block them. Swipe \
cars one line left or right so that every moving car gets off the top of the road: twenty \
levels, the first one guided.")
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)  # traffic_<version>_<architecture>.deb
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Traffic developers <traffic@localhost>")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The libraries it links decide its dependencies (dpkg-shlibdeps): GLFW, OpenGL, OpenAL, fmt...
# GLFW opens libGL.so.1 only when a window opens, out of the scan's sight: libgl1 brings it
# and, through it, Mesa's drivers.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS libgl1)
include(CPack)
