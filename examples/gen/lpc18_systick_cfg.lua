-- LPC18xx SysTick 構成: カーネルのタイマ割込み
-- 出力: lpc18_systick_cfg.h
local here = debug.getinfo(1, 'S').source:match('^@(.*[\\/])') or ''
local gen = dofile((here:gsub('^%a:', ''):gsub('\\', '/')) .. 'lpc18_gen_common.lua')

local TICK_HZ = 1000        -- タイムティック 1 ms
local BASE_M3 = 4           -- ベースクロック番号: BASE_M3_CLK (コアクロック)

local use = gen.flag('CFG_SYSTICK_USE')
local level = gen.int('CFG_SYSTICK_INTLVL')
local intNo = gen.int('CFG_SYSTICK_INTNO')
local isr = gen.text('CFG_SYSTICK_ISR')
local exinf = gen.text('CFG_SYSTICK_EXINF')
local init = gen.text('CFG_SYSTICK_INIT')
local m3 = gen.baseClock(BASE_M3)
local coreClock = m3.freq
if use and (not m3.use or coreClock == 0) then
  error('BASE_M3_CLK が停止しているため SysTick を使えません')
end
local reload = math.floor(coreClock / TICK_HZ) - 1
if use and (reload < 1 or reload > 0xFFFFFF) then
  error(string.format('SysTick のリロード値 %d が 24 ビットの範囲外です', reload))
end

local h = gen.open('.h', 'SysTick の構成')
h:define('LPC18_SYSTICK_USE', use and 1 or 0)
h:define('LPC18_SYSTICK_INTNO', intNo, '例外番号')
h:define('LPC18_SYSTICK_INTLVL', level, '割込みレベル')
h:define('LPC18_SYSTICK_ISR', isr)
h:define('LPC18_SYSTICK_EXINF', exinf, '拡張情報')
h:define('LPC18_SYSTICK_INIT', init, '初期化関数')
h:define('LPC18_SYSTICK_TICK_HZ', TICK_HZ)
h:define('LPC18_SYSTICK_CLOCK_HZ', coreClock .. 'u', 'BASE_M3_CLK')
h:define('LPC18_SYSTICK_RVR', gen.hex(math.max(reload, 0)), 'SYST_RVR')
-- SYST_CSR: CLKSOURCE (コアクロック)、TICKINT、ENABLE
h:define('LPC18_SYSTICK_CSR', gen.hex(use and 0x7 or 0x0), 'SYST_CSR')
-- SHPR3 の PRI_15 (ビット 24-31)
h:define('LPC18_SYSTICK_SHPR3', gen.hex(bit.lshift(bit.band(level, 0xFF), 24)), 'SHPR3.PRI_15')
h:blank()
h:line('extern void %s(void);', isr)
h:line('extern void %s(void);', init)
h:close()
