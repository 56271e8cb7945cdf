# LLVM's lld links the test binaries in about half the time of GNU ld; used wherever the
# compiler takes it (Debian's lld, scripts/setup installs it), GNU ld otherwise.
option(TRAFFIC_LLD "Link with lld where the compiler accepts -fuse-ld=lld" ON)
if(TRAFFIC_LLD AND NOT EMSCRIPTEN)
  include(CheckLinkerFlag)
  check_linker_flag(CXX -fuse-ld=lld TRAFFIC_HAVE_LLD)
  if(TRAFFIC_HAVE_LLD)
    add_link_options(-fuse-ld=lld)
  endif()
endif()
