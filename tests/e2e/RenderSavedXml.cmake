# Saves the sample project as "xml" through orvhost (language LANG) in a fresh
# folder WORK, then renders it with the style sheet copied beside it; passes
# when xsltproc succeeds and the page holds the expected heading.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
execute_process(COMMAND ${PROGRAM} ${ARGS} --lang ${LANG} open ${SAMPLE} save sample.xml
                WORKING_DIRECTORY "${WORK}" RESULT_VARIABLE status OUTPUT_QUIET)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "orvhost exited with ${status}")
endif()
execute_process(COMMAND xsltproc --nonet OrvProjectLPC18.xsl sample.xml
                WORKING_DIRECTORY "${WORK}" RESULT_VARIABLE status
                OUTPUT_VARIABLE page ERROR_VARIABLE errors)
if(NOT status EQUAL 0 OR NOT errors STREQUAL "")
  message(FATAL_ERROR "xsltproc exited with ${status}: ${errors}")
endif()
string(FIND "${page}" "${HEADING}" found)
if(found EQUAL -1)
  message(FATAL_ERROR "the page lacks \"${HEADING}\":\n${page}")
endif()
string(FIND "${page}" "LPC1857" found)
if(found EQUAL -1)
  message(FATAL_ERROR "the page names no chip:\n${page}")
endif()
