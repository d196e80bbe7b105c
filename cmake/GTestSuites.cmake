# One CTest test per GoogleTest suite.
#
# blorptide_gtest_suites(<target> [PROPERTIES <name> <value>...])
#
# Registers, for each test suite of the GoogleTest program <target>, one CTest test named
# "<Suite>.*" that runs the whole suite in one process (--gtest_filter=<Suite>.*), with the given
# test properties. The output names every test of the suite and whether it passed. One process a
# suite in place of one a test: a test program's start (the loader, static data, and under the
# sanitizers their shadow memory and the leak check at exit) is paid once a suite, which was most
# of a short test's cost. `ctest -R <Suite>` picks a suite; run the program with --gtest_filter
# to pick one test.
#
# The suites are listed by the program itself when CTest starts, and again whenever the program
# is newer than the list (as gtest_discover_tests' PRE_TEST mode does), so a build that adds a
# suite needs no new configure.
set(_blorptide_gtest_suites_script "${CMAKE_CURRENT_LIST_DIR}/GTestSuitesDiscover.cmake")

function(blorptide_gtest_suites target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "PROPERTIES")
  set(list_file "${CMAKE_CURRENT_BINARY_DIR}/${target}_suites.cmake")
  set(include_file "${CMAKE_CURRENT_BINARY_DIR}/${target}_suites_include.cmake")
  # Each property name and value in brackets, so that values with spaces or semicolons pass
  # through to the generated set_tests_properties unchanged.
  set(properties "")
  foreach(item IN LISTS arg_PROPERTIES)
    string(APPEND properties " [=[${item}]=]")
  endforeach()
  file(GENERATE OUTPUT "${include_file}" CONTENT
"set(program [==[$<TARGET_FILE:${target}>]==])
set(list_file [==[${list_file}]==])
if(NOT EXISTS \"\${list_file}\" OR \"\${program}\" IS_NEWER_THAN \"\${list_file}\")
  include([==[${_blorptide_gtest_suites_script}]==])
  blorptide_write_gtest_suites(\"\${program}\" \"\${list_file}\" [===[${properties}]===])
endif()
include(\"\${list_file}\")
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${include_file}")
endfunction()
