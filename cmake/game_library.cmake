# A static library of every source under a folder (DIR, default the current
# one), so adding a file never needs an edit here. The engine and each game
# folder are one (cmake/game_layers.cmake).
function(game_library name)
  cmake_parse_arguments(ARG "" "DIR" "DEPS" ${ARGN})
  set(dir ${CMAKE_CURRENT_SOURCE_DIR})
  if(ARG_DIR)
    set(dir ${PROJECT_SOURCE_DIR}/${ARG_DIR})
  endif()
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
endfunction()

# One test executable per folder under tests/.
function(game_tests name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE
    SWIPEBRAWL_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    SWIPEBRAWL_BINARY_DIR="${PROJECT_BINARY_DIR}")
  # Under node each folder's program is one test: a node start per test
  # would cost more than the tests.
  if(EMSCRIPTEN)
    target_link_options(${name} PRIVATE ${SWIPEBRAWL_NODE_LINK_OPTIONS})
    add_test(NAME ${name}_under_node COMMAND ${name})
    set_tests_properties(${name}_under_node PROPERTIES ENVIRONMENT "SWIPEBRAWL_CONTENT=${PROJECT_SOURCE_DIR}/content")
    return()
  endif()
  include(GoogleTest)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "SWIPEBRAWL_CONTENT=${PROJECT_SOURCE_DIR}/content")
endfunction()

function(game_bench name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} benchmark::benchmark benchmark::benchmark_main)
  target_compile_definitions(${name} PRIVATE SWIPEBRAWL_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
endfunction()
