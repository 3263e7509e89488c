/*
 * lpc18_scu.c
 * 端子機能と GPIO の初期化
 */
#include "lpc18_scu.h"
#include "lpc18_pin_cfg.h"

void lpc18_scu_init(void)
{
    uint32_t i;

    for (i = 0; i < LPC18_PIN_CFG_COUNT; ++i)
        LPC18_SCU_REG(lpc18_pin_cfg[i].offset) = lpc18_pin_cfg[i].value;

    for (i = 0; i < LPC18_GPIO_PORT_COUNT; ++i) {
        /* 出力にする前に初期レベルを決めておく */
        LPC18_GPIO_SET(i) = lpc18_gpio_cfg[i].data & lpc18_gpio_cfg[i].dir;
        /* Masking with dir leaves input pins out of both writes. With dir = 0x3 and data = 0x1,
           pin 0 is set high and pin 1 low. */
        LPC18_GPIO_CLR(i) = ~lpc18_gpio_cfg[i].data & lpc18_gpio_cfg[i].dir;
        LPC18_GPIO_DIR(i) = lpc18_gpio_cfg[i].dir;
    }
}
