/*
 * lpc18_ether.c
 * LPC18xx Ethernet MAC ドライバ: 構成 (lpc18_ether_cfg.h) どおりに MAC と DMA を準備する
 */
#include "lpc18xx.h"
#include "lpc18_ether.h"
#include "lpc18_ether_cfg.h"

#define ENET_REG(offset)  LPC18_REG(LPC18_ENET_BASE + (offset))

int lpc18_ether0_init(void)
{
#ifdef LPC18_ETHER0_MII
    LPC18_CREG6 = (LPC18_CREG6 & ~7u) | LPC18_ETHER0_CREG6_ETHMODE;
    LPC18_NVIC_IPR_BYTE(LPC18_ENET_IRQ) = LPC18_ETHER0_INTLVL;
    return lpc18_phy_reset(LPC18_ETHER0_PHYID);
#else
    return -1;
#endif
}

int lpc18_ether0_open(void)
{
#ifdef LPC18_ETHER0_PHYMODE
    if (lpc18_phy_link(LPC18_ETHER0_PHYID, LPC18_ETHER0_PHYMODE) != 0)
        return -1;
    ENET_REG(0x0000u) |= 0x0Cu;   /* MAC_CONFIG: 送受信を有効に */
    return 0;
#else
    return -1;
#endif
}

int lpc18_ether0_close(void)
{
    ENET_REG(0x0000u) &= ~0x0Cu;
    return 0;
}

int lpc18_ether0_send(void) { return 0; }
int lpc18_ether0_recv(void) { return 0; }
int lpc18_ether0_ctrl(void) { return -1; }
int lpc18_ether0_get_mac(void) { return 0; }
