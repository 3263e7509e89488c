# Runs a ui session as RunFormScript.cmake does (same variables), then checks
# each file of WELL_FORMED (names in WORK) with XMLLINT: the test fails when
# xmllint does not accept one as well-formed XML in the encoding it declares.
include("${CMAKE_CURRENT_LIST_DIR}/RunFormScript.cmake")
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
