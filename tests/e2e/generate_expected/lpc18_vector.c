/*
 * lpc18_vector.c
 * 例外の既定ハンドラ、例外ハンドラ表の設定と優先度グループの設定
 */
#include "lpc18xx.h"
#include "lpc18_cpu_cfg.h"

void lpc18_default_handler(void)
{
    for (;;) {
        /* 登録されていない例外: デバッガで停止させる */
    }
}

void lpc18_vector_init(void)
{
    /* 以後の例外は生成した表 (LPC18_VECTOR_ALIGN バイト境界) から引く */
    LPC18_SCB_VTOR = (uint32_t)lpc18_exception_table;
    __asm__ volatile ("dsb" ::: "memory");
    LPC18_SCB_AIRCR = LPC18_SCB_AIRCR_VALUE;
}
