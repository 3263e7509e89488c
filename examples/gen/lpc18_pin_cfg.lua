-- LPC18xx 端子構成: SCU の端子機能表と GPIO の入出力方向・初期出力レベル
-- 出力: lpc18_pin_cfg.h, lpc18_pin_cfg.c
local here = debug.getinfo(1, 'S').source:match('^@(.*[\\/])') or ''
local gen = dofile((here:gsub('^%a:', ''):gsub('\\', '/')) .. 'lpc18_gen_common.lua')

-- 端子の設定語 (SFSP/SFSCLK) を読める形に: MODE、プルアップ・プルダウン、スルーレート、入力バッファ、フィルタ
local function describePin(word)
  local parts = { 'FUNC' .. bit.band(word, 7) }
  -- EPD (bit 3) とプルアップ無効 EPUN (bit 4)
  local pull = bit.band(bit.rshift(word, 3), 3)
  parts[#parts + 1] = ({ [0] = 'プルアップ', 'プルアップ+プルダウン (リピータ)', 'プルアップ/ダウンなし', 'プルダウン' })[pull]
  if bit.band(word, 0x20) ~= 0 then parts[#parts + 1] = '高速' end
  if bit.band(word, 0x40) ~= 0 then parts[#parts + 1] = '入力バッファ有効' end
  if bit.band(word, 0x80) ~= 0 then parts[#parts + 1] = 'グリッチフィルタ無効' end
  local drive = bit.band(bit.rshift(word, 8), 3)
  if drive ~= 0 then parts[#parts + 1] = '駆動能力' .. drive end
  return table.concat(parts, ', ')
end

local entries = {}
local function add(offset, word, label)
  entries[#entries + 1] = { offset = offset, word = gen.u32(word), label = label }
end

-- ポート端子 P0..PF
local portCount = gen.int('CFG_LPC18_IO_DIGI_PORT_CNT')
for port = 0, portCount - 1 do
  local pins = gen.int('CFG_LPC18_IO_DIGI_PIN_CNT', port)
  for pin = 0, pins - 1 do
    local index = port * 256 + pin
    local offset = gen.int('CFG_LPC18_IO_DIGI_PIN_OFFSET', index)
    local word = gen.int('CFG_LPC18_IO_DIGI_PIN_SFS', index)
    add(offset, word, string.format('P%X_%d: %s', port, pin, describePin(word)))
  end
end

-- CLK0..CLK3
local clkCount = gen.int('CFG_LPC18_IO_CLK_PIN_CNT')
for pin = 0, clkCount - 1 do
  local word = gen.int('CFG_LPC18_IO_CLK_PIN_SFS', pin)
  add(gen.int('CFG_LPC18_IO_CLK_PIN_OFFSET', pin), word, string.format('CLK%d: %s', pin, describePin(word)))
end

-- USB1 端子 (SFSUSB) と I2C0 端子 (SFSI2C0)
local usb = gen.int('CFG_LPC18_IO_USB_PIN_SFS')
local usbOffset = gen.int('CFG_LPC18_IO_USB_PIN_OFFSET')
if usbOffset ~= 0 then
  add(usbOffset, usb, 'SFSUSB: USB1_DP/USB1_DM')
end
local i2c = gen.int('CFG_LPC18_IO_I2C_PIN_SFS')
local i2cOffset = gen.int('CFG_LPC18_IO_I2C_PIN_OFFSET')
if i2cOffset ~= 0 then
  add(i2cOffset, i2c, 'SFSI2C0: I2C0_SCL/I2C0_SDA')
end

-- GPIO ポート 0..7
local gpioCount = gen.int('CFG_LPC18_GPIO_CNT')

local h = gen.open('.h', '端子機能 (SCU) と GPIO の構成')
h:line('#include <stdint.h>')
h:blank()
h:define('LPC18_SCU_BASE', '0x40086000u')
h:define('LPC18_PIN_CFG_COUNT', #entries, '端子機能表の項目数')
h:define('LPC18_GPIO_PORT_COUNT', gpioCount)
h:define('LPC18_SFSUSB_VALUE', gen.hex(usb, 2))
h:define('LPC18_SFSI2C0_VALUE', gen.hex(i2c, 4))
h:blank()
h:line('typedef struct {')
h:line('    uint16_t offset;  /* SCU からのオフセット */')
h:line('    uint32_t value;   /* SFS レジスタの値 */')
h:line('} lpc18_pin_cfg_t;')
h:blank()
h:line('typedef struct {')
h:line('    uint32_t dir;     /* ビット n = 1: 端子 n は出力 */')
h:line('    uint32_t data;    /* 出力端子の初期レベル */')
h:line('} lpc18_gpio_cfg_t;')
h:blank()
h:line('extern const lpc18_pin_cfg_t lpc18_pin_cfg[LPC18_PIN_CFG_COUNT];')
h:line('extern const lpc18_gpio_cfg_t lpc18_gpio_cfg[LPC18_GPIO_PORT_COUNT];')
h:close()

local c = gen.open('.c', '端子機能表')
c:line('#include "lpc18_pin_cfg.h"')
c:blank()
c:line('/* 端子機能表: 起動時に SCU へ書き込む値 */')
c:line('const lpc18_pin_cfg_t lpc18_pin_cfg[LPC18_PIN_CFG_COUNT] = {')
for _, entry in ipairs(entries) do
  c:line('    { 0x%03X, %s },  /* %s */', entry.offset, gen.hex(entry.word), entry.label)
end
c:line('};')
c:blank()
c:line('/* GPIO の入出力方向と初期出力レベル */')
c:line('const lpc18_gpio_cfg_t lpc18_gpio_cfg[LPC18_GPIO_PORT_COUNT] = {')
for port = 0, gpioCount - 1 do
  local dir = gen.int('CFG_LPC18_GPIO_DIR', port)
  local data = gen.int('CFG_LPC18_GPIO_DATA', port)
  c:line('    { %s, %s },  /* GPIO%d */', gen.hex(dir), gen.hex(data), port)
end
c:line('};')
c:close()
