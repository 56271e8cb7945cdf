# Unity builds: each library and test binary compiles its .cpp files in batches of
# TRAFFIC_UNITY_BATCH, one compiler run per batch, so the standard library, fmt, JSON and gtest
# headers are read and their templates compiled once per batch instead of once per file. This
# is most of what the dev, package and web builds cost.
#
# Files in one batch share a translation unit, so names in their anonymous namespaces must not
# meet. Files that keep a module-wide `State`/`state()` or the shaders' `kVertex`/`kFragment`
# (or another name a neighbour also has) are listed below and compiled on their own. A new
# clash shows as "redefinition of ... {anonymous}::..." or "... is ambiguous": give the helper a
# name of its own, or add the file here. A helper that hides one of the same name from a header
# shows only in what its neighbours' tests do. -DTRAFFIC_UNITY_BATCH=0 puts every file of a
# target in one batch: when that builds and passes its tests, so does any batch size.
# -DTRAFFIC_UNITY=OFF builds every file on its own.
option(TRAFFIC_UNITY "Compile sources in batches (unity build)" ON)
set(TRAFFIC_UNITY_BATCH 8 CACHE STRING "Source files per unity batch")

# Matched against the path below src/ or tests/.
set(traffic_unity_alone
  # a module's own State and state()
  "platform/app/application\\.cpp"
  "platform/audio/audio\\.cpp"
  "platform/[a-z_]*gui/gui\\.cpp"
  "platform/haptics/haptics\\.cpp"
  "platform/input/event_system\\.cpp"
  "platform/input/screen\\.cpp"
  "platform/object/object_registry\\.cpp"
  "platform/routine/scheduler\\.cpp"
  "platform/scene/scene_manager\\.cpp"
  "platform/ui/ui_input\\.cpp"
  # a List of its own
  "platform/debug/debug_lines\\.cpp"
  # each render pass's own shaders
  "platform/([a-z_]+/)?render/[a-z_]*_pass\\.cpp"
  "platform/([a-z_]+/)?render/quad_batch\\.cpp"
  "platform/([a-z_]+/)?render/primitive_mesh\\.cpp"
  # panels with their own Label() and colours
  "game/content/showcase_scene\\.cpp"
  "game/content/tutorial_overlay\\.cpp"
  "game/content/settings_panel\\.cpp"
  "game/content/fake_ad_popups\\.cpp"
  # tests with their own ExpectNear(), MakeCanvas(), counters or fixtures' names
  "(platform|korvan)/[a-z_]+/(matrix|quaternion|transform|camera|mesh_renderer)_test\\.cpp"
  "korvan/[a-z_]+/(drag_and_drop_tutorial|parent_system|finger|grid_debug|grid_comp)_test\\.cpp"
  "korvan/[a-z_]+/(tween_runner|kor_debug|storage|entity_command_buffer|world_model)_test\\.cpp"
  "korvan/save/save_store_test\\.cpp"
  "korvan/core/lookups_test\\.cpp"
  "platform/reflect/reflect_test\\.cpp"
  "game/cars/game_input_system_test\\.cpp"
  "korvan/ui/(ui_monos|ui_system|currency_ui_system)_test\\.cpp"
  "app/window/(screenshot|phone_screens)_test\\.cpp")

function(traffic_unity_build directory)
  cmake_parse_arguments(PARSE_ARGV 1 unity "" "" "COMPILE_OPTIONS")
  get_property(targets DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(NOT type MATCHES "^(STATIC_LIBRARY|EXECUTABLE|OBJECT_LIBRARY)$")
      continue()
    endif()
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON
                                               UNITY_BUILD_BATCH_SIZE ${TRAFFIC_UNITY_BATCH})
    if(unity_COMPILE_OPTIONS)
      target_compile_options(${target} PRIVATE ${unity_COMPILE_OPTIONS})
    endif()
    get_target_property(sources ${target} SOURCES)
    foreach(source IN LISTS sources)
      foreach(pattern IN LISTS traffic_unity_alone)
        if(source MATCHES "/(src|tests)/${pattern}$")
          set_source_files_properties(${source} DIRECTORY ${directory}
                                      PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
        endif()
      endforeach()
    endforeach()
  endforeach()
endfunction()

if(TRAFFIC_UNITY)
  traffic_unity_build(${PROJECT_SOURCE_DIR}/src)
  if(TARGET traffic_test_support)
    # GCC warns of a test fixture in an anonymous namespace as if its file were a header once
    # the file is included into a batch.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
      set(test_options -Wno-subobject-linkage)
    endif()
    traffic_unity_build(${PROJECT_SOURCE_DIR}/tests COMPILE_OPTIONS ${test_options})
  endif()
endif()
