/*
 * lpc18_phy.c
 * MII 管理インタフェースによる PHY の制御 (IEEE 802.3 の標準レジスタだけを使う)
 */
#include "lpc18xx.h"
#include "lpc18_ether.h"
#include "lpc18_ether_cfg.h"

#define ENET_MAC_MII_ADDR  LPC18_REG(LPC18_ENET_BASE + 0x0010u)
#define ENET_MAC_MII_DATA  LPC18_REG(LPC18_ENET_BASE + 0x0014u)

/* MAC_MII_ADDR: GB (bit 0), W (bit 1), CR (2-5, MDC の分周), GR (6-10), PA (11-15) */
#define MII_BUSY           (1u << 0)
#define MII_WRITE          (1u << 1)
/* Has to be part of every address write, because that write replaces the whole register, clock
   divider included. */
#define MII_CR             ((uint32_t)LPC18_ENET_MII_CR << 2)

#define PHY_BMCR           0u
#define PHY_BMSR           1u
#define PHY_ANAR           4u
#define PHY_ANLPAR         5u
#define BMCR_RESET         0x8000u
#define BMCR_SPEED100      0x2000u
#define BMCR_ANEG_ENABLE   0x1000u
#define BMCR_ANEG_RESTART  0x0200u
#define BMCR_FULL_DUPLEX   0x0100u
#define BMSR_ANEG_COMPLETE 0x0020u

#define MII_POLL_LIMIT     1000000u   /* 1 回の転送 (数十 us) を待つ回数の上限 */
#define PHY_POLL_LIMIT     200000u    /* PHY の状態を読む回数の上限 (数秒) */

/* Returns 0 once the interface is idle, or -1 when it is still busy after the poll limit. */
static int mii_wait(void)
{
    uint32_t n;

    for (n = 0; (ENET_MAC_MII_ADDR & MII_BUSY) != 0u; ++n) {
        if (n >= MII_POLL_LIMIT)
            return -1;
    }
    return 0;
}

static int phy_write(uint32_t phy_id, uint32_t reg, uint32_t value)
{
    if (mii_wait() != 0)
        return -1;
    /* The data goes in first, because the address write with MII_BUSY starts the transfer. */
    ENET_MAC_MII_DATA = value;
    ENET_MAC_MII_ADDR = (phy_id << 11) | (reg << 6) | MII_CR | MII_WRITE | MII_BUSY;
    /* Waits for the end, so 0 means the frame has gone out and not merely been queued. */
    return mii_wait();
}

static int phy_read(uint32_t phy_id, uint32_t reg, uint32_t *value)
{
    if (mii_wait() != 0)
        return -1;
    /* For PHY 1 and register 5 this is 0x0800 | 0x0140 | 1 = 0x0941 plus the divider bits. The
       data register is valid only after the busy bit drops, hence the second wait. On failure
       *value is left unset. */
    ENET_MAC_MII_ADDR = (phy_id << 11) | (reg << 6) | MII_CR | MII_BUSY;
    if (mii_wait() != 0)
        return -1;
    *value = ENET_MAC_MII_DATA & 0xFFFFu;
    return 0;
}

int lpc18_phy_reset(uint32_t phy_id)
{
    uint32_t n, bmcr;

    if (phy_write(phy_id, PHY_BMCR, BMCR_RESET) != 0)
        return -1;
    /* リセットが終わると PHY が BMCR の RESET を 0 に戻す */
    for (n = 0; n < PHY_POLL_LIMIT; ++n) {
        /* A failed transfer ends the wait at once; only a PHY that answers but stays in reset uses
           up the limit. */
        if (phy_read(phy_id, PHY_BMCR, &bmcr) != 0)
            return -1;
        if ((bmcr & BMCR_RESET) == 0u)
            return 0;
    }
    return -1;
}

int lpc18_phy_link(uint32_t phy_id, int mode)
{
    /* PHY モードの値: 0 自動ネゴシエーション、1 100 Mbps 全二重、2 100 Mbps 半二重、
       3 10 Mbps 全二重、4 10 Mbps 半二重 */
    static const uint16_t bmcr[] = {
        BMCR_ANEG_ENABLE | BMCR_ANEG_RESTART, BMCR_SPEED100 | BMCR_FULL_DUPLEX, BMCR_SPEED100,
        BMCR_FULL_DUPLEX, 0x0000u,
    };
    /* Runs parallel to bmcr, with the mode as index for both. Entry 0 is never returned, since
       mode 0 takes its result from the negotiation; entry 4 is 0 because 10 Mbps half duplex has
       neither flag. */
    static const int fixed[] = {
        0, LPC18_PHY_100M | LPC18_PHY_FULL_DUPLEX, LPC18_PHY_100M, LPC18_PHY_FULL_DUPLEX, 0,
    };
    uint32_t n, bmsr, anar, anlpar, common;

    /* Guards the index into both five-entry tables. */
    if (mode < 0 || mode > 4)
        return -1;
    if (phy_write(phy_id, PHY_BMCR, bmcr[mode]) != 0)
        return -1;
    /* A forced mode is returned as soon as it is written, without checking that a link came up. */
    if (mode != 0)
        return fixed[mode];

    /* ネゴシエーションの完了を待ち、自局と相手の能力に共通する最良のモードを選ぶ */
    for (n = 0;; ++n) {
        if (n >= PHY_POLL_LIMIT || phy_read(phy_id, PHY_BMSR, &bmsr) != 0)
            return -1;
        if ((bmsr & BMSR_ANEG_COMPLETE) != 0u)
            break;
    }
    if (phy_read(phy_id, PHY_ANAR, &anar) != 0 || phy_read(phy_id, PHY_ANLPAR, &anlpar) != 0)
        return -1;
    /* The tests below run from best to worst, so the first match wins. With anar 0x01E1 and anlpar
       0x0061, common is 0x0061: the 0x0100 and 0x0080 tests fail, 0x0040 matches, and the result
       is 10 Mbps full duplex. */
    common = anar & anlpar;
    if (common & 0x0100u)
        return LPC18_PHY_100M | LPC18_PHY_FULL_DUPLEX;
    if (common & 0x0080u)
        return LPC18_PHY_100M;
    if (common & 0x0040u)
        return LPC18_PHY_FULL_DUPLEX;
    if (common & 0x0020u)
        return 0;
    /* No shared mode is an error, kept apart from 0, which means 10 Mbps half duplex. */
    return -1;
}
