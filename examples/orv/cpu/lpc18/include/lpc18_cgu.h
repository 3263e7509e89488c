/*
 * lpc18_cgu.h
 * クロック生成ユニット (CGU) の初期化
 */
#ifndef LPC18_CGU_H_
#define LPC18_CGU_H_

#include "lpc18xx.h"

#define LPC18_CGU_XTAL_OSC_CTRL_REG  LPC18_REG(LPC18_CGU_BASE + 0x018u)
#define LPC18_CGU_PLL0USB_STAT_REG   LPC18_REG(LPC18_CGU_BASE + 0x01Cu)
#define LPC18_CGU_PLL0USB_CTRL_REG   LPC18_REG(LPC18_CGU_BASE + 0x020u)
#define LPC18_CGU_PLL0USB_MDIV_REG   LPC18_REG(LPC18_CGU_BASE + 0x024u)
#define LPC18_CGU_PLL0USB_NP_DIV_REG LPC18_REG(LPC18_CGU_BASE + 0x028u)
#define LPC18_CGU_PLL1_STAT_REG      LPC18_REG(LPC18_CGU_BASE + 0x040u)
#define LPC18_CGU_PLL1_CTRL_REG      LPC18_REG(LPC18_CGU_BASE + 0x044u)
/* The dividers are consecutive words: n = 3 gives 0x048 + 12 = 0x054. lpc18_cgu_init walks them
   from 0 to LPC18_IDIV_COUNT - 1. */
#define LPC18_CGU_IDIV_CTRL_REG(n)   LPC18_REG(LPC18_CGU_BASE + 0x048u + 4u * (n))
/* For table-driven writes: lpc18_cgu_init passes the offsets stored in lpc18_base_clocks. */
#define LPC18_CGU_REG(offset)        LPC18_REG(LPC18_CGU_BASE + (offset))

/* 構成 (lpc18_clock_cfg.h) どおりに発振器、PLL、分周器、ベースクロックを設定する */
void lpc18_cgu_init(void);

#endif /* LPC18_CGU_H_ */
