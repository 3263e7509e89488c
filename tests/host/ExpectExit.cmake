# Runs PROGRAM with ARGS; passes when it exits with EXPECTED and writes
# exactly one line to stderr.
execute_process(COMMAND ${PROGRAM} ${ARGS} RESULT_VARIABLE result ERROR_VARIABLE errors OUTPUT_QUIET)
if(NOT result EQUAL EXPECTED)
  message(FATAL_ERROR "exit status ${result}, expected ${EXPECTED}; stderr: ${errors}")
endif()
string(REGEX MATCHALL "\n" lines "${errors}")
list(LENGTH lines count)
if(NOT count EQUAL 1 OR NOT errors MATCHES "^orvhost: ")
  message(FATAL_ERROR "expected one line on stderr, got: ${errors}")
endif()
