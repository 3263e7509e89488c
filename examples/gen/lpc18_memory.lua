-- LPC18xx メモリ配置: 内蔵フラッシュと SRAM のリンカ定義
-- 出力: lpc18_memory.h, lpc18_memory.ld
local here = debug.getinfo(1, 'S').source:match('^@(.*[\\/])') or ''
local gen = dofile((here:gsub('^%a:', ''):gsub('\\', '/')) .. 'lpc18_gen_common.lua')

-- チップ固有名と共通名は同じ値を答える
local function region(lpc18Name, commonName)
  local value = gen.int(lpc18Name)
  local common = gen.int(commonName)
  if value ~= common then
    error(string.format('%s と %s の値が一致しません', lpc18Name, commonName))
  end
  return gen.u32(value)
end

local flashLoc = region('CFG_LPC18_FLASH_LOC', 'CFG_FLASH_LOC')
local flashSize = region('CFG_LPC18_FLASH_SIZE', 'CFG_FLASH_SIZE')
local sramLoc = region('CFG_LPC18_SRAM_LOC', 'CFG_SRAM_LOC')
local sramSize = region('CFG_LPC18_SRAM_SIZE', 'CFG_SRAM_SIZE')
if sramSize == 0 then
  error('SRAM の大きさが 0 です')
end

local h = gen.open('.h', '内蔵メモリの配置')
h:define('LPC18_FLASH_LOC', gen.hex(flashLoc))
h:define('LPC18_FLASH_SIZE', gen.hex(flashSize), flashSize == 0 and 'フラッシュなし: 外部メモリから起動' or nil)
h:define('LPC18_SRAM_LOC', gen.hex(sramLoc))
h:define('LPC18_SRAM_SIZE', gen.hex(sramSize))
h:define('LPC18_SRAM_END', gen.hex(sramLoc + sramSize), 'スタックの初期値')
h:close()

local ld = gen.open('.ld', 'リンカのメモリ定義')
ld:line('MEMORY')
ld:line('{')
if flashSize > 0 then
  ld:line('  FLASH (rx)  : ORIGIN = %s, LENGTH = %s', gen.hex(flashLoc), gen.hex(flashSize))
else
  ld:line('  /* 内蔵フラッシュなし: コードは SPIFI などの外部メモリに置く */')
end
ld:line('  SRAM  (rwx) : ORIGIN = %s, LENGTH = %s', gen.hex(sramLoc), gen.hex(sramSize))
ld:line('}')
ld:blank()
ld:line('__sram_start = %s;', gen.hex(sramLoc))
ld:line('__sram_end = %s;', gen.hex(sramLoc + sramSize))
ld:close()
