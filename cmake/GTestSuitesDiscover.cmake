# Run by CTest (see GTestSuites.cmake): lists the test suites of a GoogleTest program and writes
# one add_test per suite to <list_file>. <properties> is the text of the test properties, each
# name and value already in brackets.
function(blorptide_write_gtest_suites program list_file properties)
  execute_process(COMMAND "${program}" --gtest_list_tests
                  TIMEOUT 60 RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${program} --gtest_list_tests failed (${result}):\n${output}${errors}")
  endif()
  # A suite's line starts with its name and a full stop (a typed suite's may go on with a
  # comment); its tests' lines are indented under it.
  string(REGEX MATCHALL "\n[A-Za-z_][A-Za-z0-9_/]*\\." suites "\n${output}")
  if(NOT suites)
    message(FATAL_ERROR "${program} lists no test suite:\n${output}")
  endif()
  set(content "")
  foreach(suite IN LISTS suites)
    string(STRIP "${suite}" suite)
    string(APPEND content
      "add_test([==[${suite}*]==] [==[${program}]==] [==[--gtest_filter=${suite}*]==])\n"
      "set_tests_properties([==[${suite}*]==] PROPERTIES${properties})\n")
  endforeach()
  file(WRITE "${list_file}" "${content}")
endfunction()
