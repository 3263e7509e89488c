# Passes when the dynamic symbol table of MODULE defines exactly the names in
# EXPECTED (a list), unmangled: the exports keep C linkage and nothing else
# of the module is visible.
execute_process(COMMAND ${NM} -D --defined-only ${MODULE}
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "nm failed (${result}): ${errors}")
endif()
string(REGEX MATCHALL "[^\n]+" lines "${output}")
set(names "")
foreach(line ${lines})
  # "<address> <type> <name>"; versioned names carry "@VERSION".
  if(line MATCHES "^[0-9a-fA-F]* *[A-Za-z] +([^ @]+)")
    list(APPEND names "${CMAKE_MATCH_1}")
  endif()
endforeach()
list(SORT names)
set(expected ${EXPECTED})
list(SORT expected)
if(NOT names STREQUAL expected)
  message(FATAL_ERROR "defined dynamic symbols: [${names}], expected exactly [${expected}]")
endif()
