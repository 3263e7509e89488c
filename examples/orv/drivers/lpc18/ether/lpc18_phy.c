/*
 * lpc18_phy.c
 * MII 管理インタフェースによる PHY の制御
 */
#include "lpc18xx.h"
#include "lpc18_ether.h"
#include "lpc18_ether_cfg.h"

#define ENET_MAC_MII_ADDR  LPC18_REG(LPC18_ENET_BASE + 0x0010u)
#define ENET_MAC_MII_DATA  LPC18_REG(LPC18_ENET_BASE + 0x0014u)

static void phy_write(uint32_t phy_id, uint32_t reg, uint32_t value)
{
    ENET_MAC_MII_DATA = value;
    ENET_MAC_MII_ADDR = (phy_id << 11) | (reg << 6) | 0x3u;
    while (ENET_MAC_MII_ADDR & 1u) {
        /* 書き込み完了を待つ */
    }
}

int lpc18_phy_reset(uint32_t phy_id)
{
    phy_write(phy_id, 0u, 0x8000u);
    return 0;
}

int lpc18_phy_link(uint32_t phy_id, int mode)
{
    static const uint16_t bmcr[] = { 0x1000u, 0x0000u, 0x0100u, 0x2000u, 0x2100u };

    if (mode < 0 || mode > 4)
        return -1;
    phy_write(phy_id, 0u, bmcr[mode]);
    return 0;
}
