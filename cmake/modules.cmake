# Every library is the set of .cpp files under its folder, so adding a file needs no CMake edit.
function(traffic_glob out)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS ${ARGN})
  set(${out} ${files} PARENT_SCOPE)
endfunction()
