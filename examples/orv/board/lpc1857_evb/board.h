/*
 * board.h
 * LPC1857 ï]âøÉ{Å[Éh
 */
#ifndef BOARD_H_
#define BOARD_H_

void board_init(void);
void board_led(int on);

#endif /* BOARD_H_ */
