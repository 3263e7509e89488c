# Descriptors missing: the dispatch-trace description without its DSPLOG
# category, and combo boxes of the GPIO, pin, UART, clock and Ethernet forms
# without their descriptors; the project's values of no_choice_project.cmake.
include(${CMAKE_CURRENT_LIST_DIR}/no_choice_project.cmake)
set(_cfg cfg/Tersa/LPC18)
orv_remove(${_cfg}/DispatchTrace.wemel [=[<Category name="DSPLOG"]=] [=[</Category>]=])
foreach(_combo IDC_CMB_DIR IDC_CMB_USB_ESEA IDC_CMB_SCL_EHD)
  orv_remove(${_cfg}/LPC18xx_Port.wemel "<ComboBox name=\"${_combo}\"" [=[</ComboBox>]=])
endforeach()
orv_remove(${_cfg}/LPC18xx_Port.wemel [=[<ComboBox name="IDC_CMB_FUNC0"]=] [=[</ComboBox>]=])
foreach(_combo IDC_CMB_RTRG IDC_CB_USE_OSC IDC_CMB_PLLCLKSEL0 IDC_CMB_CLKSEL1 IDC_CMB_EMCDIV)
  orv_remove(${_cfg}/LPC18xx.wemel "<ComboBox name=\"${_combo}\"" [=[</ComboBox>]=])
endforeach()
foreach(_combo IDC_CB_MII IDC_CB_PHY_MODE IDC_CB_FILTER_MODE IDC_CB_CHECKSUM)
  orv_remove(${_cfg}/Ethernet.wemel "<ComboBox name=\"${_combo}\"" [=[</ComboBox>]=])
endforeach()
