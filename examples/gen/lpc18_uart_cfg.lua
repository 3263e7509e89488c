-- LPC18xx UART 構成: 使用するチャネルの割込み、送受信バッファ、フロー制御、セマフォ
-- 出力: lpc18_uart_cfg.h, lpc18_uart_cfg.c
local here = debug.getinfo(1, 'S').source:match('^@(.*[\\/])') or ''
local gen = dofile((here:gsub('^%a:', ''):gsub('\\', '/')) .. 'lpc18_gen_common.lua')

-- チャネルごとのレジスタのベースアドレスとベースクロック番号 (BASE_UARTn_CLK)
local bases = { [0] = 0x40081000, 0x40082000, 0x400C1000, 0x400C2000 }
local BASE_UART0 = 16

local count = gen.int('CFG_LPC18_UART_COUNT')
if gen.int('CFG_PERIPH_UART') ~= count then
  error('CFG_LPC18_UART_COUNT と CFG_PERIPH_UART が一致しません')
end
local init = gen.text('CFG_LPC18_UART_INIT')

local channels = {}
for i = 0, count - 1 do
  local use = gen.flag('CFG_LPC18_UART_USE', i)
  if use ~= gen.flag('CFG_PERIPH_UART_USE', i) then
    error(string.format('UART%d の使用フラグが一致しません', i))
  end
  if use then
    local id = gen.text('CFG_LPC18_UARTID', i)
    if gen.text('CFG_PERIPH_UARTID', i) ~= id then
      error(string.format('UART%d のデバイス ID が一致しません', i))
    end
    local clock = gen.baseClock(BASE_UART0 + i)
    if not clock.use or clock.freq == 0 then
      error(string.format('UART%d のベースクロック BASE_UART%d_CLK が停止しています', i, i))
    end
    local ch = {
      index = i,
      id = id,
      base = bases[i] or error(string.format('UART%d はこのチップにありません', i)),
      irq = gen.int('CFG_LPC18_UART_IRQ', i),
      level = gen.int('CFG_LPC18_UART_INTLVL', i),
      txSize = gen.int('CFG_LPC18_UART_TXBUFSZ', i),
      rxSize = gen.int('CFG_LPC18_UART_RXBUFSZ', i),
      xoff = gen.int('CFG_LPC18_UART_XOFF', i),
      xon = gen.int('CFG_LPC18_UART_XON', i),
      fifo = gen.flag('CFG_LPC18_UART_FIFO', i),
      trigger = gen.int('CFG_LPC18_UART_RTRG', i),
      txSem = gen.text('CFG_LPC18_UART_TX_SEMID', i),
      rxSem = gen.text('CFG_LPC18_UART_RX_SEMID', i),
      clock = clock.freq,
    }
    if ch.irq == 0 then
      error(string.format('UART%d の割込み番号が記述にありません', i))
    end
    if ch.txSize <= 0 or ch.rxSize <= 0 then
      error(string.format('UART%d のバッファサイズが 0 です', i))
    end
    channels[#channels + 1] = ch
  end
end

local h = gen.open('.h', 'UART ドライバの構成')
h:line('#include <stdint.h>')
h:blank()
h:define('LPC18_UART_COUNT', count, 'チップの UART チャネル数')
h:define('LPC18_UART_USED_COUNT', #channels, '使用するチャネル数')
h:define('LPC18_UART_INIT', init, '初期化関数')
for _, ch in ipairs(channels) do
  h:define(string.format('LPC18_UART%d_USE', ch.index), 1, ch.id)
end
h:blank()
h:line('typedef struct {')
h:line('    const char *devid;      /* デバイス ID */')
h:line('    uint32_t base;          /* レジスタのベースアドレス */')
h:line('    uint32_t clock_hz;      /* BASE_UARTn_CLK */')
h:line('    uint8_t irq;            /* IRQ 番号 */')
h:line('    uint8_t intlvl;         /* 割込みレベル (NVIC の優先度) */')
h:line('    uint8_t fcr;            /* FIFO 制御レジスタの値 */')
h:line('    uint16_t txbuf_size;')
h:line('    uint16_t rxbuf_size;')
h:line('    uint16_t xoff;          /* 受信数がこの値に達したら XOFF を送信 */')
h:line('    uint16_t xon;           /* 受信数がこの値まで減ったら XON を送信 */')
h:line('    uint8_t *txbuf;')
h:line('    uint8_t *rxbuf;')
h:line('    int tx_semid;           /* 送信完了を待つセマフォ */')
h:line('    int rx_semid;           /* 受信を待つセマフォ */')
h:line('} lpc18_uart_cfg_t;')
h:blank()
h:line('extern const lpc18_uart_cfg_t lpc18_uart_cfg[LPC18_UART_USED_COUNT];')
h:line('extern void %s(void);', init)
h:close()

local c = gen.open('.c', 'UART ドライバの構成表')
c:line('#include "lpc18_uart_cfg.h"')
c:line('#include "kernel_id.h"  /* セマフォ ID はカーネル構成が定義する */')
c:blank()
for _, ch in ipairs(channels) do
  c:line('static uint8_t lpc18_uart%d_txbuf[%d];', ch.index, ch.txSize)
  c:line('static uint8_t lpc18_uart%d_rxbuf[%d];', ch.index, ch.rxSize)
end
c:blank()
c:line('const lpc18_uart_cfg_t lpc18_uart_cfg[LPC18_UART_USED_COUNT] = {')
for _, ch in ipairs(channels) do
  -- FCR: FIFOEN、RX/TX FIFO リセット、RX トリガレベル (ビット 6-7: 1, 4, 8, 14 文字)
  local trigger = ({ [1] = 0, [4] = 1, [8] = 2, [14] = 3 })[ch.trigger]
  if ch.fifo and not trigger then
    error(string.format('UART%d の受信トリガレベル %d は 1, 4, 8, 14 のいずれかです', ch.index, ch.trigger))
  end
  local fcr = ch.fifo and bit.bor(0x07, bit.lshift(trigger, 6)) or 0
  c:line('    { /* UART%d */', ch.index)
  c:line('        %s, %s, %uu,', gen.cstring(ch.id), gen.hex(ch.base), ch.clock)
  c:line('        %d, %d, %s,', ch.irq - 16, ch.level, gen.hex(fcr, 2))
  c:line('        %d, %d, %d, %d,', ch.txSize, ch.rxSize, ch.xoff, ch.xon)
  c:line('        lpc18_uart%d_txbuf, lpc18_uart%d_rxbuf,', ch.index, ch.index)
  c:line('        %s, %s', ch.txSem, ch.rxSem)
  c:line('    },')
end
c:line('};')
c:close()
