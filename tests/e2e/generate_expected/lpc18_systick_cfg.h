/*
 * lpc18_systick_cfg.h
 * SysTick の構成
 *
 * このファイルは Orv 構成ツールが自動生成しました。直接編集しないでください。
 * 設定を変更するときは構成ツールで変更し、再生成してください。
 */

#ifndef LPC18_SYSTICK_CFG_H_
#define LPC18_SYSTICK_CFG_H_

#define LPC18_SYSTICK_USE                    1
#define LPC18_SYSTICK_INTNO                  15              /* 例外番号 */
#define LPC18_SYSTICK_INTLVL                 224             /* 割込みレベル */
#define LPC18_SYSTICK_ISR                    lpc18_systick_isr
#define LPC18_SYSTICK_EXINF                  0               /* 拡張情報 */
#define LPC18_SYSTICK_INIT                   lpc18_systick_init /* 初期化関数 */
#define LPC18_SYSTICK_TICK_HZ                1000
#define LPC18_SYSTICK_CLOCK_HZ               180000000u      /* BASE_M3_CLK */
/* 180000000 / 1000 - 1 = 179999 = 0x2BF1F. The counter passes through zero, so a period is one
   clock longer than this value. It must fit in 24 bits. */
#define LPC18_SYSTICK_RVR                    0x0002BF1F      /* SYST_RVR */
/* Sets the counter enable, the tick interrupt and the processor clock as source. */
#define LPC18_SYSTICK_CSR                    0x00000007      /* SYST_CSR */
/* Level 224 (0xE0) moved to bits 31..24. With 3 priority bits it is priority 7, the lowest. */
#define LPC18_SYSTICK_SHPR3                  0xE0000000      /* SHPR3.PRI_15 */

extern void lpc18_systick_isr(void);
extern void lpc18_systick_init(void);

#endif /* LPC18_SYSTICK_CFG_H_ */
