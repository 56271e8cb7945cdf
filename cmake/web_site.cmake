# The rest of the site beside the game's traffic.js, traffic.wasm and traffic.data: the page, the
# web app manifest with its icons (drawn by scripts/render-pictures) and the service worker that
# keeps all of these for offline play. The worker is written last, from the files as built, so
# its version changes with any of them.
set(web_dir ${PROJECT_SOURCE_DIR}/web)
set(site_pages index.html manifest.webmanifest)
add_custom_command(OUTPUT ${site_dir}/index.html
  COMMAND ${CMAKE_COMMAND} -E copy ${web_dir}/shell.html ${site_dir}/index.html
  DEPENDS ${web_dir}/shell.html)
add_custom_command(OUTPUT ${site_dir}/manifest.webmanifest
  COMMAND ${CMAKE_COMMAND} -E copy ${web_dir}/manifest.webmanifest ${site_dir}/manifest.webmanifest
  DEPENDS ${web_dir}/manifest.webmanifest)

# Phones ask for 192 and 512 (Android, also as maskable icons) and 180 (an iPhone's home screen).
set(site_icons "")
foreach(size 180 192 512)
  set(icon icons/traffic-${size}.png)
  add_custom_command(OUTPUT ${site_dir}/${icon}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${site_dir}/icons
    COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/assets/${icon} ${site_dir}/${icon}
    DEPENDS ${PROJECT_SOURCE_DIR}/assets/${icon})
  list(APPEND site_icons ${icon})
endforeach()

set(site_files ${site_pages} traffic.js traffic.wasm traffic.data ${site_icons})
set(site_outputs ${site_pages} ${site_icons})
list(TRANSFORM site_outputs PREPEND ${site_dir}/)
add_custom_command(OUTPUT ${site_dir}/sw.js
  COMMAND ${CMAKE_COMMAND} -DSITE=${site_dir} -DTEMPLATE=${web_dir}/service_worker.js
          "-DFILES=${site_files}" -P ${PROJECT_SOURCE_DIR}/cmake/write_service_worker.cmake
  DEPENDS traffic ${site_outputs} ${web_dir}/service_worker.js
          ${PROJECT_SOURCE_DIR}/cmake/write_service_worker.cmake
  COMMENT "Writing the service worker for this build's files"
  VERBATIM)
add_custom_target(traffic_page ALL DEPENDS ${site_outputs} ${site_dir}/sw.js)
