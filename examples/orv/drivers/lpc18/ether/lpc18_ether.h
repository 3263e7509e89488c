/*
 * lpc18_ether.h
 * LPC18xx Ethernet MAC ドライバ
 */
#ifndef LPC18_ETHER_H_
#define LPC18_ETHER_H_

#include <stdint.h>

int lpc18_ether0_init(void);
int lpc18_ether0_open(void);
int lpc18_ether0_close(void);
int lpc18_ether0_send(void);
int lpc18_ether0_recv(void);
int lpc18_ether0_ctrl(void);
int lpc18_ether0_get_mac(void);

/* 割込みサービスルーチン: カーネルの割込みの入口から呼ばれる */
void lpc18_ether0_isr(intptr_t exinf);

/* PHY (lpc18_phy.c) */
#define LPC18_PHY_100M          0x1     /* lpc18_phy_link の結果: 100 Mbps */
#define LPC18_PHY_FULL_DUPLEX   0x2     /* lpc18_phy_link の結果: 全二重 */

/* PHY をリセットし、リセットが終わるのを待つ。失敗は -1 */
int lpc18_phy_reset(uint32_t phy_id);
/* PHY モード (構成の PHYMODE) を設定し、決まった速度と二重を LPC18_PHY_* で返す。失敗は -1 */
int lpc18_phy_link(uint32_t phy_id, int mode);

#endif /* LPC18_ETHER_H_ */
