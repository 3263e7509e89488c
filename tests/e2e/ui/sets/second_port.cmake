# LPC1850 takes a port file of its own: P0 with three pins whose function
# lists differ from the other chips' (other items, other order), and GPIO
# directions listed output first.
set(_cfg cfg/Tersa/LPC18)
orv_replace(${_cfg}/LPC18xx.wemel [=[
          <file>$(ORV_ROOT)\board\lpc1850_evb\board.h</file>
        </CopyFiles>
      </target>
      <port>LPC18xx_Port.wemel</port>]=] [=[
          <file>$(ORV_ROOT)\board\lpc1850_evb\board.h</file>
        </CopyFiles>
      </target>
      <port>LPC1850_Port.wemel</port>]=])
orv_copy(${_cfg}/LPC18xx_Port.wemel ${_cfg}/LPC1850_Port.wemel)
orv_replace(${_cfg}/LPC1850_Port.wemel [=[
        <ComboBox name="IDC_CMB_FUNC0" selectedindex="0">
          <Item text="0: GPIO0[0]" data="0"/>
          <Item text="1: SSP1_MISO" data="1"/>
          <Item text="2: ENET_RXD1" data="2"/>
          <Item text="3: SGPIO0" data="3"/>
          <Item text="6: I2S0_TX_WS" data="6"/>
          <Item text="7: I2S1_TX_WS" data="7"/>
        </ComboBox>
      </Pin>
      <Pin symbol="CFG_P_1" alias="P0_1" offset="0x004" type="NORMAL">
        <ComboBox name="IDC_CMB_FUNC1" selectedindex="0">
          <Item text="0: GPIO0[1]" data="0"/>
          <Item text="1: SSP1_MOSI" data="1"/>
          <Item text="2: ENET_COL" data="2"/>
          <Item text="3: SGPIO1" data="3"/>
          <Item text="6: ENET_TX_EN" data="6"/>
          <Item text="7: I2S1_TX_SDA" data="7"/>
        </ComboBox>
      </Pin>
    </SFS>]=] [=[
        <ComboBox name="IDC_CMB_FUNC0" selectedindex="0">
          <Item text="0: GPIO0[0]" data="0"/>
          <Item text="1: SSP1_MISO" data="1"/>
          <Item text="4: ENET_RXD1" data="4"/>
        </ComboBox>
      </Pin>
      <Pin symbol="CFG_P_1" alias="P0_1" offset="0x004" type="NORMAL">
        <ComboBox name="IDC_CMB_FUNC1" selectedindex="0">
          <Item text="5: SSP1_MOSI" data="5"/>
          <Item text="0: GPIO0[1]" data="0"/>
        </ComboBox>
      </Pin>
      <Pin symbol="CFG_P_2" alias="P0_2" offset="0x008" type="NORMAL">
        <ComboBox name="IDC_CMB_FUNC2" selectedindex="0">
          <Item text="0: GPIO0[2]" data="0"/>
          <Item text="1: CTOUT_0" data="1"/>
        </ComboBox>
      </Pin>
    </SFS>]=])
orv_replace(${_cfg}/LPC1850_Port.wemel [=[
          <Item text="入力" data="0"/>
          <Item text="出力" data="1"/>]=] [=[
          <Item text="出力" data="1"/>
          <Item text="入力" data="0"/>]=])
