# Runs a ui session as RunFormScript.cmake does (same variables), on a copy
# of the example set that the edits of EDITS change: the copy is made in
# <WORK>.set, and @SET@ in ARGS names it. EDITS is a .cmake file of
#   orv_copy(<from> <to>)             a file of the copy under a new name
#   orv_replace(<file> <old> <new>)   every <old> of the file becomes <new>
# with paths relative to the copy; an edit that finds nothing to change
# fails the test, so that the fixture follows the example set.
set(set_dir "${WORK}.set")
file(REMOVE_RECURSE "${set_dir}")
file(COPY "${SOURCE}/examples/" DESTINATION "${set_dir}")

function(orv_copy from to)
  configure_file("${set_dir}/${from}" "${set_dir}/${to}" COPYONLY)
endfunction()

function(orv_replace file old new)
  file(READ "${set_dir}/${file}" text)
  string(FIND "${text}" "${old}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${EDITS}: ${file} holds no\n${old}")
  endif()
  string(REPLACE "${old}" "${new}" text "${text}")
  file(WRITE "${set_dir}/${file}" "${text}")
endfunction()

include("${EDITS}")
string(REPLACE "@SET@" "${set_dir}" ARGS "${ARGS}")
include("${CMAKE_CURRENT_LIST_DIR}/RunFormScript.cmake")
