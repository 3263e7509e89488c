/*
 * lpc18_systick.c
 * SysTick によるタイムティック
 */
#include "lpc18xx.h"
#include "lpc18_systick.h"
#include "lpc18_systick_cfg.h"

extern void kernel_tick(void);

void lpc18_systick_init(void)
{
    /* Replaces the top byte (PRI_15) alone; the lower 24 bits hold other priorities, PendSV among
       them. */
    LPC18_SCB_SHPR3 = (LPC18_SCB_SHPR3 & 0x00FFFFFFu) | LPC18_SYSTICK_SHPR3;
    LPC18_SYST_RVR = LPC18_SYSTICK_RVR;
    /* Any write clears the counter, so the first tick lasts a full period. */
    LPC18_SYST_CVR = 0;
}

void lpc18_systick_start(void)
{
    LPC18_SYST_CSR = LPC18_SYSTICK_CSR;
}

void lpc18_systick_stop(void)
{
    LPC18_SYST_CSR = 0;
}

void lpc18_systick_isr(void)
{
    kernel_tick();
}
