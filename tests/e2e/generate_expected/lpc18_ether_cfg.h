/*
 * lpc18_ether_cfg.h
 * Ethernet ドライバの構成
 *
 * このファイルは Orv 構成ツールが自動生成しました。直接編集しないでください。
 * 設定を変更するときは構成ツールで変更し、再生成してください。
 */

#ifndef LPC18_ETHER_CFG_H_
#define LPC18_ETHER_CFG_H_

#include <stdint.h>

#define LPC18_ETHER_COUNT                    1               /* チップの Ethernet チャネル数 */
#define LPC18_ETHER_USED_COUNT               1
#define LPC18_ETHER_VLAN                     1               /* VLAN タグ対応 */
#define LPC18_ETHER_SNMP_USE                 0
#define LPC18_ENET_BASE                      0x40010000
/* IRQ 5 is exception 16 + 5 = 21, the slot that holds kernel_isr_entry_21. */
#define LPC18_ENET_IRQ                       5
#define LPC18_ENET_CSR_CLOCK_HZ              180000000u      /* BASE_M3_CLK */
/* 180000000 / 102 gives about 1.76 MHz, which stays under the 2.5 MHz that IEEE 802.3 allows for
   MDC. */
#define LPC18_ENET_MII_CR                    4               /* MDC = クロック / 102 (1764705 Hz) */

/* Ethernet0 */
#define LPC18_ETHER0_INTLVL                  160             /* 割込みレベル */
#define LPC18_ETHER0_PHYID                   1               /* PHY アドレス */
#define LPC18_ETHER0_MII                     1               /* RMII */
#define LPC18_ETHER0_CREG6_ETHMODE           4               /* CREG6 ETHMODE */
#define LPC18_ETHER0_PHYMODE                 0               /* 自動ネゴシエーション */
#define LPC18_ETHER0_FILTERMODE              2               /* 受信フィルタ */
#define LPC18_ETHER0_CHECKSUM                0               /* チェックサムのハードウェア計算 */
/* Must equal the first dimension of lpc18_ether0_tx_desc and tx_count in the configuration table,
   which are written there as plain numbers. */
#define LPC18_ETHER0_TXBUFFER                2               /* 送信ディスクリプタ数 */
#define LPC18_ETHER0_RXBUFFER                4               /* 受信ディスクリプタ数 */

typedef struct {
    const char *name;
    /* Points to constant function pointers, so the table can stay in flash. The pointer carries no
       length: valid indexes run from 0 to ops_count - 1. */
    int (*const *ops)(void);  /* ドライバの操作関数表 */
    uint8_t ops_count;
    /* Descriptor counts are 8 bits wide, so 255 is the largest that fits. */
    uint8_t tx_count;
    uint8_t rx_count;
} lpc18_ether_cfg_t;

extern const lpc18_ether_cfg_t lpc18_ether_cfg[LPC18_ETHER_USED_COUNT];

#endif /* LPC18_ETHER_CFG_H_ */
