# zarnet_add_test(NAME name SOURCES ... LIBS ...)
# One GoogleTest binary per subsystem, registered with CTest test by test.
function(zarnet_add_test)
  cmake_parse_arguments(ZT "" "NAME" "SOURCES;LIBS" ${ARGN})
  add_executable(${ZT_NAME} ${ZT_SOURCES})
  target_link_libraries(${ZT_NAME} PRIVATE ${ZT_LIBS} GTest::gtest GTest::gtest_main GTest::gmock Threads::Threads)
  target_include_directories(${ZT_NAME} PRIVATE ${PROJECT_SOURCE_DIR})
  gtest_discover_tests(${ZT_NAME} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 600)
endfunction()
