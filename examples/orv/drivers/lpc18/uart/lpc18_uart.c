/*
 * lpc18_uart.c
 * LPC18xx UART ドライバ: 構成表 (lpc18_uart_cfg.c) のチャネルを扱う
 */
#include "lpc18xx.h"
#include "lpc18_uart.h"
#include "lpc18_uart_cfg.h"

#define UART_REG(cfg, offset)  LPC18_REG((cfg)->base + (offset))
#define UART_LCR_DLAB          0x80u

void lpc18_uart_init(void)
{
    int i;

    /* Prepares priority and FIFO control for each configured channel; line format, speed and
       interrupts wait for lpc18_uart_open. */
    for (i = 0; i < LPC18_UART_USED_COUNT; ++i) {
        const lpc18_uart_cfg_t *cfg = &lpc18_uart_cfg[i];
        LPC18_NVIC_IPR_BYTE(cfg->irq) = cfg->intlvl;
        UART_REG(cfg, 0x08u) = cfg->fcr;
    }
}

int lpc18_uart_open(int channel, uint32_t baudrate)
{
    const lpc18_uart_cfg_t *cfg;
    uint32_t divisor;

    /* The channel is an index into the configuration table, not a hardware UART number. Baud rate
       0 is refused because it would divide by zero below. */
    if (channel < 0 || channel >= LPC18_UART_USED_COUNT || baudrate == 0)
        return -1;
    cfg = &lpc18_uart_cfg[channel];
    /* Rounds down: 180 MHz at 9600 baud gives 180000000 / 153600 = 1171, or 0x493, so 0x93 goes to
       the low latch and 0x04 to the high one. */
    divisor = cfg->clock_hz / (16u * baudrate);
    UART_REG(cfg, 0x0Cu) = UART_LCR_DLAB | 0x03u;   /* 8 ビット、パリティなし、ストップ 1 */
    UART_REG(cfg, 0x00u) = divisor & 0xFFu;
    UART_REG(cfg, 0x04u) = (divisor >> 8) & 0xFFu;
    /* Clearing DLAB turns offsets 0x00 and 0x04 back into the data and interrupt enable registers;
       without it, the next write would change the divisor. */
    UART_REG(cfg, 0x0Cu) = 0x03u;
    UART_REG(cfg, 0x04u) = 0x01u;                   /* 受信割込み */
    /* Interrupt 37, for example, is bit 5 of word 1. */
    LPC18_NVIC_ISER(cfg->irq / 32u) = 1u << (cfg->irq % 32u);
    return 0;
}

int lpc18_uart_close(int channel)
{
    if (channel < 0 || channel >= LPC18_UART_USED_COUNT)
        return -1;
    /* Stops the interrupts at the UART; the NVIC enable set by open stays. */
    UART_REG(&lpc18_uart_cfg[channel], 0x04u) = 0;
    return 0;
}

int lpc18_uart_read(int channel, uint8_t *data, int size)
{
    (void)channel;
    (void)data;
    (void)size;
    return 0;   /* 受信バッファからの読み出しは割込み処理と共有 (省略) */
}

int lpc18_uart_write(int channel, const uint8_t *data, int size)
{
    const lpc18_uart_cfg_t *cfg;
    int i;

    if (channel < 0 || channel >= LPC18_UART_USED_COUNT)
        return -1;
    cfg = &lpc18_uart_cfg[channel];
    for (i = 0; i < size; ++i) {
        /* Blocks without a time limit, once per byte. The function returns when the last byte has
           been handed over, which can be before it is on the line. */
        while ((UART_REG(cfg, 0x14u) & 0x20u) == 0u) {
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
