# The sample project of the no_choice_* sets holds, for the combo boxes those
# sets leave without choice, values other than the "0" of an empty list's
# placeholder: the crystal bypass, the SCL Fast-mode Plus bit of the I2C pins
# (0x080C: SCL byte 0x0C), and the PHY mode and checksum offload of Ethernet0.
set(_project projects/sample.tqp)
orv_replace(${_project} [=[<CFG_LPC18_CLOCK_EXT_BYPASS>0<]=] [=[<CFG_LPC18_CLOCK_EXT_BYPASS>1<]=])
orv_replace(${_project} [=[<Pin name="SFSI2C0">0x00000808<]=] [=[<Pin name="SFSI2C0">0x0000080C<]=])
orv_replace(${_project} [=[<CFG_LPC18_ETHER_PHYMODE>0<]=] [=[<CFG_LPC18_ETHER_PHYMODE>3<]=])
orv_replace(${_project} [=[<CFG_LPC18_ETHER_CHECKSUM>0<]=] [=[<CFG_LPC18_ETHER_CHECKSUM>1<]=])
