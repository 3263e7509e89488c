/*
 * lpc18_vector.c
 * 例外の既定ハンドラと優先度グループの設定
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
    LPC18_SCB_AIRCR = LPC18_SCB_AIRCR_VALUE;
}
