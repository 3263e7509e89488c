# Runs a ui session as ../RunGolden.cmake does (same variables), with scripts
# that name their forms instead of counting them: in every script of ARGS
# (an argument ending in ".ui"), @<form name>@ becomes the index of that form
# in the list the roads build, as "orvhost ... forms" prints it. A session so
# stays on its form when forms are registered before it; a name the list
# lacks stays as written, and the command that holds it fails visibly.

# The form list: the same run without its ui sessions, then "forms".
set(listing_args)
set(skip_next FALSE)
foreach(arg IN LISTS ARGS)
  if(skip_next)
    set(skip_next FALSE)
  elseif(arg STREQUAL "ui")
    set(skip_next TRUE)
  else()
    list(APPEND listing_args "${arg}")
  endif()
endforeach()
set(scripts "${WORK}.scripts")
file(REMOVE_RECURSE "${scripts}")
file(MAKE_DIRECTORY "${scripts}")
execute_process(COMMAND ${PROGRAM} ${listing_args} forms
                WORKING_DIRECTORY "${scripts}"
                OUTPUT_VARIABLE listing
                ERROR_QUIET)
string(REGEX MATCHALL "[0-9]+ \"[^\"\n]*\" [0-9]+ [0-9]+\n" forms "${listing}")

set(resolved_args)
foreach(arg IN LISTS ARGS)
  if(arg MATCHES "\\.ui$" AND EXISTS "${arg}")
    file(READ "${arg}" script)
    foreach(form IN LISTS forms)
      string(REGEX REPLACE "^([0-9]+) \"([^\"\n]*)\".*" "\\1" index "${form}")
      string(REGEX REPLACE "^([0-9]+) \"([^\"\n]*)\".*" "\\2" name "${form}")
      string(REPLACE "@${name}@" "${index}" script "${script}")
    endforeach()
    get_filename_component(script_name "${arg}" NAME)
    file(WRITE "${scripts}/${script_name}" "${script}")
    set(arg "${scripts}/${script_name}")
  endif()
  list(APPEND resolved_args "${arg}")
endforeach()

set(ARGS ${resolved_args})
include("${CMAKE_CURRENT_LIST_DIR}/../RunGolden.cmake")
