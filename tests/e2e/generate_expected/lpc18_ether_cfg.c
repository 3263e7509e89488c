/*
 * lpc18_ether_cfg.c
 * Ethernet ドライバの操作関数表とディスクリプタ
 *
 * このファイルは Orv 構成ツールが自動生成しました。直接編集しないでください。
 * 設定を変更するときは構成ツールで変更し、再生成してください。
 */

#include "lpc18_ether_cfg.h"

extern int lpc18_ether0_open(void);
extern int lpc18_ether0_close(void);
extern int lpc18_ether0_send(void);
extern int lpc18_ether0_recv(void);
extern int lpc18_ether0_ctrl(void);
extern int lpc18_ether0_get_mac(void);

/* Position identifies the operation, so keep the order. The table's length is repeated as
   ops_count below. */
static int (*const lpc18_ether0_ops[6])(void) = {
    lpc18_ether0_open,
    lpc18_ether0_close,
    lpc18_ether0_send,
    lpc18_ether0_recv,
    lpc18_ether0_ctrl,
    lpc18_ether0_get_mac,
};
/* 送受信ディスクリプタ (DMA が読むため 4 バイト境界に置く) */
uint32_t lpc18_ether0_tx_desc[2][4] __attribute__((aligned(4)));
uint32_t lpc18_ether0_rx_desc[4][4] __attribute__((aligned(4)));

/* The 6, 2 and 4 repeat the lengths of lpc18_ether0_ops, lpc18_ether0_tx_desc and
   lpc18_ether0_rx_desc; change them together with the arrays. */
const lpc18_ether_cfg_t lpc18_ether_cfg[LPC18_ETHER_USED_COUNT] = {
    { "Ethernet0", lpc18_ether0_ops, 6, 2, 4 },
};
