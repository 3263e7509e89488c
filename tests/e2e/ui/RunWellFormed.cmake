# Runs a ui session as RunFormScript.cmake does (same variables), on the
# edited copy of the example set of RunEditedSet.cmake when EDITS is set,
# then checks each file of WELL_FORMED (names in WORK) with XMLLINT: the
# test fails when xmllint does not accept one as well-formed XML in the
# encoding it declares. With LINES (a regular expression) the record ends
# with the lines of those files that match it (SavedLines.cmake).
if(LINES)
  set(OUTPUT_FILTER "${CMAKE_CURRENT_LIST_DIR}/SavedLines.cmake")
endif()
if(EDITS)
  include("${CMAKE_CURRENT_LIST_DIR}/RunEditedSet.cmake")
else()
  include("${CMAKE_CURRENT_LIST_DIR}/RunFormScript.cmake")
endif()
if(NOT XMLLINT)
  message(FATAL_ERROR "xmllint is not installed (Debian package libxml2-utils)")
endif()
foreach(file ${WELL_FORMED})
  execute_process(COMMAND ${XMLLINT} --noout --nonet "${WORK}/${file}"
                  RESULT_VARIABLE status ERROR_VARIABLE errors)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "xmllint refuses ${file}:\n${errors}")
  endif()
endforeach()
