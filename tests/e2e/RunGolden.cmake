# Runs PROGRAM with ARGS (a list) in a fresh folder WORK and compares what it
# printed with the golden file GOLDEN as a diff.
#
# The record compared: standard output, then "--- stderr" and standard
# error when there is any, then "--- log" and the --log file when LOG is
# set, then "--- <file>" and its content for each file of FILES (names in
# WORK), then "--- exit <status>". WORK, BUILD and SOURCE are written as
# <work>, <build> and <src>, so the record does not depend on where the tree
# and the build are.
#
# OUTPUT_FILTER, when set, is a script included with the standard output in
# the variable output, which it may rewrite before the record is made.
#
# With ORV_UPDATE_EXPECTED set in the environment the golden file is
# rewritten from the run instead.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
foreach(folder ${FOLDERS})
  file(MAKE_DIRECTORY "${WORK}/${folder}")
endforeach()
set(args ${ARGS})
if(LOG)
  set(args --log "${WORK}/log.txt" ${args})
endif()
execute_process(COMMAND ${PROGRAM} ${args}
                WORKING_DIRECTORY "${WORK}"
                RESULT_VARIABLE status
                OUTPUT_VARIABLE output
                ERROR_VARIABLE errors)
if(OUTPUT_FILTER)
  include("${OUTPUT_FILTER}")
endif()
set(record "${output}")
if(NOT errors STREQUAL "")
  string(APPEND record "--- stderr\n${errors}")
endif()
if(LOG)
  file(READ "${WORK}/log.txt" log)
  string(APPEND record "--- log\n${log}")
endif()
foreach(written ${FILES})
  if(EXISTS "${WORK}/${written}")
    file(READ "${WORK}/${written}" content)
  else()
    set(content "(not written)\n")
  endif()
  string(APPEND record "--- ${written}\n${content}")
endforeach()
string(APPEND record "--- exit ${status}\n")
# Windows paths first (Z:\...), then system paths.
foreach(pair "WORK;<work>" "BUILD;<build>" "SOURCE;<src>")
  list(GET pair 0 variable)
  list(GET pair 1 placeholder)
  set(path "${${variable}}")
  string(REPLACE "/" "\\" winpath "Z:${path}")
  string(REPLACE "${winpath}" "${placeholder}" record "${record}")
  string(REPLACE "${path}" "${placeholder}" record "${record}")
endforeach()

set(actual "${WORK}.actual")
file(WRITE "${actual}" "${record}")
if(DEFINED ENV{ORV_UPDATE_EXPECTED})
  file(WRITE "${GOLDEN}" "${record}")
  return()
endif()
execute_process(COMMAND diff -u "${GOLDEN}" "${actual}" RESULT_VARIABLE differs OUTPUT_VARIABLE diff)
if(NOT differs EQUAL 0)
  message(FATAL_ERROR "output differs from ${GOLDEN}:\n${diff}")
endif()
