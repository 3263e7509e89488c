/*
 * lpc18_cgu.c
 * クロック生成ユニット (CGU) の初期化: 生成された設定値を順に書き込む
 */
#include "lpc18_cgu.h"
#include "lpc18_clock_cfg.h"

#define XTAL_SETTLE_US  250u    /* 水晶発振器が安定するまで */
#define STEP_US         50u     /* 途中の段階のコアクロックで動かす時間 */

/* コアクロック core_hz で少なくとも us マイクロ秒待つ (ループ 1 回は 1 クロック以上) */
static void delay_us(uint32_t us, uint32_t core_hz)
{
    volatile uint32_t n = (core_hz / 1000000u) * us;

    while (n > 0u)
        n = n - 1u;
}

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

    /* コアクロックを上げる前に: フラッシュの待ちサイクル (IRC の 12 MHz はどの値でも動く) と
       EMC の分周 (CCU1 と CREG6 は同じ分周にする) */
#if LPC18_CLOCK_HAS_FLASH
    LPC18_CREG_FLASHCFGA = (LPC18_CREG_FLASHCFGA & ~0xF000u) | ((uint32_t)LPC18_CREG_FLASHTIM << 12);
    LPC18_CREG_FLASHCFGB = (LPC18_CREG_FLASHCFGB & ~0xF000u) | ((uint32_t)LPC18_CREG_FLASHTIM << 12);
#endif
    LPC18_CCU1_CLK_M3_EMCDIV_CFG = (LPC18_CCU1_CLK_M3_EMCDIV_CFG & ~(7u << 27)) | LPC18_CCU1_EMCDIV_CFG_DIV;
    LPC18_CREG6 = (LPC18_CREG6 & ~(1u << 16)) | LPC18_CREG6_EMC_CLK_SEL;

    /* 水晶発振器: BYPASS と ENABLE を一度に変えてはならないので、ENABLE はそのままで
       BYPASS と HF を書いてから ENABLE を書く */
    LPC18_CGU_XTAL_OSC_CTRL_REG = (LPC18_CGU_XTAL_OSC_CTRL_REG & 1u) | (LPC18_CGU_XTAL_OSC_CTRL & ~1u);
    LPC18_CGU_XTAL_OSC_CTRL_REG = LPC18_CGU_XTAL_OSC_CTRL;
#if LPC18_CLOCK_USE_EXT
    delay_us(XTAL_SETTLE_US, LPC18_CLOCK_IRC_HZ);
#endif
    LPC18_CREG0 = (LPC18_CREG0 & ~0xAu) | LPC18_CREG0_32KHZ;

    LPC18_CGU_PLL0USB_CTRL_REG = LPC18_CGU_PLL0USB_CTRL | 1u;
    LPC18_CGU_PLL0USB_MDIV_REG = LPC18_CGU_PLL0USB_MDIV;
    LPC18_CGU_PLL0USB_NP_DIV_REG = LPC18_CGU_PLL0USB_NP_DIV;
    LPC18_CGU_PLL0USB_CTRL_REG = LPC18_CGU_PLL0USB_CTRL;
#if LPC18_PLL0USB_ENABLE
    wait_lock(&LPC18_CGU_PLL0USB_STAT_REG);
#endif

#if LPC18_CLOCK_STEP
    LPC18_CGU_PLL1_CTRL_REG = LPC18_CGU_PLL1_CTRL_STEP;
#else
    LPC18_CGU_PLL1_CTRL_REG = LPC18_CGU_PLL1_CTRL;
#endif
#if LPC18_PLL1_ENABLE
    wait_lock(&LPC18_CGU_PLL1_STAT_REG);
#endif

    for (i = 0; i < LPC18_IDIV_COUNT; ++i)
        LPC18_CGU_IDIV_CTRL_REG(i) = lpc18_idiv_ctrl[i];
    for (i = 0; i < LPC18_BASE_CLOCK_COUNT; ++i)
        LPC18_CGU_REG(lpc18_base_clocks[i].offset) = lpc18_base_clocks[i].value;

#if LPC18_CLOCK_STEP
    /* 110 MHz を超えるコアクロックへは途中の段階を経て上げる: CCO は変わらないのでロックは保たれる */
    delay_us(STEP_US, LPC18_CLOCK_STEP_M3_HZ);
    LPC18_CGU_PLL1_CTRL_REG = LPC18_CGU_PLL1_CTRL;
#endif
}
