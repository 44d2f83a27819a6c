# A tool is the folder tools/NAME, and becomes build/NAME.
function(add_tool name)
  sources_in(sources tools/${name})
  add_executable(${name} ${sources})
  target_include_directories(${name} PRIVATE tools)
  target_link_libraries(${name} PRIVATE ${ARGN})
endfunction()

add_tool(preview runtime)
target_compile_definitions(preview PRIVATE SOURCE_DIR="${PROJECT_SOURCE_DIR}")

# The checks are a library of their own, so that tests can show that each can fail.
sources_in(CHECK_SOURCES tools/contentcheck)
list(FILTER CHECK_SOURCES EXCLUDE REGEX "/main\\.cpp$")
add_library(checks STATIC ${CHECK_SOURCES})
target_include_directories(checks PUBLIC tools)
target_link_libraries(checks PUBLIC game PkgConfig::DRAWING)
add_executable(contentcheck tools/contentcheck/main.cpp)
target_link_libraries(contentcheck PRIVATE checks)
target_compile_definitions(contentcheck PRIVATE SOURCE_DIR="${PROJECT_SOURCE_DIR}")

# So is the player, for the tests that play the game.
sources_in(PLAYER_SOURCES tools/walkthrough)
list(FILTER PLAYER_SOURCES EXCLUDE REGEX "/main\\.cpp$")
add_library(player STATIC ${PLAYER_SOURCES})
target_include_directories(player PUBLIC tools)
target_link_libraries(player PUBLIC game)
target_compile_definitions(player PRIVATE WALKTHROUGH_DIR="${PROJECT_SOURCE_DIR}/tests/walkthroughs")
add_executable(walkthrough tools/walkthrough/main.cpp)
target_link_libraries(walkthrough PRIVATE player)
target_compile_definitions(walkthrough PRIVATE SOURCE_DIR="${PROJECT_SOURCE_DIR}")

add_tool(benchmark player)

# The sample server is a library too, which tests start themselves.
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
find_package(Threads REQUIRED)
add_library(sample_server STATIC tools/adserver/Server.cpp tools/adserver/Site.cpp)
target_include_directories(sample_server PUBLIC tools)
target_link_libraries(sample_server PRIVATE PkgConfig::HTTPLIB Threads::Threads)
target_compile_definitions(sample_server PRIVATE SITE_DIR="${PROJECT_SOURCE_DIR}/tools/adserver/site")
add_executable(adserver tools/adserver/main.cpp)
target_link_libraries(adserver PRIVATE sample_server runtime)

add_tool(lookalikes game)
target_compile_definitions(lookalikes PRIVATE SOURCE_DIR="${PROJECT_SOURCE_DIR}")

# The art is measured when the game is built, whenever an SVG or the tool changes, and the table goes into the
# package beside the assets. The sanitizers' settings are those of the tests, for the tool may be built with one.
sources_in(MEASURING_SOURCES tools/artmeasures)
list(FILTER MEASURING_SOURCES EXCLUDE REGEX "/main\\.cpp$")
add_library(artmeasuring STATIC ${MEASURING_SOURCES})
target_include_directories(artmeasuring PUBLIC tools)
target_link_libraries(artmeasuring PUBLIC runtime)
add_executable(artmeasures tools/artmeasures/main.cpp)
target_link_libraries(artmeasures PRIVATE artmeasuring)
file(GLOB_RECURSE ART_FILES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/*.svg)
# Under the thread sanitizer one thread measures about as fast as four, and the sanitizer is there to watch the
# game's drawing threads, not the tool's. A measuring that hangs ends the build with its threads' stacks.
set(MEASURING_THREADS)
if(CMAKE_CXX_FLAGS MATCHES "sanitize=thread")
  set(MEASURING_THREADS --threads 1)
endif()
add_custom_command(OUTPUT artmeasures.txt
  COMMAND ${CMAKE_COMMAND} -E env G_SLICE=always-malloc
          LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/leaks.supp:print_suppressions=0
          TSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/races.supp:halt_on_error=1
          ${PROJECT_SOURCE_DIR}/scripts/bounded 600
          $<TARGET_FILE:artmeasures> ${PROJECT_SOURCE_DIR}/assets -o artmeasures.txt ${MEASURING_THREADS}
  DEPENDS artmeasures ${ART_FILES} ${PROJECT_SOURCE_DIR}/scripts/bounded
  COMMENT "Measuring the art" VERBATIM)
add_custom_target(art_measures ALL DEPENDS artmeasures.txt)
