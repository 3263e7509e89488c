// Resource ids of the plug-in module and its satellites: strings, icon,
// bitmaps and dialog templates. Read by the C++ code and by the resource
// compiler (its #include takes these #define lines), so every id is a plain
// "#define NAME value" line. Control ids (IDC_...) of a dialog are kept in a
// block of their own per dialog, below the dialog ids.
#pragma once

// ---------------------------------------------------------------- icon
#define IDI_PLUGIN 6001                 // plug-in icon, 16 x 16

// ------------------------------------------------------------- bitmaps
#define IDB_FORM_IMAGES 6002            // form image strip, eighteen 16 x 16 images
#define IDB_CHEVRONS_DOWN 6005          // next-page button of the clock output page
#define IDB_CHEVRONS_UP 6006            // previous-page button of the clock output page

// ------------------------------------------------------------- strings
#define IDS_FILE_ERROR 6004             // "Error: File %s\nMessage: %s"
#define IDS_SUCCEEDED 6005              // generation: a file succeeded
#define IDS_FAILED 6006                 // generation: a file failed
#define IDS_FORM_CORE 6008              // form names
#define IDS_FORM_CLOCK 6009
#define IDS_FORM_UART 6010
#define IDS_EXCEPTION_NUMBER 6011       // exception list column headers
#define IDS_EXCEPTION_TYPE 6012
#define IDS_EXCEPTION_HANDLER 6013
#define IDS_FORM_ETHER 6014
#define IDS_FORM_PINCFG 6015
#define IDS_FORM_GPIO 6016
#define IDS_LEVEL_RANGE 6018            // validation messages
#define IDS_LEVEL_KERNEL 6019
#define IDS_DEVICE_ID_EMPTY 6020
#define IDS_FLOW_CONTROL 6021
#define IDS_DISABLED_32K 6022
#define IDS_DISABLED_CRYSTAL 6023
#define IDS_DISABLED_ENET_RX 6024
#define IDS_DISABLED_ENET_TX 6025
#define IDS_DISABLED_GP_CLKIN 6026
#define IDS_DISABLED_PLL 6027
#define IDS_MAX_CRYSTAL 6028
#define IDS_MAX_ENET_RX 6029
#define IDS_MAX_ENET_TX 6030
#define IDS_MAX_GP_CLKIN 6031
#define IDS_PLL_IN_CRYSTAL 6032
#define IDS_PLL_IN 6033
#define IDS_PLL_OUT 6034
#define IDS_MAX_OUT_CLK 6035
#define IDS_FORM_DSPLOG 6036            // dispatch-trace form name
#define IDS_DSPLOG_MEMORY 6037          // dispatch-trace memory-usage item

// ---------------------------------------------------- dialog templates
#define IDD_CORE_VIEW 101
#define IDD_CLOCK_VIEW 102
#define IDD_UART_VIEW 104
#define IDD_EXCEPTION_EDIT 1000
#define IDD_CLOCK_INPUT 1001
#define IDD_CLOCK_OUTPUT 1003
#define IDD_CLOCK_PLL 1005
#define IDD_CLOCK_DIVIDER 1006
#define IDD_PINCFG_VIEW 1007
#define IDD_PINCFG_SFSP 1008            // port pages and the CLK page
#define IDD_PINCFG_USB 1009
#define IDD_PINCFG_I2C 1010
#define IDD_PIN_DETAIL 1011
#define IDD_GPIO_VIEW 1012
#define IDD_GPIO_PORT 1013
#define IDD_ETHER_VIEW 1015
#define IDD_DSPLOG_VIEW 1016
#define IDD_CLOCK_EMC 1017

// ----------------------------------------------------- control ids
// The static that marks a dialog item without an id (labels, groups).
#define IDC_STATIC (-1)

// Pin configuration form (IDD_PINCFG_VIEW) with its port and CLK page
// (IDD_PINCFG_SFSP), USB page (IDD_PINCFG_USB), I2C page (IDD_PINCFG_I2C)
// and the pin detail dialog (IDD_PIN_DETAIL); GPIO form (IDD_GPIO_VIEW) with
// its port page (IDD_GPIO_PORT). Rows of a page count from the first id of
// a range: pin n has IDC_ST_PIN0 + n (GPIO pins 21-31: IDC_ST_PIN21 +
// n - 21), IDC_CMB_FUNC0 + n, IDC_BTN_DETAIL0 + n, IDC_CMB_DIR0 + n and
// the level radios IDC_RAD_LEVEL0 + 2n (level 0) and + 2n + 1 (level 1).
#define IDC_ST_SHEET 6136               // placeholder the form's property sheet is placed over
#define IDC_ST_PIN0 6004                // pin number labels, pins 0-20
#define IDC_ST_SEPARATOR 6025           // line between the page's two columns
#define IDC_ST_FUNC_LEFT 6026           // port page column headers
#define IDC_ST_FUNC_RIGHT 6027
#define IDC_ST_DETAIL_LEFT 6028
#define IDC_ST_DETAIL_RIGHT 6029
#define IDC_ST_PIN21 6027               // GPIO pin number labels, pins 21-31
#define IDC_CMB_FUNC0 1309              // pin functions, pins 0-20
#define IDC_BTN_DETAIL0 1518            // pin detail buttons, pins 0-20
#define IDC_CMB_USB_AIM 1309            // SFSUSB options
#define IDC_CMB_USB_ESEA 1310
#define IDC_CMB_USB_EPD 1311
#define IDC_CMB_USB_EPWR 1312
#define IDC_CMB_USB_VBUS 1313
#define IDC_CMB_SCL_EHD 6030            // SFSI2C0 options of the SCL and SDA lines
#define IDC_CMB_SCL_EFP 6031
#define IDC_CMB_SDA_EHD 6032
#define IDC_CMB_SDA_EFP 6033
#define IDC_CHK_SCL_EZI 6034
#define IDC_CHK_SCL_ZIF 6035
#define IDC_CHK_SDA_EZI 6036
#define IDC_CHK_SDA_ZIF 6037
#define IDC_CMB_RESISTOR 1838           // pin detail dialog
#define IDC_CMB_EHS 1839
#define IDC_CMB_EHD 1840
#define IDC_CHK_EZI 6036
#define IDC_CHK_ZIF 6037
#define IDC_CMB_DIR0 6038               // GPIO directions, pins 0-31
#define IDC_ST_DIR_LEFT 6070            // GPIO column headers
#define IDC_RAD_LEVEL0 6071             // GPIO initial levels, two radios per pin
#define IDC_ST_DIR_RIGHT 6135

// Core form (IDD_CORE_VIEW) and exception dialog (IDD_EXCEPTION_EDIT). The
// names of the described controls are the keys of their descriptors.
#define IDC_ED_PREEMP_BIT 1026          // pre-emption bits
#define IDC_SPIN_PREEMP_BIT 1027
#define IDC_LIST_EXCEPTION 1028         // exception handlers
#define IDC_CHK_SYSTICK 1029            // SysTick use
#define IDC_ED_INTNO 1030               // SysTick interrupt number; exception number in the dialog
#define IDC_ED_INTLVL 1031              // SysTick level
#define IDC_SPIN_INTLVL 1032
#define IDC_CHK_SLEEP 1034              // sleep mode when idle
#define IDC_ED_EXCEPTION_TYPE 1058
#define IDC_ED_EXCEPTION_HANDLER 1059

// UART form (IDD_UART_VIEW), Ethernet form (IDD_ETHER_VIEW) and
// dispatch-trace form (IDD_DSPLOG_VIEW). The UART and Ethernet forms show
// the interrupt number in IDC_ED_INTNO and edit the level in IDC_ED_INTLVL
// with IDC_SPIN_INTLVL, as the core form does.
#define IDC_CHK_USE 1033                // channel use (never shown on the Ethernet form)
#define IDC_ED_BUFSZ_TX 1034            // UART transmit buffer size
#define IDC_ED_TX_SEMID 1037            // UART transmit wait semaphore id (display)
#define IDC_ED_RX_SEMID 1038            // UART receive wait semaphore id (display)
#define IDC_ED_DEVID 1039               // UART device id
#define IDC_SPIN_BUFSZ_TX 1040
#define IDC_ED_BUFSZ_RX 1041            // UART receive buffer size
#define IDC_SPIN_BUFSZ_RX 1042
#define IDC_ED_XOFF_LVL 1043            // UART XOFF level
#define IDC_SPIN_XOFF_LVL 1044
#define IDC_ED_XON_LVL 1045             // UART XON level
#define IDC_SPIN_XON_LVL 1046
#define IDC_GRP_FORM 1053               // the form's group box (UART%d on the UART form)
#define IDC_CHK_FIFO 6073               // UART FIFO
#define IDC_CMB_RTRG 6075               // UART receive trigger level
#define IDC_ED_PHYID 6142               // Ethernet PHY address
#define IDC_SPIN_PHYID 6143
#define IDC_ED_TX_BUFFER 6144           // Ethernet transmit buffers
#define IDC_SPIN_TX_BUFFER 6145
#define IDC_ED_RX_BUFFER 6146           // Ethernet receive buffers
#define IDC_SPIN_RX_BUFFER 6147
#define IDC_CB_MII 6148                 // Ethernet MII mode
#define IDC_CB_PHY_MODE 6149            // Ethernet PHY mode
#define IDC_CB_FILTER_MODE 6150         // Ethernet filter mode
#define IDC_CB_CHECKSUM 6151            // Ethernet checksum offload
#define IDC_ED_LOG_INTNO 6161           // interrupt number of the trace timer (display)
#define IDC_CHK_LOG 6162                // dispatch-trace use
#define IDC_ED_LOG_CNT 6163             // trace buffer count
#define IDC_CB_LOG_TMR 6164             // trace timer
#define IDC_SPIN_LOG_CNT 6165
#define IDC_CB_LOG_MODE 6166            // trace mode
#define IDC_CHK_LOG_STA 6167            // trace on from the start of the OS
