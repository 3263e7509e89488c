/*
 * lpc18_uart.c
 * LPC18xx UART ドライバ: 構成表 (lpc18_uart_cfg.c) のチャネルを扱う
 */
#include "lpc18xx.h"
#include "lpc18_uart.h"
#include "lpc18_uart_cfg.h"

#define UART_REG(cfg, offset)  LPC18_REG((cfg)->base + (offset))
#define UART_LCR_DLAB          0x80u
#define UART_LSR_RDR           0x01u
#define UART_LSR_THRE          0x20u

/* 受信バッファ (構成表の順): 割込みが head に書き、読み出しが tail から取る */
static volatile uint16_t rx_head[LPC18_UART_USED_COUNT];
/* Equal indexes mean empty, so one slot always stays free and a 256-byte buffer holds 255
   characters. Once a channel is open, the interrupt moves head and the reader moves tail; this
   split needs no lock as long as each channel has one reader. */
static volatile uint16_t rx_tail[LPC18_UART_USED_COUNT];

void lpc18_uart_init(void)
{
    int i;

    for (i = 0; i < LPC18_UART_USED_COUNT; ++i) {
        const lpc18_uart_cfg_t *cfg = &lpc18_uart_cfg[i];
        /* The NVIC keeps the upper 3 bits of the byte: level 192 is priority 6 and 160 is priority
           5. */
        LPC18_NVIC_IPR_BYTE(cfg->irq) = cfg->intlvl;
        UART_REG(cfg, 0x08u) = cfg->fcr;
    }
}

int lpc18_uart_open(int channel, uint32_t baudrate)
{
    const lpc18_uart_cfg_t *cfg;
    /* At 180 MHz and 115200 baud: 180000000 / 8 / 115200 = 195, and (195 + 1) / 2 = 98. Dividing
       by 8 first keeps one extra bit for the rounding. */
    uint32_t divisor;

    if (channel < 0 || channel >= LPC18_UART_USED_COUNT || baudrate == 0)
        return -1;
    cfg = &lpc18_uart_cfg[channel];
    /* 分周値 = clock / (16 * baudrate) を四捨五入する */
    divisor = (cfg->clock_hz / 8u / baudrate + 1u) / 2u;
    /* The divisor has to fit the two 8-bit latches. At 180 MHz, 171 baud and below is refused. */
    if (divisor == 0u || divisor > 0xFFFFu)
        return -1;
    /* Emptied before the receive interrupt is enabled, so characters left from an earlier open are
       dropped. */
    rx_head[channel] = 0;
    rx_tail[channel] = 0;
    UART_REG(cfg, 0x28u) = 0x10u;                   /* FDR: 分数分周なし */
    /* While DLAB is set, offsets 0x00 and 0x04 are the divisor latches. It must be cleared again
       before 0x04 can serve as the interrupt enable register. */
    UART_REG(cfg, 0x0Cu) = UART_LCR_DLAB | 0x03u;   /* 8 ビット、パリティなし、ストップ 1 */
    UART_REG(cfg, 0x00u) = divisor & 0xFFu;
    UART_REG(cfg, 0x04u) = (divisor >> 8) & 0xFFu;
    UART_REG(cfg, 0x0Cu) = 0x03u;
    UART_REG(cfg, 0x04u) = 0x01u;                   /* 受信割込み */
    LPC18_NVIC_ISER(cfg->irq / 32u) = 1u << (cfg->irq % 32u);
    return 0;
}

int lpc18_uart_close(int channel)
{
    if (channel < 0 || channel >= LPC18_UART_USED_COUNT)
        return -1;
    /* Masks the interrupt inside the UART; the NVIC enable bit stays set, and characters already
       buffered can still be read. */
    UART_REG(&lpc18_uart_cfg[channel], 0x04u) = 0;
    return 0;
}

/* 受信バッファにたまった文字を最大 size 文字取り出す (待たない) */
int lpc18_uart_read(int channel, uint8_t *data, int size)
{
    const lpc18_uart_cfg_t *cfg;
    int n = 0;

    if (channel < 0 || channel >= LPC18_UART_USED_COUNT || data == 0 || size < 0)
        return -1;
    cfg = &lpc18_uart_cfg[channel];
    while (n < size && rx_tail[channel] != rx_head[channel]) {
        data[n++] = cfg->rxbuf[rx_tail[channel]];
        /* Moved after the copy, because advancing tail gives the slot back to the interrupt. */
        rx_tail[channel] = (uint16_t)((rx_tail[channel] + 1u) % cfg->rxbuf_size);
    }
    return n;
}

int lpc18_uart_write(int channel, const uint8_t *data, int size)
{
    const lpc18_uart_cfg_t *cfg;
    int i;

    if (channel < 0 || channel >= LPC18_UART_USED_COUNT)
        return -1;
    cfg = &lpc18_uart_cfg[channel];
    for (i = 0; i < size; ++i) {
        while ((UART_REG(cfg, 0x14u) & UART_LSR_THRE) == 0u) {
            /* 送信保持レジスタが空くのを待つ */
        }
        UART_REG(cfg, 0x00u) = data[i];
    }
    return size;
}

int lpc18_uart_ctrl(int channel, int request, uint32_t value)
{
    (void)channel;
    (void)request;
    (void)value;
    return -1;
}

/* base の UART の受信 FIFO を空になるまで受信バッファへ読む (満杯なら捨てる): 受信と
   文字タイムアウトの割込みが落ちる */
static void uart_isr(uint32_t base)
{
    int i;

    for (i = 0; i < LPC18_UART_USED_COUNT; ++i) {
        const lpc18_uart_cfg_t *cfg = &lpc18_uart_cfg[i];
        /* A UART without a row in the table matches nothing, and its registers are left alone. */
        if (cfg->base != base)
            continue;
        (void)UART_REG(cfg, 0x08u);   /* IIR */
        while ((UART_REG(cfg, 0x14u) & UART_LSR_RDR) != 0u) {
            /* Read even when the buffer is full: reading takes the character out of the FIFO,
               without which this loop would not end. */
            const uint8_t c = (uint8_t)UART_REG(cfg, 0x00u);
            const uint16_t next = (uint16_t)((rx_head[i] + 1u) % cfg->rxbuf_size);
            if (next != rx_tail[i]) {
                cfg->rxbuf[rx_head[i]] = c;
                rx_head[i] = next;
            }
        }
        return;
    }
}

void lpc18_uart0_isr(intptr_t exinf) { (void)exinf; uart_isr(0x40081000u); }
void lpc18_uart1_isr(intptr_t exinf) { (void)exinf; uart_isr(0x40082000u); }
void lpc18_uart2_isr(intptr_t exinf) { (void)exinf; uart_isr(0x400C1000u); }
void lpc18_uart3_isr(intptr_t exinf) { (void)exinf; uart_isr(0x400C2000u); }
