/*
 * board.h
 * 汎用ボード (ボード固有の端子なし)
 */
#ifndef BOARD_H_
#define BOARD_H_

void board_init(void);
void board_led(int on);

#endif /* BOARD_H_ */
