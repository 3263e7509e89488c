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

// Clock form (IDD_CLOCK_VIEW) and its pages: clock input (IDD_CLOCK_INPUT),
// PLL (IDD_CLOCK_PLL), divider (IDD_CLOCK_DIVIDER), output clock
// (IDD_CLOCK_OUTPUT) and EMC clock (IDD_CLOCK_EMC). Each page has its own
// block; ids repeat between pages. Every spin follows its buddy edit.
#define IDC_ST_CLOCK_SHEET 6136         // placeholder the clock form's sheet is placed over
// clock input page
#define IDC_ST_IRC_FREQ 6000            // IRC frequency (upper bound of its range)
#define IDC_CHK_OSC_32K 1662
#define IDC_ST_OSC32K_FREQ 6001         // 32 kHz frequency (upper bound of its range)
#define IDC_CHK_OSC_EXT 1663            // crystal
#define IDC_EDIT_EXT 1506
#define IDC_SPIN_EXT 1507
#define IDC_CB_USE_OSC 1607             // crystal bypass
#define IDC_CHK_ENET_RX_CLK 1745
#define IDC_EDIT_ENET_RX_CLK 1508
#define IDC_SPIN_ENET_RX_CLK 1509
#define IDC_CHK_ENET_TX_CLK 1746
#define IDC_EDIT_ENET_TX_CLK 1510
#define IDC_SPIN_ENET_TX_CLK 1511
#define IDC_CHK_GP_CLKIN 1747
#define IDC_EDIT_GP_CLKIN 1512
#define IDC_SPIN_GP_CLKIN 1513
// PLL page
#define IDC_CHK_PLLCLKEN0 6140
#define IDC_CMB_PLLCLKSEL0 1751
#define IDC_EDIT_MSEL0 6137
#define IDC_SPIN_MSEL0 6138
#define IDC_ST_PLL0_OUT 6139            // PLL0 output frequency
#define IDC_CHK_PLLCLKEN1 6141
#define IDC_CMB_PLLCLKSEL1 1752
#define IDC_EDIT_NSEL1 1776
#define IDC_SPIN_NSEL1 1777
#define IDC_EDIT_MSEL1 6001
#define IDC_SPIN_MSEL1 1774
#define IDC_ST_PLL1_OUT 1775            // PLL1 output frequency
// divider page, rows IDIVA-IDIVE
#define IDC_CHK_IDIVA 1638
#define IDC_CHK_IDIVB 1606
#define IDC_CHK_IDIVC 1607
#define IDC_CHK_IDIVD 1608
#define IDC_CHK_IDIVE 1609
#define IDC_CMB_IDIVA_CLKSEL 1663
#define IDC_CMB_IDIVB_CLKSEL 1664
#define IDC_CMB_IDIVC_CLKSEL 1641
#define IDC_CMB_IDIVD_CLKSEL 1647
#define IDC_CMB_IDIVE_CLKSEL 1650
#define IDC_EDIT_IDIVA 1667
#define IDC_SPIN_IDIVA 1668
#define IDC_EDIT_IDIVB 1669
#define IDC_SPIN_IDIVB 1670
#define IDC_EDIT_IDIVC 1671
#define IDC_SPIN_IDIVC 1672
#define IDC_EDIT_IDIVD 1673
#define IDC_SPIN_IDIVD 1674
#define IDC_EDIT_IDIVE 1675
#define IDC_SPIN_IDIVE 1676
#define IDC_ST_IDIVA_FREQ 1625          // divider output frequencies
#define IDC_ST_IDIVB_FREQ 1628
#define IDC_ST_IDIVC_FREQ 1631
#define IDC_ST_IDIVD_FREQ 1634
#define IDC_ST_IDIVE_FREQ 1637
// output clock page: screen buttons and rows 0-7
#define IDC_BTN_PREV_SCREEN 6002
#define IDC_BTN_NEXT_SCREEN 6003
#define IDC_CMB_OUTCLK_SEL0 1663        // source combos
#define IDC_CMB_OUTCLK_SEL1 1664
#define IDC_CMB_OUTCLK_SEL2 1641
#define IDC_CMB_OUTCLK_SEL3 1647
#define IDC_CMB_OUTCLK_SEL4 1650
#define IDC_CMB_OUTCLK_SEL5 1653
#define IDC_CMB_OUTCLK_SEL6 1655
#define IDC_CMB_OUTCLK_SEL7 1666
#define IDC_CHK_OUTCLK_USE0 1639        // use checks
#define IDC_CHK_OUTCLK_USE1 1642
#define IDC_CHK_OUTCLK_USE2 1644
#define IDC_CHK_OUTCLK_USE3 1648
#define IDC_CHK_OUTCLK_USE4 1651
#define IDC_CHK_OUTCLK_USE5 1654
#define IDC_CHK_OUTCLK_USE6 1662
#define IDC_CHK_OUTCLK_USE7 1667
#define IDC_ST_OUTCLK_NAME0 1656        // base clock names
#define IDC_ST_OUTCLK_NAME1 1657
#define IDC_ST_OUTCLK_NAME2 1658
#define IDC_ST_OUTCLK_NAME3 1659
#define IDC_ST_OUTCLK_NAME4 1660
#define IDC_ST_OUTCLK_NAME5 1661
#define IDC_ST_OUTCLK_NAME6 1665
#define IDC_ST_OUTCLK_NAME7 1668
#define IDC_ST_OUTCLK_FREQ0 1646        // base clock frequencies
#define IDC_ST_OUTCLK_FREQ1 1627
#define IDC_ST_OUTCLK_FREQ2 1629
#define IDC_ST_OUTCLK_FREQ3 1630
#define IDC_ST_OUTCLK_FREQ4 1631
#define IDC_ST_OUTCLK_FREQ5 1632
#define IDC_ST_OUTCLK_FREQ6 1633
#define IDC_ST_OUTCLK_FREQ7 1634
#define IDC_ST_OUTCLK_UNIT0 1702        // "(Hz)" labels
#define IDC_ST_OUTCLK_UNIT1 1703
#define IDC_ST_OUTCLK_UNIT2 1704
#define IDC_ST_OUTCLK_UNIT3 1705
#define IDC_ST_OUTCLK_UNIT4 1706
#define IDC_ST_OUTCLK_UNIT5 1707
#define IDC_ST_OUTCLK_UNIT6 1709
#define IDC_ST_OUTCLK_UNIT7 1711
#define IDC_ST_OUTCLK_LINE0 1696        // row separators
#define IDC_ST_OUTCLK_LINE1 1697
#define IDC_ST_OUTCLK_LINE2 1698
#define IDC_ST_OUTCLK_LINE3 1699
#define IDC_ST_OUTCLK_LINE4 1700
#define IDC_ST_OUTCLK_LINE5 1701
#define IDC_ST_OUTCLK_LINE6 1708
#define IDC_ST_OUTCLK_LINE7 1710
// EMC clock page
#define IDC_CMB_EMCDIV 6168
