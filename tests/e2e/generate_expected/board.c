/*
 * board.c
 * LPC1857 ï]âøÉ{Å[Éh: GPIO7[5] ÇÃ LED
 */
#include "lpc18xx.h"
#include "board.h"

void board_init(void)
{
    board_led(0);
}

void board_led(int on)
{
    if (on)
        LPC18_GPIO_SET(7) = 1u << 5;
    else
        LPC18_GPIO_CLR(7) = 1u << 5;
}
