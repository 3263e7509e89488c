/*
 * lpc18_ether.c
 * LPC18xx Ethernet MAC ドライバ: 構成 (lpc18_ether_cfg.h) どおりに MAC と DMA を準備する
 */
#include "lpc18xx.h"
#include "lpc18_ether.h"
#include "lpc18_ether_cfg.h"

#define ENET_REG(offset)    LPC18_REG(LPC18_ENET_BASE + (offset))
#define ENET_MAC_CONFIG     ENET_REG(0x0000u)
#define ENET_DMA_BUS_MODE   ENET_REG(0x1000u)
#define ENET_DMA_STAT       ENET_REG(0x1014u)

#define MAC_CONFIG_RE       (1u << 2)
#define MAC_CONFIG_TE       (1u << 3)
#define MAC_CONFIG_DM       (1u << 11)   /* 全二重 */
#define MAC_CONFIG_FES      (1u << 14)   /* 100 Mbps */
#define DMA_BUS_MODE_SWR    (1u << 0)

#define ENET_POLL_LIMIT     1000000u     /* リセットの完了を待つ回数の上限 */

int lpc18_ether0_init(void)
{
#ifdef LPC18_ETHER0_MII
    uint32_t n;

    /* ETHMODE を選んでから Ethernet ブロックをリセットする: 選んだモードはリセットで取り込まれる */
    LPC18_CREG6 = (LPC18_CREG6 & ~7u) | LPC18_ETHER0_CREG6_ETHMODE;
    /* A plain write, since only bits written as 1 trigger a reset. */
    LPC18_RGU_RESET_CTRL0 = LPC18_RGU_ETHERNET_RST;
    /* The limit counts register reads, not time, so how long it lasts depends on the core clock. */
    for (n = 0; (LPC18_RGU_RESET_ACTIVE_STATUS0 & LPC18_RGU_ETHERNET_RST) == 0u; ++n) {
        if (n >= ENET_POLL_LIMIT)
            return -1;
    }
    /* DMA のソフトウェアリセット: PHY の送受信クロックが来ていないと終わらない */
    ENET_DMA_BUS_MODE |= DMA_BUS_MODE_SWR;
    for (n = 0; (ENET_DMA_BUS_MODE & DMA_BUS_MODE_SWR) != 0u; ++n) {
        if (n >= ENET_POLL_LIMIT)
            return -1;
    }
    /* Sets the priority only; the interrupt is not enabled in the NVIC here. */
    LPC18_NVIC_IPR_BYTE(LPC18_ENET_IRQ) = LPC18_ETHER0_INTLVL;
    /* Comes last because the PHY is reached through the MAC's own MII registers, which need the
       block out of reset. Its result becomes the result of init. */
    return lpc18_phy_reset(LPC18_ETHER0_PHYID);
#else
    return -1;
#endif
}

int lpc18_ether0_open(void)
{
#ifdef LPC18_ETHER0_PHYMODE
    /* May wait for auto-negotiation, so open can block until the PHY finishes or the poll limit is
       reached. */
    const int link = lpc18_phy_link(LPC18_ETHER0_PHYID, LPC18_ETHER0_PHYMODE);
    uint32_t config;

    /* Only negative values are failures: 0 is a valid link, 10 Mbps half duplex. */
    if (link < 0)
        return -1;
    /* 速度と二重は PHY のリンクに合わせてから送受信を有効にする */
    config = ENET_MAC_CONFIG & ~(MAC_CONFIG_FES | MAC_CONFIG_DM);
    if (link & LPC18_PHY_100M)
        config |= MAC_CONFIG_FES;
    if (link & LPC18_PHY_FULL_DUPLEX)
        config |= MAC_CONFIG_DM;
    /* For a 100 Mbps full-duplex link this sets 0x4000 | 0x0800 | 0x0008 | 0x0004 = 0x480C on top
       of the bits that were kept. */
    ENET_MAC_CONFIG = config | MAC_CONFIG_RE | MAC_CONFIG_TE;
    return 0;
#else
    return -1;
#endif
}

int lpc18_ether0_close(void)
{
    ENET_MAC_CONFIG &= ~(MAC_CONFIG_RE | MAC_CONFIG_TE);
    return 0;
}

int lpc18_ether0_send(void) { return 0; }
int lpc18_ether0_recv(void) { return 0; }
int lpc18_ether0_ctrl(void) { return -1; }
int lpc18_ether0_get_mac(void) { return 0; }

/* DMA の割込み要因を落とす (DMA_STAT は 1 を書いたビットが消える) */
void lpc18_ether0_isr(intptr_t exinf)
{
    (void)exinf;
    /* Writes back exactly the flags that were read, so one raised between the read and the write
       is not lost. */
    ENET_DMA_STAT = ENET_DMA_STAT;
}
