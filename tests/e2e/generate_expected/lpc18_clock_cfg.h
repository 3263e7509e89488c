/*
 * lpc18_clock_cfg.h
 * クロック構成 (CGU)
 *
 * このファイルは Orv 構成ツールが自動生成しました。直接編集しないでください。
 * 設定を変更するときは構成ツールで変更し、再生成してください。
 */

#ifndef LPC18_CLOCK_CFG_H_
#define LPC18_CLOCK_CFG_H_

/* 入力クロック */
#define LPC18_CLOCK_IRC_HZ                   12000000u
#define LPC18_CLOCK_USE_32K                  0               /* 32 kHz 発振器 (RTC) */
#define LPC18_CLOCK_USE_EXT                  1               /* 水晶発振器 */
#define LPC18_CLOCK_EXT_BYPASS               0
#define LPC18_CLOCK_EXT_HZ                   12000000u
#define LPC18_CLOCK_USE_ENET_RX              0
#define LPC18_CLOCK_ENET_RX_HZ               25000000u
#define LPC18_CLOCK_USE_ENET_TX              1
#define LPC18_CLOCK_ENET_TX_HZ               50000000u
#define LPC18_CLOCK_USE_GP                   0
/* A frequency is defined even when its USE switch is 0, as here, so it does not show that the
   source is in use. */
#define LPC18_CLOCK_GP_CLKIN_HZ              25000000u
#define LPC18_CGU_XTAL_OSC_CTRL              0x00000000
#define LPC18_CREG0_32KHZ                    0x00000008

/* PLL0USB: 水晶発振器 から 480000000 Hz (停止) */
#define LPC18_PLL0USB_ENABLE                 0
/* 2 x 20 x 12 MHz gives the 480 MHz below. */
#define LPC18_PLL0USB_M                      20
#define LPC18_PLL0USB_HZ                     480000000u
/* Bit 0 is already set in this value, so the last control write in lpc18_cgu_init leaves it set,
   and with ENABLE at 0 the wait for the lock is compiled out. */
#define LPC18_CGU_PLL0USB_CTRL               0x0600081D
/* Splits into MDEC 0x7FFA, SELP 11 and SELI 24: 0x7FFA + (11 << 17) + (24 << 22) = 0x06167FFA. */
#define LPC18_CGU_PLL0USB_MDIV               0x06167FFA      /* MDEC | SELP << 17 | SELI << 22 */
/* Splits into PDEC 0x62 and NDEC 0x302. */
#define LPC18_CGU_PLL0USB_NP_DIV             0x00302062      /* PDEC | NDEC << 12 */

/* PLL1: 水晶発振器 から 180000000 Hz */
#define LPC18_PLL1_ENABLE                    1
#define LPC18_PLL1_N                         1
/* 12 MHz / 1 x 15 gives 180 MHz. */
#define LPC18_PLL1_M                         15
#define LPC18_PLL1_HZ                        180000000u
#define LPC18_PLL1_CCO_HZ                    180000000u      /* 直接出力 */
#define LPC18_CGU_PLL1_CTRL                  0x060E08C0

/* コアクロックを上げる途中の段階: PLL1 の出力を半分にして動かす */
#define LPC18_CLOCK_STEP                     1
#define LPC18_CLOCK_STEP_M3_HZ               90000000u       /* BASE_M3_CLK */
/* Differs from LPC18_CGU_PLL1_CTRL only in bits 6 and 7, which are clear here. */
#define LPC18_CGU_PLL1_CTRL_STEP             0x060E0800

/* 内蔵フラッシュの待ちサイクル: コアクロックを上げる前に設定する */
#define LPC18_CLOCK_HAS_FLASH                1
/* The value is one less than the number of clocks: 8 means 9 clocks, which last 50 ns at 180 MHz. */
#define LPC18_CREG_FLASHTIM                  8               /* 9 クロック (BASE_M3_CLK 180000000 Hz) */

/* 整数分周器 */
#define LPC18_IDIV_COUNT                     5

/* ベースクロックの周波数 */
#define LPC18_BASE_SAFE_CLK_HZ               12000000u       /* IRC */
/* Stopped clocks keep the frequency they would have when running, so a value here does not mean
   that the clock is on. */
#define LPC18_BASE_USB0_CLK_HZ               480000000u      /* PLL0USB (停止) */
#define LPC18_BASE_USB1_CLK_HZ               12000000u       /* IRC (停止) */
#define LPC18_BASE_M3_CLK_HZ                 180000000u      /* PLL1 */
/* PLL1 divided by 2 in IDIVB: 180 MHz / 2. */
#define LPC18_BASE_SPIFI_CLK_HZ              90000000u       /* IDIVB */
#define LPC18_BASE_PHY_RX_CLK_HZ             50000000u       /* ENET_TX_CLK */
#define LPC18_BASE_PHY_TX_CLK_HZ             50000000u       /* ENET_TX_CLK */
#define LPC18_BASE_APB1_CLK_HZ               180000000u      /* PLL1 */
#define LPC18_BASE_APB3_CLK_HZ               180000000u      /* PLL1 */
#define LPC18_BASE_LCD_CLK_HZ                12000000u       /* IRC (停止) */
#define LPC18_BASE_SDIO_CLK_HZ               180000000u      /* PLL1 (停止) */
#define LPC18_BASE_SSP0_CLK_HZ               180000000u      /* PLL1 */
#define LPC18_BASE_SSP1_CLK_HZ               180000000u      /* PLL1 */
#define LPC18_BASE_UART0_CLK_HZ              180000000u      /* PLL1 */
#define LPC18_BASE_UART1_CLK_HZ              180000000u      /* PLL1 */
#define LPC18_BASE_UART2_CLK_HZ              180000000u      /* PLL1 */
#define LPC18_BASE_UART3_CLK_HZ              180000000u      /* PLL1 */
#define LPC18_BASE_OUT_CLK_HZ                12000000u       /* IRC (停止) */
#define LPC18_BASE_APLL_CLK_HZ               12000000u       /* IRC (停止) */
#define LPC18_BASE_CGU_OUT0_CLK_HZ           12000000u       /* IRC (停止) */
#define LPC18_BASE_CGU_OUT1_CLK_HZ           12000000u       /* IRC (停止) */
/* Sizes the table and bounds the loop in lpc18_cgu_init. If it exceeded the number of
   initialisers, the remaining entries would be zero and the loop would write 0 at offset 0. */
#define LPC18_BASE_CLOCK_COUNT               21

#define LPC18_EMC_CLOCK_DIV                  2
#define LPC18_CCU1_EMCDIV_CFG_DIV            0x08000000      /* CLK_M3_EMCDIV_CFG.DIV */
/* This is bit 16, the one lpc18_cgu_init clears in CREG6 before it ORs this value in. */
#define LPC18_CREG6_EMC_CLK_SEL              0x00010000      /* CREG6.EMC_CLK_SEL */

#include <stdint.h>

/* One register write: lpc18_cgu_init stores value at offset, entry by entry in table order. */
typedef struct {
    uint16_t offset;  /* CGU (0x40050000) からのオフセット */
    uint32_t value;
} lpc18_base_clock_t;

/* Indexed by divider, IDIVA at 0 to IDIVE at 4. */
extern const uint32_t lpc18_idiv_ctrl[LPC18_IDIV_COUNT];
extern const lpc18_base_clock_t lpc18_base_clocks[LPC18_BASE_CLOCK_COUNT];

#endif /* LPC18_CLOCK_CFG_H_ */
