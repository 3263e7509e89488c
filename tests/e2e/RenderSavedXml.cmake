# Saves the sample project as "xml" through orvhost (language LANG) in a fresh
# folder WORK, then renders it with the style sheet copied beside it; passes
# when xsltproc succeeds and the page holds the expected heading.
#
# With README set, the project is saved as out/sample.xml, as the demo saves
# it, and the render is the command that README quotes as `xsltproc ...`,
# run as written in WORK; the page is the file it redirects its output to.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/out")
set(saved sample.xml)
if(README)
  set(saved out/sample.xml)
endif()
execute_process(COMMAND ${PROGRAM} ${ARGS} --lang ${LANG} open ${SAMPLE} save ${saved}
                WORKING_DIRECTORY "${WORK}" RESULT_VARIABLE status OUTPUT_QUIET)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "orvhost exited with ${status}")
endif()
if(README)
  file(READ "${README}" readme)
  string(REGEX MATCHALL "`xsltproc [^`]*`" commands "${readme}")
  list(LENGTH commands count)
  if(NOT count EQUAL 1)
    message(FATAL_ERROR "${README} quotes ${count} xsltproc commands, not one")
  endif()
  string(REGEX REPLACE "^`(.*)`$" "\\1" command "${commands}")
  if(NOT command MATCHES ">[ ]*([^ ]+)$")
    message(FATAL_ERROR "the command writes no page: ${command}")
  endif()
  set(page_file "${CMAKE_MATCH_1}")
  execute_process(COMMAND sh -c "${command}" WORKING_DIRECTORY "${WORK}" RESULT_VARIABLE status
                  ERROR_VARIABLE errors)
  if(NOT status EQUAL 0 OR NOT errors STREQUAL "")
    message(FATAL_ERROR "${command} exited with ${status}: ${errors}")
  endif()
  file(READ "${WORK}/${page_file}" page)
else()
  execute_process(COMMAND xsltproc --nonet OrvProjectLPC18.xsl sample.xml
                  WORKING_DIRECTORY "${WORK}" RESULT_VARIABLE status
                  OUTPUT_VARIABLE page ERROR_VARIABLE errors)
  if(NOT status EQUAL 0 OR NOT errors STREQUAL "")
    message(FATAL_ERROR "xsltproc exited with ${status}: ${errors}")
  endif()
endif()
string(FIND "${page}" "${HEADING}" found)
if(found EQUAL -1)
  message(FATAL_ERROR "the page lacks \"${HEADING}\":\n${page}")
endif()
string(FIND "${page}" "LPC1857" found)
if(found EQUAL -1)
  message(FATAL_ERROR "the page names no chip:\n${page}")
endif()
