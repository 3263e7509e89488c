-- LPC18xx ディスパッチ履歴構成: タイムスタンプ用タイマとログバッファ
-- 出力: lpc18_dsplog_cfg.h, lpc18_dsplog_cfg.c
local here = debug.getinfo(1, 'S').source:match('^@(.*[\\/])') or ''
local gen = dofile((here:gsub('^%a:', ''):gsub('\\', '/')) .. 'lpc18_gen_common.lua')

-- TIMER0..3: ベースアドレスと IRQ 番号
local timers = {
  [0] = { base = 0x40084000, irq = 12 }, { base = 0x40085000, irq = 13 },
  { base = 0x400C3000, irq = 14 }, { base = 0x400C4000, irq = 15 },
}
local BASE_M3 = 4

local use = gen.flag('CFG_LPC18_DSPLOG_USE')
local startAtOsStart = gen.int('CFG_LPC18_DSPLOG_STA')
local timer = gen.int('CFG_LPC18_DSPLOG_TMR')
local mode = gen.int('CFG_LPC18_DSPLOG_MODE')
local count = gen.int('CFG_LPC18_DSPLOG_CNT')
local init = gen.text('CFG_LPC18_DSPLOG_INIT')
local t = timers[timer] or error('ディスパッチ履歴のタイマ番号が範囲外です: ' .. timer)
if use and count < 1 then
  error('ディスパッチ履歴のバッファ数は 1 以上にしてください')
end
local clock = gen.baseClock(BASE_M3).freq

local h = gen.open('.h', 'ディスパッチ履歴の構成')
h:line('#include <stdint.h>')
h:blank()
h:define('LPC18_DSPLOG_USE', use and 1 or 0)
h:define('LPC18_DSPLOG_START_AT_OS_START', startAtOsStart, 'OS 起動時に記録を始める')
h:define('LPC18_DSPLOG_TIMER', timer, 'TIMER' .. timer)
h:define('LPC18_DSPLOG_TIMER_BASE', gen.hex(t.base))
h:define('LPC18_DSPLOG_TIMER_IRQ', t.irq)
h:define('LPC18_DSPLOG_TIMER_CLOCK_HZ', clock .. 'u', 'BASE_M3_CLK')
h:define('LPC18_DSPLOG_MODE', mode, mode == 2 and '満杯で停止' or 'リングバッファ (古い記録から上書き)')
h:define('LPC18_DSPLOG_COUNT', count, '記録数')
h:define('LPC18_DSPLOG_INIT', init, '初期化関数')
h:blank()
h:line('typedef struct {')
h:line('    uint32_t time;   /* タイマのカウント値 */')
h:line('    uint32_t task;   /* ディスパッチ先のタスク ID */')
h:line('} lpc18_dsplog_entry_t;')
h:blank()
h:line('extern lpc18_dsplog_entry_t lpc18_dsplog_buffer[LPC18_DSPLOG_COUNT];')
h:line('extern void %s(void);', init)
h:close()

local c = gen.open('.c', 'ディスパッチ履歴のログバッファ')
c:line('#include "lpc18_dsplog_cfg.h"')
c:blank()
c:line('lpc18_dsplog_entry_t lpc18_dsplog_buffer[LPC18_DSPLOG_COUNT];')
c:close()
