/*
 * board.c
 * 汎用ボード (ボード固有の端子なし)
 */
#include "board.h"

void board_init(void)
{
}

void board_led(int on)
{
    (void)on;
}
