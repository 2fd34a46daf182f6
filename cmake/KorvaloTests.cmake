# korvalo_test(NAME source... LIBS lib...): one GoogleTest executable registered with ctest.
# NAME carries the layer prefix (engine_, simulation_, scoring_, ui_, tools_, cli_) so that
# `ctest -R '^engine_'` selects a layer. Every test links the support library of
# tests/support and never compiles a source of the programs.
function(korvalo_test name)
  cmake_parse_arguments(KT "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${KT_SOURCES})
  target_link_libraries(${name} PRIVATE ${KT_LIBS} korvalo_support GTest::gtest GTest::gtest_main)
  # Listing a test's cases can take long under Wine on a loaded machine.
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 120 TEST_PREFIX "${name}."
    PROPERTIES ENVIRONMENT "KORVALO_SOURCE_DIR=${CMAKE_SOURCE_DIR}")
endfunction()
