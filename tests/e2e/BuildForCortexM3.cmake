# Generates the sample project with PROGRAM (orvhost, ARGS) into a fresh
# folder WORK/out, compiles every generated C file for the Cortex-M3 with
# warnings as errors, and links them with the stubs of FIXTURES (what the
# kernel, the start-up code and the application provide) into one image
# placed by the generated memory map. Without arm-none-eabi-gcc on the PATH
# the test reports itself skipped.
find_program(CROSS_CC arm-none-eabi-gcc)
if(NOT CROSS_CC)
  message("arm-none-eabi-gcc is not installed: the Cortex-M3 build of the examples is skipped "
          "(Debian packages gcc-arm-none-eabi and libnewlib-arm-none-eabi)")
  return()
endif()

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/out" "${WORK}/obj")
execute_process(COMMAND ${PROGRAM} ${ARGS} generate out
                WORKING_DIRECTORY "${WORK}"
                RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "generation failed (${status}):\n${output}${errors}")
endif()

set(flags -mcpu=cortex-m3 -mthumb -std=c99 -Wall -Wextra -Werror)
file(GLOB sources "${WORK}/out/*.c")
if(NOT sources)
  message(FATAL_ERROR "the generation wrote no C file:\n${output}")
endif()
list(APPEND sources "${FIXTURES}/kernel_stubs.c")
set(objects)
set(failures "")
foreach(source ${sources})
  get_filename_component(name "${source}" NAME_WE)
  set(object "${WORK}/obj/${name}.o")
  execute_process(COMMAND ${CROSS_CC} ${flags} -I "${WORK}/out" -I "${FIXTURES}" -c "${source}" -o "${object}"
                  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
  if(NOT status EQUAL 0 OR NOT errors STREQUAL "")
    string(APPEND failures "--- ${name}.c\n${output}${errors}")
  endif()
  list(APPEND objects "${object}")
endforeach()
if(NOT failures STREQUAL "")
  message(FATAL_ERROR "compiling for the Cortex-M3 failed:\n${failures}")
endif()

execute_process(COMMAND ${CROSS_CC} -mcpu=cortex-m3 -mthumb -nostartfiles -L "${WORK}/out"
                        -T "${FIXTURES}/lpc18_image.ld" -Wl,--fatal-warnings ${objects} -o "${WORK}/image.elf"
                RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(NOT status EQUAL 0 OR NOT errors STREQUAL "")
  message(FATAL_ERROR "linking for the Cortex-M3 failed:\n${output}${errors}")
endif()
list(LENGTH sources count)
message("compiled and linked ${count} files for the Cortex-M3")
