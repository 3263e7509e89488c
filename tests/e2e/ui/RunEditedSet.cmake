# Runs a ui session as RunFormScript.cmake does (same variables), on a copy
# of the example set that the edits of EDITS change: the copy is made in
# <WORK>.set, and @SET@ in ARGS names it. EDITS is a .cmake file of
#   orv_copy(<from> <to>)             a file of the copy under a new name
#   orv_replace(<file> <old> <new>)   every <old> of the file becomes <new>
#   orv_remove(<file> <start> <end>)  every span from <start> to the next
#                                     <end> (both included) is removed
#   orv_empty_combo(<file> <name>)    every ComboBox element of that name
#                                     loses its items
# with paths relative to the copy; an edit that finds nothing to change
# fails the test, so that the fixture follows the example set.
cmake_policy(VERSION 3.16)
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

# Every span of text from start to the next end: removed, or with KEEP_START
# reduced to the text from start up to its first ">" followed by end.
function(orv_cut file start end mode)
  file(READ "${set_dir}/${file}" text)
  set(out "")
  set(rest "${text}")
  string(LENGTH "${end}" end_length)
  set(cuts 0)
  while(TRUE)
    string(FIND "${rest}" "${start}" at)
    if(at EQUAL -1)
      break()
    endif()
    string(SUBSTRING "${rest}" 0 ${at} before)
    string(SUBSTRING "${rest}" ${at} -1 tail)
    string(FIND "${tail}" "${end}" close)
    if(close EQUAL -1)
      message(FATAL_ERROR "${EDITS}: ${file}: no ${end} after ${start}")
    endif()
    string(APPEND out "${before}")
    if(mode STREQUAL "KEEP_START")
      string(FIND "${tail}" ">" tag_end)
      math(EXPR tag_length "${tag_end} + 1")
      string(SUBSTRING "${tail}" 0 ${tag_length} tag)
      string(APPEND out "${tag}${end}")
    endif()
    math(EXPR after "${close} + ${end_length}")
    string(SUBSTRING "${tail}" ${after} -1 rest)
    math(EXPR cuts "${cuts} + 1")
  endwhile()
  if(cuts EQUAL 0)
    message(FATAL_ERROR "${EDITS}: ${file} holds no ${start}")
  endif()
  file(WRITE "${set_dir}/${file}" "${out}${rest}")
endfunction()

function(orv_remove file start end)
  orv_cut("${file}" "${start}" "${end}" REMOVE)
endfunction()

function(orv_empty_combo file name)
  orv_cut("${file}" "<ComboBox name=\"${name}\"" "</ComboBox>" KEEP_START)
endfunction()

include("${EDITS}")
string(REPLACE "@SET@" "${set_dir}" ARGS "${ARGS}")
include("${CMAKE_CURRENT_LIST_DIR}/RunFormScript.cmake")
