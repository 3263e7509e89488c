/*
 * lpc18_dsplog_cfg.h
 * ディスパッチ履歴の構成
 *
 * このファイルは Orv 構成ツールが自動生成しました。直接編集しないでください。
 * 設定を変更するときは構成ツールで変更し、再生成してください。
 */

#ifndef LPC18_DSPLOG_CFG_H_
#define LPC18_DSPLOG_CFG_H_

#include <stdint.h>

#define LPC18_DSPLOG_USE                     1
#define LPC18_DSPLOG_START_AT_OS_START       1               /* OS 起動時に記録を始める */
#define LPC18_DSPLOG_TIMER                   3               /* TIMER3 */
#define LPC18_DSPLOG_TIMER_BASE              0x400C4000
/* IRQ 15 is exception 16 + 15 = 31. Its slot in lpc18_exception_table holds lpc18_default_handler,
   so enabling this interrupt would end in that endless loop. */
#define LPC18_DSPLOG_TIMER_IRQ               15
#define LPC18_DSPLOG_TIMER_CLOCK_HZ          180000000u      /* BASE_M3_CLK */
#define LPC18_DSPLOG_MODE                    1               /* リングバッファ (古い記録から上書き) */
/* Sizes lpc18_dsplog_buffer: 128 entries of two 32-bit words take 1024 bytes of RAM. */
#define LPC18_DSPLOG_COUNT                   128             /* 記録数 */
#define LPC18_DSPLOG_INIT                    lpc18_dsplog_init /* 初期化関数 */

/* Both members are 32 bits wide, so an entry is 8 bytes without padding. */
typedef struct {
    uint32_t time;   /* タイマのカウント値 */
    uint32_t task;   /* ディスパッチ先のタスク ID */
} lpc18_dsplog_entry_t;

extern lpc18_dsplog_entry_t lpc18_dsplog_buffer[LPC18_DSPLOG_COUNT];
extern void lpc18_dsplog_init(void);

#endif /* LPC18_DSPLOG_CFG_H_ */
