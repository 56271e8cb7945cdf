# The browser build's libraries. Debian's header-only libraries are shared with the desktop
# build, but the compiler sees only their own folders (a generated folder of links), never the
# host's whole /usr/include: its C library and system headers are not the browser's.
set(web_include_dir ${CMAKE_BINARY_DIR}/web-include)
file(MAKE_DIRECTORY ${web_include_dir})
foreach(link nlohmann fmt boost stb_truetype.h stb_image_write.h)
  if(link MATCHES "^stb_")
    set(target /usr/include/stb/${link})
  else()
    set(target /usr/include/${link})
  endif()
  if(NOT EXISTS ${target})
    message(FATAL_ERROR "${target} is missing: install the header packages (scripts/setup)")
  endif()
  file(CREATE_LINK ${target} ${web_include_dir}/${link} SYMBOLIC)
endforeach()

add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
set_target_properties(nlohmann_json::nlohmann_json PROPERTIES
  INTERFACE_INCLUDE_DIRECTORIES ${web_include_dir})
# fmt without its compiled library: the whole of it in the headers.
add_library(fmt::fmt INTERFACE IMPORTED)
set_target_properties(fmt::fmt PROPERTIES
  INTERFACE_INCLUDE_DIRECTORIES ${web_include_dir}
  INTERFACE_COMPILE_DEFINITIONS FMT_HEADER_ONLY=1)
# The standard headers emscripten's C++ library lacks (src/platform/backends/web/compat), for everyone.
include_directories(SYSTEM ${PROJECT_SOURCE_DIR}/src/platform/backends/web/compat)
add_compile_options(-Wno-deprecated-experimental-coroutine
  "SHELL:-include ${PROJECT_SOURCE_DIR}/src/platform/backends/web/compat/libcxx_gaps.h")

add_library(traffic_web_headers INTERFACE IMPORTED)
set_target_properties(traffic_web_headers PROPERTIES
  INTERFACE_INCLUDE_DIRECTORIES ${web_include_dir})

# C++ exceptions as WebAssembly exceptions: the engine catches what a script throws.
add_compile_options(-fwasm-exceptions)
add_link_options(-fwasm-exceptions)
