# Writes the site's service worker (web/service_worker.js with this build's file list and a
# version made from those files' contents), so each build's worker differs from the last one's.
#   cmake -DSITE=<site folder> -DTEMPLATE=<template> -DFILES="index.html;traffic.js;..."
#         -P write_service_worker.cmake            (writes <site folder>/sw.js)
set(listing "")
foreach(file IN LISTS FILES)
  if(NOT EXISTS ${SITE}/${file})
    message(FATAL_ERROR "service worker: ${SITE}/${file} is missing")
  endif()
  file(SHA256 ${SITE}/${file} hash)
  string(APPEND listing "${file} ${hash}\n")
endforeach()
string(SHA256 version "${listing}")
string(SUBSTRING ${version} 0 16 TRAFFIC_SITE_VERSION)
list(JOIN FILES " " TRAFFIC_SITE_FILES)
configure_file(${TEMPLATE} ${SITE}/sw.js @ONLY)
