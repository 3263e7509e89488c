/*
 * lpc18_uart_cfg.h
 * UART ドライバの構成
 *
 * このファイルは Orv 構成ツールが自動生成しました。直接編集しないでください。
 * 設定を変更するときは構成ツールで変更し、再生成してください。
 */

#ifndef LPC18_UART_CFG_H_
#define LPC18_UART_CFG_H_

#include <stdint.h>

#define LPC18_UART_COUNT                     4               /* チップの UART チャネル数 */
#define LPC18_UART_USED_COUNT                2               /* 使用するチャネル数 */
#define LPC18_UART_INIT                      lpc18_uart_init /* 初期化関数 */
#define LPC18_UART0_USE                      1               /* DID_UART0 */
#define LPC18_UART2_USE                      1               /* DID_UART2 */

typedef struct {
    const char *devid;      /* デバイス ID */
    uint32_t base;          /* レジスタのベースアドレス */
    uint32_t clock_hz;      /* BASE_UARTn_CLK */
    uint8_t irq;            /* IRQ 番号 */
    uint8_t intlvl;         /* 割込みレベル (NVIC の優先度) */
    uint8_t fcr;            /* FIFO 制御レジスタの値 */
    uint16_t txbuf_size;
    uint16_t rxbuf_size;
    uint16_t xoff;          /* 受信数がこの値に達したら XOFF を送信 */
    uint16_t xon;           /* 受信数がこの値まで減ったら XON を送信 */
    uint8_t *txbuf;
    uint8_t *rxbuf;
    int tx_semid;           /* 送信完了を待つセマフォ */
    int rx_semid;           /* 受信を待つセマフォ */
} lpc18_uart_cfg_t;

extern const lpc18_uart_cfg_t lpc18_uart_cfg[LPC18_UART_USED_COUNT];
extern void lpc18_uart_init(void);

#endif /* LPC18_UART_CFG_H_ */
