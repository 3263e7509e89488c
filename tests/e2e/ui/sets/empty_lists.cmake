# The same combo boxes as no_descriptors.cmake, and the two lists of the
# dispatch trace, with descriptors that list no item; the project's values
# of no_choice_project.cmake.
include(${CMAKE_CURRENT_LIST_DIR}/no_choice_project.cmake)
set(_cfg cfg/Tersa/LPC18)
foreach(_combo IDC_CB_LOG_TMR IDC_CB_LOG_MODE)
  orv_empty_combo(${_cfg}/DispatchTrace.wemel ${_combo})
endforeach()
foreach(_combo IDC_CMB_DIR IDC_CMB_USB_ESEA IDC_CMB_SCL_EHD IDC_CMB_FUNC0)
  orv_empty_combo(${_cfg}/LPC18xx_Port.wemel ${_combo})
endforeach()
foreach(_combo IDC_CMB_RTRG IDC_CB_USE_OSC IDC_CMB_PLLCLKSEL0 IDC_CMB_CLKSEL1 IDC_CMB_EMCDIV)
  orv_empty_combo(${_cfg}/LPC18xx.wemel ${_combo})
endforeach()
foreach(_combo IDC_CB_MII IDC_CB_PHY_MODE IDC_CB_FILTER_MODE IDC_CB_CHECKSUM)
  orv_empty_combo(${_cfg}/Ethernet.wemel ${_combo})
endforeach()
