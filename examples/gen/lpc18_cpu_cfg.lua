-- LPC18xx CPU 構成: コア、割込み優先度、例外ハンドラ表
-- 出力: lpc18_cpu_cfg.h, lpc18_cpu_cfg.c
local here = debug.getinfo(1, 'S').source:match('^@(.*[\\/])') or ''
local gen = dofile((here:gsub('^%a:', ''):gsub('\\', '/')) .. 'lpc18_gen_common.lua')

local cpuid = gen.int('CFG_CPUID')
if cpuid ~= 1800 then
  error('CPU ID が LPC18xx (1800) ではありません: ' .. cpuid)
end
local target = gen.text('CFG_CPU_TARGET')
local core = gen.text('CFG_CPU_CORE')
local coreDir = gen.text('CFG_CPU_CORE_DIR')
local coreCount = gen.int('CFG_CPU_CORE_COUNT')
local coreId = gen.int('CFG_CPU_COREID')
local mpu = gen.int('CFG_PERIPH_MPU')
local fpu = gen.int('CFG_PERIPH_FPU')
local preemption = gen.int('CFG_PREEMPTION')
local priorityBits = gen.int('CFG_PREEMPTION_MAX')
local sleepMode = gen.int('CFG_SLEEP_MODE')
local intNoMax = gen.int('CFG_INTNOMAX')
local systickUse = gen.flag('CFG_SYSTICK_USE')
local systickIsr = gen.opttext('CFG_SYSTICK_ISR', 0, '')

if preemption < 1 or preemption > priorityBits then
  error(string.format('プリエンプションのビット数 %d が実装ビット数 %d の範囲外です', preemption, priorityBits))
end
if intNoMax < 15 then
  error('最大割込み番号が小さすぎます: ' .. intNoMax)
end

-- 例外の一覧: 番号 -> { 名前, 既定ハンドラ }
local exceptions = {}
for i = 0, gen.int('CFG_EXCEPTION_COUNT') - 1 do
  local no = gen.int('CFG_EXCEPTION_INTNO', i)
  local hdr = gen.opttext('CFG_EXCEPTION_HDR', i, '')
  local defaultHdr = gen.opttext('CFG_EXCEPTION_DEFHDR', i, '')
  exceptions[no] = { hdr = hdr ~= '' and hdr or defaultHdr, user = hdr ~= '' }
end

local systemNames = {
  [1] = 'Reset', [2] = 'NMI', [3] = 'HardFault', [4] = 'MemManage', [5] = 'BusFault',
  [6] = 'UsageFault', [11] = 'SVCall', [12] = 'DebugMon', [14] = 'PendSV', [15] = 'SysTick',
}
local reserved = { [7] = true, [8] = true, [9] = true, [10] = true, [13] = true }

-- カーネルが持つハンドラ: SVCall と PendSV (ディスパッチ)、カーネルの割込みサービスルーチンの入口。
-- 有効にしたドライバの割込みサービスルーチン (カーネルオブジェクト) は、カーネルの構成が
-- 例外番号ごとに作る入口 kernel_isr_entry_<例外番号> から呼ばれる。
local kernelHandlers = { [11] = 'kernel_svc_handler', [14] = 'kernel_pendsv_handler' }
local kernelIsrs = {}
local function kernelIsr(no, owner)
  if no == 0 then
    return   -- 割込み番号のない記述: そのドライバのスクリプトが報告する
  end
  if no < 16 or no > intNoMax then
    error(string.format('%s の例外番号 %d が割込みの範囲 (16-%d) にありません', owner, no, intNoMax))
  end
  kernelIsrs[no] = owner
end
for i = 0, gen.int('CFG_LPC18_UART_COUNT') - 1 do
  if gen.flag('CFG_LPC18_UART_USE', i) then
    kernelIsr(gen.int('CFG_LPC18_UART_IRQ', i), 'UART' .. i)
  end
end
local ENET_INTNO = 16 + 5
for i = 0, gen.int('CFG_PERIPH_ETHER') - 1 do
  if gen.flag('CFG_PERIPH_ETHER_USE', i) then
    kernelIsr(ENET_INTNO, gen.text('CFG_PERIPH_ETHER_NAME', i))
  end
end

-- 表の大きさ以上の 2 のべき乗 (VTOR に置く表の境界、最小 128 バイト)
local tableAlign = 128
while tableAlign < (intNoMax + 1) * 4 do
  tableAlign = tableAlign * 2
end

-- 例外番号ごとのハンドラ名 (予約番号は nil)
local function handlerOf(no)
  if no == 7 then
    return nil, '予約 (ブート ROM のチェックサム): この表では読まれない'
  end
  if reserved[no] then
    return nil, '予約'
  end
  if no == 15 and systickUse and systickIsr ~= '' then
    return systickIsr, 'SysTick (カーネルのタイマ割込み)'
  end
  local entry = exceptions[no]
  if entry and entry.hdr ~= '' then
    return entry.hdr, entry.user and 'ユーザー定義ハンドラ' or '既定ハンドラ'
  end
  if no == 1 then
    return 'lpc18_reset_handler', 'リセット'
  end
  if kernelHandlers[no] then
    return kernelHandlers[no], 'カーネル'
  end
  if kernelIsrs[no] then
    return string.format('kernel_isr_entry_%d', no), string.format('IRQ%d: %s (カーネルの入口)', no - 16, kernelIsrs[no])
  end
  return 'lpc18_default_handler', no >= 16 and string.format('IRQ%d', no - 16) or '未登録'
end

local h = gen.open('.h', 'CPU コアと割込み優先度の構成')
h:define('LPC18_CPUID', cpuid)
h:define('LPC18_CPU_TARGET', gen.cstring(target == '-' and '' or target), 'ターゲットボード')
h:define('LPC18_CPU_CORE', gen.cstring(core))
h:define('LPC18_CPU_CORE_DIR', gen.cstring(coreDir))
h:define('LPC18_CPU_CORE_COUNT', coreCount)
h:define('LPC18_CPU_COREID', coreId)
h:define('LPC18_HAS_MPU', mpu)
h:define('LPC18_HAS_FPU', fpu)
h:blank()
h:line('/* NVIC: 実装された優先度ビット数とプリエンプション (グループ優先度) のビット数 */')
h:define('LPC18_NVIC_PRIO_BITS', priorityBits)
h:define('LPC18_NVIC_PREEMPTION_BITS', preemption)
h:define('LPC18_NVIC_PRIGROUP', 7 - preemption, 'AIRCR.PRIGROUP')
h:define('LPC18_SCB_AIRCR_VALUE', gen.hex(bit.bor(0x05FA0000, bit.lshift(7 - preemption, 8))),
         'VECTKEY | PRIGROUP')
h:blank()
h:define('LPC18_SLEEP_MODE', sleepMode, 'アイドル時にスリープする')
h:define('LPC18_INTNO_MAX', intNoMax, '最大例外番号')
h:blank()
h:line('typedef void (*lpc18_handler_t)(void);')
h:blank()
h:line('/*')
h:line(' * 例外番号で引く例外ハンドラ表。内蔵フラッシュ先頭に置くベクタ表ではない: 初期スタックポインタ (0) と')
h:line(' * ブート ROM のチェックサム (7) はスタートアップのベクタ表が持ち、この表の 0 と 7 は読まれない。')
h:line(' * lpc18_vector_init がこの表を VTOR に設定する。')
h:line(' */')
h:define('LPC18_VECTOR_ALIGN', tableAlign, 'VTOR に置く表の境界 (バイト)')
h:line('extern const lpc18_handler_t lpc18_exception_table[LPC18_INTNO_MAX + 1];')
h:close()

local c = gen.open('.c', '例外ハンドラ表')
c:line('#include "lpc18_cpu_cfg.h"')
c:blank()
local declared, names = {}, {}
for no = 1, intNoMax do
  local name = handlerOf(no)
  if name and not declared[name] then
    declared[name] = true
    names[#names + 1] = name
  end
end
table.sort(names)
for _, name in ipairs(names) do
  c:line('extern void %s(void);', name)
end
c:blank()
c:line('/* VTOR に置く表 (内蔵フラッシュ先頭のベクタ表ではない) */')
c:line('const lpc18_handler_t lpc18_exception_table[LPC18_INTNO_MAX + 1]')
c:line('    __attribute__((aligned(LPC18_VECTOR_ALIGN))) = {')
c:line('    /* %3d */ %-34s /* %s */', 0, '0,', '初期スタックポインタ: この表では読まれない')
for no = 1, intNoMax do
  local name, note = handlerOf(no)
  local label = systemNames[no] and (systemNames[no] .. ': ' .. note) or note
  c:line('    /* %3d */ %-34s /* %s */', no, (name or '0') .. ',', label)
end
c:line('};')
c:close()
