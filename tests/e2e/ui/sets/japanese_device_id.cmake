# UART0's device id in Japanese, full-width digit included.
set(_cfg cfg/Tersa/LPC18)
orv_replace(${_cfg}/LPC18xx.wemel [=[<Parameter symbol="CFG_DEVID">DID_UART0</Parameter>]=]
            [=[<Parameter symbol="CFG_DEVID">デバイス０</Parameter>]=])
