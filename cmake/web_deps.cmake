# The browser build's libraries. Emscripten cannot use Debian's built
# libraries: the header-only ones are reached through links of their own (the
# whole /usr/include would hide emscripten's C library), GoogleTest is built
# from Debian's sources and SQLite from the pinned amalgamation that
# tools/web.sh fetches and checks.
set(SWIPEBRAWL_SQLITE_DIR "${PROJECT_SOURCE_DIR}/build/deps/sqlite" CACHE PATH "Folder holding sqlite3.c and sqlite3.h")
set(SWIPEBRAWL_GTEST_DIR "/usr/src/googletest/googletest" CACHE PATH "GoogleTest's sources")

enable_language(C)
# The WebAssembly exception instructions (in every browser since 2022 and in
# node) cost far less per call than emscripten's JavaScript-based exceptions.
add_compile_options(-fwasm-exceptions -Wno-deprecated-experimental-coroutine)
add_link_options(-fwasm-exceptions -sALLOW_MEMORY_GROWTH=1)

set(web_include "${PROJECT_BINARY_DIR}/web-include")
foreach(folder nlohmann glm stb)
  if(NOT EXISTS "/usr/include/${folder}")
    message(FATAL_ERROR "/usr/include/${folder} is missing: run bash tools/web.sh, which installs it")
  endif()
  file(MAKE_DIRECTORY "${web_include}")
  file(CREATE_LINK "/usr/include/${folder}" "${web_include}/${folder}" SYMBOLIC)
endforeach()
add_library(web_headers INTERFACE)
target_include_directories(web_headers SYSTEM INTERFACE "${web_include}")
add_library(nlohmann_json::nlohmann_json ALIAS web_headers)
add_library(glm::glm ALIAS web_headers)
add_library(Threads::Threads INTERFACE IMPORTED)

if(NOT EXISTS "${SWIPEBRAWL_SQLITE_DIR}/sqlite3.c")
  message(FATAL_ERROR "${SWIPEBRAWL_SQLITE_DIR}/sqlite3.c is missing: run bash tools/web.sh, which fetches it")
endif()
# One page owns its store, so SQLite needs no threads, no extensions and no
# shared memory for its write-ahead log (exclusive locking keeps it in memory).
# It is built for size: the store reads and writes a few rows at a time, and
# leaves out what the game never calls (JSON, tracing, shared caches, ...).
add_library(sqlite3 STATIC "${SWIPEBRAWL_SQLITE_DIR}/sqlite3.c")
target_include_directories(sqlite3 SYSTEM PUBLIC "${SWIPEBRAWL_SQLITE_DIR}")
target_compile_definitions(sqlite3 PRIVATE SQLITE_THREADSAFE=0 SQLITE_OMIT_LOAD_EXTENSION SQLITE_OMIT_JSON
  SQLITE_OMIT_DEPRECATED SQLITE_OMIT_SHARED_CACHE SQLITE_OMIT_PROGRESS_CALLBACK SQLITE_OMIT_COMPLETE
  SQLITE_OMIT_DECLTYPE SQLITE_OMIT_TCL_VARIABLE SQLITE_OMIT_GET_TABLE SQLITE_OMIT_TRACE
  SQLITE_OMIT_INTROSPECTION_PRAGMAS SQLITE_DEFAULT_MEMSTATUS=0 SQLITE_UNTESTABLE)
target_compile_options(sqlite3 PRIVATE -w -Oz)
add_library(SQLite::SQLite3 ALIAS sqlite3)

add_library(gtest STATIC "${SWIPEBRAWL_GTEST_DIR}/src/gtest-all.cc" "${SWIPEBRAWL_GTEST_DIR}/src/gtest_main.cc")
target_include_directories(gtest SYSTEM PUBLIC "${SWIPEBRAWL_GTEST_DIR}/include" PRIVATE "${SWIPEBRAWL_GTEST_DIR}")
target_compile_definitions(gtest PUBLIC GTEST_HAS_PTHREAD=0)
add_library(GTest::gtest ALIAS gtest)
add_library(GTest::gtest_main ALIAS gtest)

# Programs run by node see the real file system and environment.
set(SWIPEBRAWL_NODE_LINK_OPTIONS -sNODERAWFS=1 -sWASM_ASYNC_COMPILATION=0 -sEXIT_RUNTIME=1
    "--pre-js=${PROJECT_SOURCE_DIR}/app/web/node_environment.js")
