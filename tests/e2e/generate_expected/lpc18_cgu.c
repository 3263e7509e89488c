/*
 * lpc18_cgu.c
 * クロック生成ユニット (CGU) の初期化: 生成された設定値を順に書き込む
 */
#include "lpc18_cgu.h"
#include "lpc18_clock_cfg.h"

/* Returns once bit 0 reads 1; volatile makes each pass read the register anew. */
static void wait_lock(volatile uint32_t *stat)
{
    while ((*stat & 1u) == 0u) {
        /* PLL のロックを待つ */
    }
}

void lpc18_cgu_init(void)
{
    uint32_t i;

    /* 切り替えの間、コアクロックは IRC で動かす */
    LPC18_CGU_REG(0x06Cu) = (1u << 11) | (1u << 24);

    LPC18_CGU_XTAL_OSC_CTRL_REG = LPC18_CGU_XTAL_OSC_CTRL;
    /* Clears bits 1 and 3, then sets those given by the configuration; 0x8 leaves bit 3 set and
       bit 1 clear. */
    LPC18_CREG0 = (LPC18_CREG0 & ~0xAu) | LPC18_CREG0_32KHZ;

    /* Bit 0 is held at 1 while the dividers change; the final control value follows them. */
    LPC18_CGU_PLL0USB_CTRL_REG = LPC18_CGU_PLL0USB_CTRL | 1u;
    LPC18_CGU_PLL0USB_MDIV_REG = LPC18_CGU_PLL0USB_MDIV;
    LPC18_CGU_PLL0USB_NP_DIV_REG = LPC18_CGU_PLL0USB_NP_DIV;
    LPC18_CGU_PLL0USB_CTRL_REG = LPC18_CGU_PLL0USB_CTRL;
#if LPC18_PLL0USB_ENABLE
    wait_lock(&LPC18_CGU_PLL0USB_STAT_REG);
#endif

    LPC18_CGU_PLL1_CTRL_REG = LPC18_CGU_PLL1_CTRL;
#if LPC18_PLL1_ENABLE
    wait_lock(&LPC18_CGU_PLL1_STAT_REG);
#endif

    /* Dividers come before the base clocks, because a base clock may run from one, as
       BASE_SPIFI_CLK does from IDIVB. */
    for (i = 0; i < LPC18_IDIV_COUNT; ++i)
        LPC18_CGU_IDIV_CTRL_REG(i) = lpc18_idiv_ctrl[i];
    for (i = 0; i < LPC18_BASE_CLOCK_COUNT; ++i)
        LPC18_CGU_REG(lpc18_base_clocks[i].offset) = lpc18_base_clocks[i].value;

    LPC18_CREG6 = (LPC18_CREG6 & ~(1u << 16)) | LPC18_CREG6_EMC_CLK_SEL;
}
