enable_testing()
find_package(GTest REQUIRED)
include(GoogleTest)

sources_in(SUPPORT_SOURCES tests/support)
add_library(test_support STATIC ${SUPPORT_SOURCES})
target_include_directories(test_support PUBLIC tests tools)
target_link_libraries(test_support PUBLIC runtime standins sample_server GTest::gmock GTest::gtest)

# The tests in tests/NAME become build/NAME_tests.
function(add_tests name)
  sources_in(sources tests/${name})
  add_executable(${name}_tests ${sources})
  target_link_libraries(${name}_tests PRIVATE test_support GTest::gtest_main ${ARGN})
  add_dependencies(${name}_tests package_files)
  gtest_discover_tests(${name}_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES LABELS ${name})
endfunction()

add_tests(runtime artmeasuring PkgConfig::DRAWING)
add_tests(frame game)
add_tests(ads game)
add_tests(data game PkgConfig::SQLITE)
target_compile_definitions(data_tests PRIVATE CMAKE_PROGRAM="${CMAKE_COMMAND}"
                                              JOIN_SCRIPT="${PROJECT_SOURCE_DIR}/cmake/JoinScenario.cmake")
add_tests(stage game)
add_tests(contentcheck checks)

add_test(NAME content COMMAND contentcheck)
add_test(NAME format COMMAND ${PROJECT_SOURCE_DIR}/scripts/check-format)
# The table of picture-matched parts must keep up with the art it names.
add_test(NAME lookalikes COMMAND lookalikes -o ${CMAKE_BINARY_DIR}/lookalike-sheets)
add_test(NAME window COMMAND ${PROJECT_SOURCE_DIR}/tests/host/window.sh $<TARGET_FILE:quonta>)
add_tests(screens player)
add_tests(hako player)
add_tests(social player)
add_tests(video player)
add_tests(player player)
add_tests(game player)

file(GLOB WALKTHROUGHS CONFIGURE_DEPENDS tests/walkthroughs/*.txt)
foreach(script IN LISTS WALKTHROUGHS)
  get_filename_component(tag ${script} NAME_WLE)
  add_test(NAME walkthrough.${tag} COMMAND walkthrough ${tag})
endforeach()

# A few stages with still art drawn ahead on worker threads, which the thread sanitizer watches.
add_test(NAME benchmark.stages COMMAND benchmark desktop --stages NEKOKAN,KASUGAI)
set_tests_properties(benchmark.stages PROPERTIES LABELS benchmark)
