/*
 * lpc18_uart.h
 * LPC18xx UART ドライバ (割込み駆動、XON/XOFF フロー制御)
 */
#ifndef LPC18_UART_H_
#define LPC18_UART_H_

#include <stdint.h>

void lpc18_uart_init(void);
/* channel is the row in lpc18_uart_cfg, not the UART number: 0 is UART0 and 1 is UART2. Call
   lpc18_uart_init first, since open enables the interrupt whose priority init sets. */
int lpc18_uart_open(int channel, uint32_t baudrate);
int lpc18_uart_close(int channel);
int lpc18_uart_read(int channel, uint8_t *data, int size);
int lpc18_uart_write(int channel, const uint8_t *data, int size);
int lpc18_uart_ctrl(int channel, int request, uint32_t value);

/* 割込みサービスルーチン (UART0..UART3): カーネルの割込みの入口から呼ばれる */
void lpc18_uart0_isr(intptr_t exinf);
void lpc18_uart1_isr(intptr_t exinf);
void lpc18_uart2_isr(intptr_t exinf);
void lpc18_uart3_isr(intptr_t exinf);

#endif /* LPC18_UART_H_ */
