# Generates SAMPLE with PROGRAM (orvhost, ARGS) once per PLL1 multiplier of the
# table below, in fresh folders under WORK, and checks the clock words of
# lpc18_clock_cfg.h (12 MHz crystal, N = 1, core clock from PLL1): direct mode
# for a CCO of 156-320 MHz, the post-divider below, the half-speed step above
# 110 MHz and the flash wait states; a multiplier with no CCO in range fails
# with an error line.
set(cases
  "15|LPC18_CGU_PLL1_CTRL 0x060E08C0,LPC18_CLOCK_STEP 1,LPC18_CGU_PLL1_CTRL_STEP 0x060E0800,LPC18_CREG_FLASHTIM 8"
  "8|LPC18_CGU_PLL1_CTRL 0x06070840,LPC18_PLL1_CCO_HZ 192000000u,LPC18_CLOCK_STEP 0,LPC18_CREG_FLASHTIM 4"
  "1|LPC18_CGU_PLL1_CTRL 0x06000B40,LPC18_PLL1_CCO_HZ 192000000u,LPC18_CLOCK_STEP 0,LPC18_CREG_FLASHTIM 0"
  "10|LPC18_CGU_PLL1_CTRL 0x06130800,LPC18_CLOCK_STEP 1,LPC18_CGU_PLL1_CTRL_STEP 0x06130900,LPC18_CLOCK_STEP_M3_HZ 60000000u"
  "30|error")
file(READ "${SAMPLE}" sample)
set(failures "")
foreach(case ${cases})
  string(REGEX REPLACE "[|,]" ";" parts "${case}")
  list(GET parts 0 m)
  list(SUBLIST parts 1 -1 expected)
  set(work "${WORK}/m${m}")
  file(REMOVE_RECURSE "${work}")
  file(MAKE_DIRECTORY "${work}/out")
  string(REPLACE "<CFG_LPC18_CLOCK_PLLMSEL1>15<" "<CFG_LPC18_CLOCK_PLLMSEL1>${m}<" project "${sample}")
  file(WRITE "${work}/project.tqp" "${project}")
  execute_process(COMMAND ${PROGRAM} ${ARGS} open project.tqp generate out
                  WORKING_DIRECTORY "${work}" RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
  if(expected STREQUAL "error")
    if(status EQUAL 0 OR NOT output MATCHES "lpc18_clock_cfg.lua:[0-9]+: PLL1 [^\n]*156-320 MHz")
      string(APPEND failures "M=${m}: no CCO error line (exit ${status}):\n${output}${errors}\n")
    endif()
    continue()
  endif()
  if(NOT status EQUAL 0)
    string(APPEND failures "M=${m}: generation failed (${status}):\n${output}${errors}\n")
    continue()
  endif()
  file(READ "${work}/out/lpc18_clock_cfg.h" header)
  foreach(pair ${expected})
    string(REPLACE " " ";" pair "${pair}")
    list(GET pair 0 name)
    list(GET pair 1 value)
    if(NOT header MATCHES "\n#define ${name} +${value}[ \n]")
      string(REGEX MATCH "\n#define ${name} +[^ \n]*" actual "${header}")
      string(STRIP "${actual}" actual)
      string(APPEND failures "M=${m}: expected ${name} ${value}, got \"${actual}\"\n")
    endif()
  endforeach()
endforeach()
if(NOT failures STREQUAL "")
  message(FATAL_ERROR "PLL1 settings differ:\n${failures}")
endif()
