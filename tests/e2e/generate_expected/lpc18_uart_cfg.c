/*
 * lpc18_uart_cfg.c
 * UART ドライバの構成表
 *
 * このファイルは Orv 構成ツールが自動生成しました。直接編集しないでください。
 * 設定を変更するときは構成ツールで変更し、再生成してください。
 */

#include "lpc18_uart_cfg.h"
#include "kernel_id.h"  /* セマフォ ID はカーネル構成が定義する */

static uint8_t lpc18_uart0_txbuf[256];
static uint8_t lpc18_uart0_rxbuf[256];
static uint8_t lpc18_uart2_txbuf[512];
static uint8_t lpc18_uart2_rxbuf[1024];

/* Rows are positional, and their order gives the driver's channel numbers. The sizes 256, 256 and
   512, 1024 repeat the array lengths above; the driver wraps its receive index at rxbuf_size, so a
   larger number would write past the array. */
const lpc18_uart_cfg_t lpc18_uart_cfg[LPC18_UART_USED_COUNT] = {
    { /* UART0 */
        "DID_UART0", 0x40081000, 180000000u,
        24, 192, 0x87,
        256, 256, 192, 64,
        lpc18_uart0_txbuf, lpc18_uart0_rxbuf,
        ID_SEM_UART0_TX, ID_SEM_UART0_RX
    },
    { /* UART2 */
        "DID_UART2", 0x400C1000, 180000000u,
        26, 160, 0x87,
        512, 1024, 768, 256,
        lpc18_uart2_txbuf, lpc18_uart2_rxbuf,
        ID_SEM_UART2_TX, ID_SEM_UART2_RX
    },
};
