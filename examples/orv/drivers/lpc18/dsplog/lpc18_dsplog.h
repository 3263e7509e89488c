/*
 * lpc18_dsplog.h
 * ディスパッチ履歴: タスク切り替えをタイマの時刻とともに記録する
 */
#ifndef LPC18_DSPLOG_H_
#define LPC18_DSPLOG_H_

#include <stdint.h>

void lpc18_dsplog_init(void);
void lpc18_dsplog_start(void);
void lpc18_dsplog_stop(void);
/* Calls print once per entry from index 0 upwards and returns the number of entries printed. */
int lpc18_dsplog_dump(void (*print)(uint32_t time, uint32_t task));
void lpc18_dsplog_record(uint32_t task);

#endif /* LPC18_DSPLOG_H_ */
