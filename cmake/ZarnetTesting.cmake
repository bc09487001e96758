# zarnet_add_test(NAME name SOURCES ... LIBS ... [LABELS ...] [LONG filter])
# One GoogleTest binary per subsystem, registered with CTest test by test;
# LABELS tags every test of the binary, LONG (a --gtest_filter pattern) tags
# the tests it matches with `long` and leaves the others untagged
# (`ctest -LE long` leaves out the long ones for a quick local run; CI runs
# them all).
function(zarnet_add_test)
  cmake_parse_arguments(ZT "" "NAME;LONG" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${ZT_NAME} ${ZT_SOURCES})
  target_link_libraries(${ZT_NAME} PRIVATE ${ZT_LIBS} GTest::gtest GTest::gtest_main GTest::gmock Threads::Threads)
  target_include_directories(${ZT_NAME} PRIVATE ${PROJECT_SOURCE_DIR})
  if(ZT_LABELS)
    gtest_discover_tests(${ZT_NAME} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 600 LABELS "${ZT_LABELS}")
  elseif(ZT_LONG)
    gtest_discover_tests(${ZT_NAME} DISCOVERY_TIMEOUT 60 TEST_FILTER "-${ZT_LONG}" PROPERTIES TIMEOUT 600)
    gtest_discover_tests(${ZT_NAME} DISCOVERY_TIMEOUT 60 TEST_FILTER "${ZT_LONG}" PROPERTIES TIMEOUT 1800 LABELS long)
  else()
    gtest_discover_tests(${ZT_NAME} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 600)
  endif()
endfunction()
