-- LPC18xx クロック構成: CGU (クロック生成ユニット) のレジスタ設定値
-- 出力: lpc18_clock_cfg.h, lpc18_clock_cfg.c
local here = debug.getinfo(1, 'S').source:match('^@(.*[\\/])') or ''
local gen = dofile((here:gsub('^%a:', ''):gsub('\\', '/')) .. 'lpc18_gen_common.lua')

-- クロックソース (CLK_SEL の値) の名前
local sourceNames = {
  [0] = '32 kHz 発振器', [1] = 'IRC', [2] = 'ENET_RX_CLK', [3] = 'ENET_TX_CLK', [4] = 'GP_CLKIN',
  [6] = '水晶発振器', [7] = 'PLL0USB', [9] = 'PLL1',
  [12] = 'IDIVA', [13] = 'IDIVB', [14] = 'IDIVC', [15] = 'IDIVD', [16] = 'IDIVE',
}
local function sourceName(source)
  return sourceNames[source] or string.format('不明なソース %d', source)
end

-- ベースクロック: 番号 (CGU の BASE_*_CLK レジスタ 0x05C + 4 * 番号) と名前。LPC18xx にない番号は nil
local baseNames = {
  [0] = 'SAFE', [1] = 'USB0', [3] = 'USB1', [4] = 'M3', [5] = 'SPIFI', [7] = 'PHY_RX',
  [8] = 'PHY_TX', [9] = 'APB1', [10] = 'APB3', [11] = 'LCD', [13] = 'SDIO', [14] = 'SSP0',
  [15] = 'SSP1', [16] = 'UART0', [17] = 'UART1', [18] = 'UART2', [19] = 'UART3', [20] = 'OUT',
  [25] = 'APLL', [26] = 'CGU_OUT0', [27] = 'CGU_OUT1',
}

local AUTOBLOCK = bit.lshift(1, 11)
local function clkSel(source)
  return bit.lshift(source, 24)
end
local function powerDown(used)
  return used and 0 or 1
end

local h = gen.open('.h', 'クロック構成 (CGU)')
local c = gen.open('.c', 'クロック構成 (CGU) の設定表')
c:line('#include "lpc18_clock_cfg.h"')
c:blank()

-- 入力クロック
local use32k = gen.flag('CFG_LPC18_CLOCK_USE_32K')
local useExt = gen.flag('CFG_LPC18_CLOCK_USE_EXT')
local extClk = gen.u32(gen.int('CFG_LPC18_CLOCK_EXT_CLK'))
local extBypass = gen.int('CFG_LPC18_CLOCK_EXT_BYPASS')
local useEnetRx = gen.flag('CFG_LPC18_CLOCK_USE_ENET_RX')
local enetRx = gen.u32(gen.int('CFG_LPC18_CLOCK_ENET_RX_CLK'))
local useEnetTx = gen.flag('CFG_LPC18_CLOCK_USE_ENET_TX')
local enetTx = gen.u32(gen.int('CFG_LPC18_CLOCK_ENET_TX_CLK'))
local useGp = gen.flag('CFG_LPC18_CLOCK_USE_GP')
local gpClkIn = gen.u32(gen.int('CFG_LPC18_CLOCK_GP_CLKIN'))

h:line('/* 入力クロック */')
h:define('LPC18_CLOCK_IRC_HZ', '12000000u')
h:define('LPC18_CLOCK_USE_32K', use32k and 1 or 0, '32 kHz 発振器 (RTC)')
h:define('LPC18_CLOCK_USE_EXT', useExt and 1 or 0, '水晶発振器')
h:define('LPC18_CLOCK_EXT_BYPASS', extBypass)
h:define('LPC18_CLOCK_EXT_HZ', extClk .. 'u')
h:define('LPC18_CLOCK_USE_ENET_RX', useEnetRx and 1 or 0)
h:define('LPC18_CLOCK_ENET_RX_HZ', enetRx .. 'u')
h:define('LPC18_CLOCK_USE_ENET_TX', useEnetTx and 1 or 0)
h:define('LPC18_CLOCK_ENET_TX_HZ', enetTx .. 'u')
h:define('LPC18_CLOCK_USE_GP', useGp and 1 or 0)
h:define('LPC18_CLOCK_GP_CLKIN_HZ', gpClkIn .. 'u')
-- XTAL_OSC_CTRL: ENABLE (0 で発振), BYPASS, HF (15 MHz を超える水晶)
local xtal = bit.bor(powerDown(useExt), bit.lshift(extBypass ~= 0 and 1 or 0, 1),
                     extClk > 15000000 and bit.lshift(1, 2) or 0)
h:define('LPC18_CGU_XTAL_OSC_CTRL', gen.hex(xtal))
-- CREG0: EN32KHZ (bit 1)、PD32KHZ (bit 3)
h:define('LPC18_CREG0_32KHZ', gen.hex(use32k and 0x2 or 0x8))
h:blank()

-- 周波数は構成ツールが計算した値。停止している PLL やベースクロックにもソースからの周波数が
-- 入るので、停止は注記で示す。
local function stopped(used)
  return used and '' or ' (停止)'
end

-- PLL0USB: M 分周器と N/P 分周器の設定語はパラメータそのもの
local pll0En = gen.flag('CFG_LPC18_CLOCK_PLLCLKEN0')
local pll0Sel = gen.int('CFG_LPC18_CLOCK_PLLCLKSEL0')
local pll0M = gen.int('CFG_LPC18_CLOCK_PLLMSEL0')
local pll0Out = gen.u32(gen.int('CFG_LPC18_CLOCK_PLLFCLKOUT0'))
local pll0Mdiv = gen.int('CFG_LPC18_CLOCK_PLL0_MDIV')
local pll0Np = gen.int('CFG_LPC18_CLOCK_PLL0_NPDIV')
h:line('/* PLL0USB: %s から %u Hz%s */', sourceName(pll0Sel), pll0Out, stopped(pll0En))
h:define('LPC18_PLL0USB_ENABLE', pll0En and 1 or 0)
h:define('LPC18_PLL0USB_M', pll0M)
h:define('LPC18_PLL0USB_HZ', pll0Out .. 'u')
-- CTRL: PD, DIRECTI (bit 2), DIRECTO (bit 3), CLKEN (bit 4), AUTOBLOCK, CLK_SEL。
-- N 分周器と P 分周器を通さない直接入出力なので Fout = Fcco = 2 * M * Fin (構成ツールの計算と同じ)
h:define('LPC18_CGU_PLL0USB_CTRL', gen.hex(bit.bor(powerDown(pll0En), bit.lshift(1, 2), bit.lshift(1, 3), bit.lshift(1, 4),
                                                   AUTOBLOCK, clkSel(pll0Sel))))
h:define('LPC18_CGU_PLL0USB_MDIV', gen.hex(pll0Mdiv), 'MDEC | SELP << 17 | SELI << 22')
h:define('LPC18_CGU_PLL0USB_NP_DIV', gen.hex(pll0Np), 'PDEC | NDEC << 12')
h:blank()

-- PLL1: 出力は Fout = Fin / N * M (FBSEL = 1)。CCO は 156-320 MHz でなければならない。
-- 直接出力 (DIRECT) では CCO = Fout、ポスト分周器を通すと CCO = 2 * P * Fout (P = 1, 2, 4, 8)。
local pll1En = gen.flag('CFG_LPC18_CLOCK_PLLCLKEN1')
local pll1Sel = gen.int('CFG_LPC18_CLOCK_PLLCLKSEL1')
local pll1N = gen.int('CFG_LPC18_CLOCK_PLLNSEL1')
local pll1M = gen.int('CFG_LPC18_CLOCK_PLLMSEL1')
local pll1Out = gen.u32(gen.int('CFG_LPC18_CLOCK_PLLFCLKOUT1'))
if pll1N < 1 or pll1N > 4 or pll1M < 1 or pll1M > 256 then
  error(string.format('PLL1 の分周値 N=%d, M=%d が設定できる範囲を超えています', pll1N, pll1M))
end
local CCO_MIN, CCO_MAX = 156000000, 320000000
local pll1Direct, pll1Psel, pll1Cco = true, 0, pll1Out
if pll1Out < CCO_MIN or pll1Out > CCO_MAX then
  pll1Direct, pll1Psel = false, nil
  for psel = 0, 3 do
    local cco = pll1Out * 2 * bit.lshift(1, psel)
    if cco >= CCO_MIN and cco <= CCO_MAX then
      pll1Psel, pll1Cco = psel, cco
      break
    end
  end
  if not pll1Psel then
    if pll1En then
      error(string.format('PLL1 の出力 %u Hz では CCO を 156-320 MHz に収められません', pll1Out))
    end
    pll1Direct, pll1Psel, pll1Cco = true, 0, pll1Out   -- 停止している PLL1 の設定語
  end
end

-- CTRL: PD, FBSEL (bit 6), DIRECT (bit 7), PSEL (8-9), AUTOBLOCK, NSEL (12-13), MSEL (16-23), CLK_SEL
local function pll1Ctrl(fbsel, direct, psel, m)
  return bit.bor(powerDown(pll1En), fbsel and bit.lshift(1, 6) or 0, direct and bit.lshift(1, 7) or 0,
                 bit.lshift(psel, 8), AUTOBLOCK, bit.lshift(pll1N - 1, 12), bit.lshift(m - 1, 16), clkSel(pll1Sel))
end
local pll1Word = pll1Ctrl(true, pll1Direct, pll1Psel, pll1M)

-- コアクロック (BASE_M3_CLK) が PLL1 から直接、または PLL1 を分周する IDIV から来るか
local BASE_M3 = 4
local core = gen.baseClock(BASE_M3)
local coreFromPll1 = core.source == 9
if core.source >= 12 and core.source <= 16 then
  coreFromPll1 = gen.int('CFG_LPC18_CLOCK_IDIV_CLKSEL', core.source - 12) == 9
end

-- 110 MHz を超えるコアクロックへは、その半分で約 50 us 動かしてから上げる。
-- 途中の設定語は CCO を変えずに出力だけを半分にする (ポスト分周器 P、FBSEL = 0: Fout = Fcco / 2P) ので、
-- 最終の設定語に切り替えても PLL1 はロックしたまま。
local STEP_ABOVE = 110000000
local step = pll1En and coreFromPll1 and core.use and core.freq > STEP_ABOVE
local stepWord = 0
if step then
  if pll1Direct then
    stepWord = pll1Ctrl(false, false, 0, pll1M)
  else
    -- 最終の設定語も FBSEL = 0 (M を 2 倍、P = 1) にして、切り替えでは PSEL だけを変える
    if pll1Psel ~= 0 or pll1M * 2 > 256 then
      error(string.format('PLL1 (M=%d, %u Hz) ではコアクロックを段階的に上げられません', pll1M, pll1Out))
    end
    pll1Word = pll1Ctrl(false, false, 0, pll1M * 2)
    stepWord = pll1Ctrl(false, false, 1, pll1M * 2)
  end
end

h:line('/* PLL1: %s から %u Hz%s */', sourceName(pll1Sel), pll1Out, stopped(pll1En))
h:define('LPC18_PLL1_ENABLE', pll1En and 1 or 0)
h:define('LPC18_PLL1_N', pll1N)
h:define('LPC18_PLL1_M', pll1M)
h:define('LPC18_PLL1_HZ', pll1Out .. 'u')
h:define('LPC18_PLL1_CCO_HZ', pll1Cco .. 'u', pll1Direct and '直接出力' or string.format('P = %d', bit.lshift(1, pll1Psel)))
h:define('LPC18_CGU_PLL1_CTRL', gen.hex(pll1Word), bit.band(pll1Word, 0x40) == 0 and 'FBSEL = 0: MSEL = 2 * M' or nil)
h:blank()
h:line('/* コアクロックを上げる途中の段階: PLL1 の出力を半分にして動かす */')
h:define('LPC18_CLOCK_STEP', step and 1 or 0)
h:define('LPC18_CLOCK_STEP_M3_HZ', (step and math.floor(core.freq / 2) or 0) .. 'u', 'BASE_M3_CLK')
h:define('LPC18_CGU_PLL1_CTRL_STEP', gen.hex(stepWord))
h:blank()

-- フラッシュのアクセス時間 (FLASHCFGA/FLASHCFGB の FLASHTIM, ビット 12-15): BASE_M3_CLK で
-- FLASHTIM + 1 クロック。1 クロックあたり約 21.5 MHz まで、9 は最も遅い (どの周波数でも使える) 設定。
local flashLimits = { 21000000, 43000000, 64000000, 86000000, 107000000, 129000000, 150000000, 172000000, 193000000 }
local flashTim = 9
for i, limit in ipairs(flashLimits) do
  if core.freq <= limit then
    flashTim = i - 1
    break
  end
end
local hasFlash = gen.u32(gen.int('CFG_LPC18_FLASH_SIZE')) ~= 0
h:line('/* 内蔵フラッシュの待ちサイクル: コアクロックを上げる前に設定する */')
h:define('LPC18_CLOCK_HAS_FLASH', hasFlash and 1 or 0)
h:define('LPC18_CREG_FLASHTIM', flashTim, string.format('%d クロック (BASE_M3_CLK %u Hz)', flashTim + 1, core.freq))
h:blank()

-- 整数分周器 IDIVA..IDIVE: 分周値のビット幅は A が 2、B-D が 4、E が 8。
-- 分周器の出力周波数は問い合わせられないので、表にはソースと分周値だけを書く。
local idivCount = gen.int('CFG_LPC18_CLOCK_IDIV_CNT')
local idivBits = { [0] = 2, 4, 4, 4, 8 }
h:line('/* 整数分周器 */')
h:define('LPC18_IDIV_COUNT', idivCount)
c:line('/* 整数分周器 IDIVA..IDIVE の CTRL レジスタ値 */')
c:line('const uint32_t lpc18_idiv_ctrl[LPC18_IDIV_COUNT] = {')
for i = 0, idivCount - 1 do
  local use = gen.flag('CFG_LPC18_CLOCK_IDIV_USE', i)
  local source = gen.int('CFG_LPC18_CLOCK_IDIV_CLKSEL', i)
  local divider = gen.int('CFG_LPC18_CLOCK_IDIV', i)
  local limit = bit.lshift(1, idivBits[i] or 8)
  if use and (divider < 1 or divider > limit) then
    error(string.format('IDIV%s の分周値 %d は 1 から %d の範囲で設定してください', string.char(65 + i), divider, limit))
  end
  local word = bit.bor(powerDown(use), bit.lshift(math.max(divider - 1, 0), 2), AUTOBLOCK, clkSel(source))
  c:line('    %s,  /* IDIV%s: %s / %d%s */', gen.hex(word), string.char(65 + i), sourceName(source), divider,
         stopped(use))
end
c:line('};')
c:blank()

-- ベースクロック
local outCount = gen.int('CFG_LPC18_CLOCK_OUTCLK_CNT')
h:blank()
h:line('/* ベースクロックの周波数 */')
c:line('/* ベースクロックの設定表: CGU のレジスタオフセットと値 */')
c:line('const lpc18_base_clock_t lpc18_base_clocks[LPC18_BASE_CLOCK_COUNT] = {')
local baseCount = 0
for i = 0, outCount - 1 do
  local base = gen.baseClock(i)
  local name = baseNames[i]
  if name then
    baseCount = baseCount + 1
    h:define('LPC18_BASE_' .. name .. '_CLK_HZ', base.freq .. 'u', sourceName(base.source) .. stopped(base.use))
    local word = bit.bor(powerDown(base.use), AUTOBLOCK, clkSel(base.source))
    c:line('    { 0x%03X, %s },  /* BASE_%s_CLK */', 0x05C + 4 * i, gen.hex(word), name)
  end
end
c:line('};')
h:define('LPC18_BASE_CLOCK_COUNT', baseCount)
h:blank()

-- EMC クロック: BASE_M3_CLK の 1/1 または 1/2。CCU1 CLK_M3_EMCDIV_CFG の DIV (ビット 27-29) と
-- CREG6 EMC_CLK_SEL (ビット 16) は同じ分周を示さなければならない。
local emcDiv = gen.int('CFG_LPC18_CLOCK_EMCDIV')
if emcDiv ~= 1 and emcDiv ~= 2 then
  error('EMC クロックの分周値は 1 か 2 です: ' .. emcDiv)
end
h:define('LPC18_EMC_CLOCK_DIV', emcDiv)
h:define('LPC18_CCU1_EMCDIV_CFG_DIV', gen.hex(bit.lshift(emcDiv - 1, 27)), 'CLK_M3_EMCDIV_CFG.DIV')
h:define('LPC18_CREG6_EMC_CLK_SEL', gen.hex(emcDiv == 2 and bit.lshift(1, 16) or 0), 'CREG6.EMC_CLK_SEL')
h:blank()
h:line('#include <stdint.h>')
h:blank()
h:line('typedef struct {')
h:line('    uint16_t offset;  /* CGU (0x40050000) からのオフセット */')
h:line('    uint32_t value;')
h:line('} lpc18_base_clock_t;')
h:blank()
h:line('extern const uint32_t lpc18_idiv_ctrl[LPC18_IDIV_COUNT];')
h:line('extern const lpc18_base_clock_t lpc18_base_clocks[LPC18_BASE_CLOCK_COUNT];')
-- どちらかが書き出せなくても、もう一方は書き出す。失敗は最初の理由で報告する。
local hClosed, hError = pcall(function() h:close() end)
local cClosed, cError = pcall(function() c:close() end)
if not hClosed or not cClosed then
  error(hClosed and cError or hError, 0)
end
