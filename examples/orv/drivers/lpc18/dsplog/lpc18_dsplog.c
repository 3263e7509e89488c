/*
 * lpc18_dsplog.c
 * ディスパッチ履歴の記録
 */
#include "lpc18xx.h"
#include "lpc18_dsplog.h"
#include "lpc18_dsplog_cfg.h"

#define TIMER_REG(offset)  LPC18_REG(LPC18_DSPLOG_TIMER_BASE + (offset))

static uint32_t next_entry;
static int recording;

void lpc18_dsplog_init(void)
{
    TIMER_REG(0x04u) = 0x2u;   /* TCR: リセット */
    TIMER_REG(0x0Cu) = 0u;     /* PR: 分周なし */
    next_entry = 0;
    recording = 0;
    if (LPC18_DSPLOG_START_AT_OS_START)
        lpc18_dsplog_start();
}

void lpc18_dsplog_start(void)
{
    /* Releases the reset set by init and lets the timer count. next_entry is not touched, so
       recording after a stop continues behind the older entries. */
    TIMER_REG(0x04u) = 0x1u;
    recording = 1;
}

void lpc18_dsplog_stop(void)
{
    /* Only the flag changes: the timer keeps counting and the entries stay for a dump. */
    recording = 0;
}

void lpc18_dsplog_record(uint32_t task)
{
    if (!recording)
        return;
    if (next_entry >= LPC18_DSPLOG_COUNT) {
        if (LPC18_DSPLOG_MODE == 2) {   /* 満杯で停止 (1 はリングバッファ) */
            /* next_entry stays at LPC18_DSPLOG_COUNT, so a dump still prints the full buffer, and
               a new start records nothing until init sets the index back to 0. */
            recording = 0;
            return;
        }
        next_entry = 0;
    }
    lpc18_dsplog_buffer[next_entry].time = TIMER_REG(0x08u);
    lpc18_dsplog_buffer[next_entry].task = task;
    ++next_entry;
}

int lpc18_dsplog_dump(void (*print)(uint32_t time, uint32_t task))
{
    uint32_t i;

    for (i = 0; i < next_entry; ++i)
        print(lpc18_dsplog_buffer[i].time, lpc18_dsplog_buffer[i].task);
    return (int)next_entry;
}
