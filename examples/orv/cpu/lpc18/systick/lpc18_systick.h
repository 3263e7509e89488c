/*
 * lpc18_systick.h
 * SysTick によるタイムティック
 */
#ifndef LPC18_SYSTICK_H_
#define LPC18_SYSTICK_H_

void lpc18_systick_init(void);
void lpc18_systick_start(void);
void lpc18_systick_stop(void);
/* Takes no argument, unlike lpc18_ether0_isr, which is passed exinf. */
void lpc18_systick_isr(void);

#endif /* LPC18_SYSTICK_H_ */
