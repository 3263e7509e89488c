-- LPC18xx Ethernet 構成: 使用するチャネルの PHY、バッファ数、ドライバの操作関数表
-- 出力: lpc18_ether_cfg.h, lpc18_ether_cfg.c
-- 使用するチャネルごとに一度ずつ呼ばれるので、毎回すべての使用チャネルを書き出す。
local here = debug.getinfo(1, 'S').source:match('^@(.*[\\/])') or ''
local gen = dofile((here:gsub('^%a:', ''):gsub('\\', '/')) .. 'lpc18_gen_common.lua')

local ENET_BASE = 0x40010000
local ENET_IRQ = 5

local count = gen.int('CFG_PERIPH_ETHER')
local vlan = gen.int('CFG_PERIPH_ETHER_VLAN')
local snmp = gen.int('CFG_PERIPH_ETHER_SNMP_USE')

local channels = {}
for i = 0, count - 1 do
  local use = gen.flag('CFG_PERIPH_ETHER_USE', i)
  if use ~= gen.flag('CFG_LPC18_ETHER_USE', i) then
    error(string.format('Ethernet%d の使用フラグが一致しません', i))
  end
  if use then
    local ch = {
      index = i,
      name = gen.text('CFG_PERIPH_ETHER_NAME', i),
      level = gen.int('CFG_LPC18_ETHER_INTLVL', i),
      phyId = gen.int('CFG_LPC18_ETHER_PHYID', i),
      mii = gen.int('CFG_LPC18_ETHER_MII', i),
      phyMode = gen.int('CFG_LPC18_ETHER_PHYMODE', i),
      filterMode = gen.int('CFG_LPC18_ETHER_FILTERMODE', i),
      checksum = gen.int('CFG_LPC18_ETHER_CHECKSUM', i),
      txBuffers = gen.int('CFG_LPC18_ETHER_TXBUFFER', i),
      rxBuffers = gen.int('CFG_LPC18_ETHER_RXBUFFER', i),
      ops = {},
    }
    if gen.int('CFG_PERIPH_ETHER_RXBUFFER', i) ~= ch.rxBuffers then
      error(string.format('%s の受信バッファ数が一致しません', ch.name))
    end
    if ch.txBuffers < 1 or ch.rxBuffers < 1 then
      error(string.format('%s の送受信バッファ数は 1 以上にしてください', ch.name))
    end
    for op = 0, gen.int('CFG_PERIPH_ETHER_OPS_COUNT', i) - 1 do
      ch.ops[#ch.ops + 1] = gen.text('CFG_PERIPH_ETHER_OPS_FUNC', i * 65536 + op)
    end
    channels[#channels + 1] = ch
  end
end

-- PHY モード: 記述の選択肢の値
local phyModes = { [0] = '自動ネゴシエーション', '100 Mbps 全二重', '100 Mbps 半二重', '10 Mbps 全二重', '10 Mbps 半二重' }

-- MII 管理インタフェース: MDC はレジスタのクロック (BASE_M3_CLK) を分周して 2.5 MHz 以下にする。
-- MAC_MII_ADDR の CR (ビット 2-5) はクロックの範囲で分周比を選ぶ。
local BASE_M3 = 4
local csrClock = gen.baseClock(BASE_M3).freq
local mdcRanges = {
  { upto = 35000000, cr = 2, div = 16 }, { upto = 60000000, cr = 3, div = 26 },
  { upto = 100000000, cr = 0, div = 42 }, { upto = 150000000, cr = 1, div = 62 },
  { upto = 250000000, cr = 4, div = 102 }, { upto = 300000000, cr = 5, div = 124 },
}
local mdc
for _, range in ipairs(mdcRanges) do
  if csrClock <= range.upto then
    mdc = range
    break
  end
end
if not mdc then
  error(string.format('BASE_M3_CLK %u Hz に合う MDC の分周がありません (300 MHz まで)', csrClock))
end

local h = gen.open('.h', 'Ethernet ドライバの構成')
h:line('#include <stdint.h>')
h:blank()
h:define('LPC18_ETHER_COUNT', count, 'チップの Ethernet チャネル数')
h:define('LPC18_ETHER_USED_COUNT', #channels)
h:define('LPC18_ETHER_VLAN', vlan, 'VLAN タグ対応')
h:define('LPC18_ETHER_SNMP_USE', snmp)
h:define('LPC18_ENET_BASE', gen.hex(ENET_BASE))
h:define('LPC18_ENET_IRQ', ENET_IRQ)
h:define('LPC18_ENET_CSR_CLOCK_HZ', csrClock .. 'u', 'BASE_M3_CLK')
h:define('LPC18_ENET_MII_CR', mdc.cr, string.format('MDC = クロック / %d (%u Hz)', mdc.div, math.floor(csrClock / mdc.div)))
for _, ch in ipairs(channels) do
  local p = string.format('LPC18_ETHER%d_', ch.index)
  h:blank()
  h:line('/* %s */', ch.name)
  h:define(p .. 'INTLVL', ch.level, '割込みレベル')
  h:define(p .. 'PHYID', ch.phyId, 'PHY アドレス')
  h:define(p .. 'MII', ch.mii, ch.mii == 0 and 'MII' or 'RMII')
  h:define(p .. 'CREG6_ETHMODE', ch.mii == 0 and 0 or 4, 'CREG6 ETHMODE')
  h:define(p .. 'PHYMODE', ch.phyMode, phyModes[ch.phyMode] or '不明')
  h:define(p .. 'FILTERMODE', ch.filterMode, '受信フィルタ')
  h:define(p .. 'CHECKSUM', ch.checksum, 'チェックサムのハードウェア計算')
  h:define(p .. 'TXBUFFER', ch.txBuffers, '送信ディスクリプタ数')
  h:define(p .. 'RXBUFFER', ch.rxBuffers, '受信ディスクリプタ数')
end
h:blank()
h:line('typedef struct {')
h:line('    const char *name;')
h:line('    int (*const *ops)(void);  /* ドライバの操作関数表 */')
h:line('    uint8_t ops_count;')
h:line('    uint8_t tx_count;')
h:line('    uint8_t rx_count;')
h:line('} lpc18_ether_cfg_t;')
h:blank()
h:line('extern const lpc18_ether_cfg_t lpc18_ether_cfg[LPC18_ETHER_USED_COUNT];')
h:close()

local c = gen.open('.c', 'Ethernet ドライバの操作関数表とディスクリプタ')
c:line('#include "lpc18_ether_cfg.h"')
c:blank()
for _, ch in ipairs(channels) do
  for _, op in ipairs(ch.ops) do
    c:line('extern int %s(void);', op)
  end
  c:blank()
  c:line('static int (*const lpc18_ether%d_ops[%d])(void) = {', ch.index, math.max(#ch.ops, 1))
  for _, op in ipairs(ch.ops) do
    c:line('    %s,', op)
  end
  if #ch.ops == 0 then
    c:line('    0,')
  end
  c:line('};')
  c:line('/* 送受信ディスクリプタ (DMA が読むため 4 バイト境界に置く) */')
  c:line('uint32_t lpc18_ether%d_tx_desc[%d][4] __attribute__((aligned(4)));', ch.index, ch.txBuffers)
  c:line('uint32_t lpc18_ether%d_rx_desc[%d][4] __attribute__((aligned(4)));', ch.index, ch.rxBuffers)
  c:blank()
end
c:line('const lpc18_ether_cfg_t lpc18_ether_cfg[LPC18_ETHER_USED_COUNT] = {')
for _, ch in ipairs(channels) do
  c:line('    { %s, lpc18_ether%d_ops, %d, %d, %d },', gen.cstring(ch.name), ch.index, #ch.ops, ch.txBuffers,
         ch.rxBuffers)
end
c:line('};')
c:close()
