/*
 * lpc18_cpu_cfg.c
 * 例外ハンドラ表
 *
 * このファイルは Orv 構成ツールが自動生成しました。直接編集しないでください。
 * 設定を変更するときは構成ツールで変更し、再生成してください。
 */

#include "lpc18_cpu_cfg.h"

extern void app_hard_fault(void);
extern void except_bus_fault(void);
extern void except_debug_monitor(void);
extern void except_memory_management(void);
extern void except_nmi(void);
extern void except_usage_fault(void);
extern void kernel_isr_entry_21(void);
extern void kernel_isr_entry_40(void);
extern void kernel_isr_entry_42(void);
extern void kernel_pendsv_handler(void);
extern void kernel_svc_handler(void);
extern void lpc18_default_handler(void);
extern void lpc18_reset_handler(void);
extern void lpc18_systick_isr(void);

/* VTOR に置く表 (内蔵フラッシュ先頭のベクタ表ではない) */
const lpc18_handler_t lpc18_exception_table[LPC18_INTNO_MAX + 1]
    __attribute__((aligned(LPC18_VECTOR_ALIGN))) = {
    /*   0 */ 0,                                 /* 初期スタックポインタ: この表では読まれない */
    /*   1 */ lpc18_reset_handler,               /* Reset: リセット */
    /*   2 */ except_nmi,                        /* NMI: 既定ハンドラ */
    /*   3 */ app_hard_fault,                    /* HardFault: ユーザー定義ハンドラ */
    /*   4 */ except_memory_management,          /* MemManage: 既定ハンドラ */
    /*   5 */ except_bus_fault,                  /* BusFault: 既定ハンドラ */
    /*   6 */ except_usage_fault,                /* UsageFault: 既定ハンドラ */
    /*   7 */ 0,                                 /* 予約 (ブート ROM のチェックサム): この表では読まれない */
    /*   8 */ 0,                                 /* 予約 */
    /*   9 */ 0,                                 /* 予約 */
    /*  10 */ 0,                                 /* 予約 */
    /*  11 */ kernel_svc_handler,                /* SVCall: カーネル */
    /*  12 */ except_debug_monitor,              /* DebugMon: 既定ハンドラ */
    /*  13 */ 0,                                 /* 予約 */
    /*  14 */ kernel_pendsv_handler,             /* PendSV: カーネル */
    /*  15 */ lpc18_systick_isr,                 /* SysTick: SysTick (カーネルのタイマ割込み) */
    /*  16 */ lpc18_default_handler,             /* IRQ0 */
    /*  17 */ lpc18_default_handler,             /* IRQ1 */
    /*  18 */ lpc18_default_handler,             /* IRQ2 */
    /*  19 */ lpc18_default_handler,             /* IRQ3 */
    /*  20 */ lpc18_default_handler,             /* IRQ4 */
    /*  21 */ kernel_isr_entry_21,               /* IRQ5: Ethernet0 (カーネルの入口) */
    /*  22 */ lpc18_default_handler,             /* IRQ6 */
    /*  23 */ lpc18_default_handler,             /* IRQ7 */
    /*  24 */ lpc18_default_handler,             /* IRQ8 */
    /*  25 */ lpc18_default_handler,             /* IRQ9 */
    /*  26 */ lpc18_default_handler,             /* IRQ10 */
    /*  27 */ lpc18_default_handler,             /* IRQ11 */
    /*  28 */ lpc18_default_handler,             /* IRQ12 */
    /*  29 */ lpc18_default_handler,             /* IRQ13 */
    /*  30 */ lpc18_default_handler,             /* IRQ14 */
    /*  31 */ lpc18_default_handler,             /* IRQ15 */
    /*  32 */ lpc18_default_handler,             /* IRQ16 */
    /*  33 */ lpc18_default_handler,             /* IRQ17 */
    /*  34 */ lpc18_default_handler,             /* IRQ18 */
    /*  35 */ lpc18_default_handler,             /* IRQ19 */
    /*  36 */ lpc18_default_handler,             /* IRQ20 */
    /*  37 */ lpc18_default_handler,             /* IRQ21 */
    /*  38 */ lpc18_default_handler,             /* IRQ22 */
    /*  39 */ lpc18_default_handler,             /* IRQ23 */
    /*  40 */ kernel_isr_entry_40,               /* IRQ24: UART0 (カーネルの入口) */
    /*  41 */ lpc18_default_handler,             /* IRQ25 */
    /*  42 */ kernel_isr_entry_42,               /* IRQ26: UART2 (カーネルの入口) */
    /*  43 */ lpc18_default_handler,             /* IRQ27 */
    /*  44 */ lpc18_default_handler,             /* IRQ28 */
    /*  45 */ lpc18_default_handler,             /* IRQ29 */
    /*  46 */ lpc18_default_handler,             /* IRQ30 */
    /*  47 */ lpc18_default_handler,             /* IRQ31 */
    /*  48 */ lpc18_default_handler,             /* IRQ32 */
    /*  49 */ lpc18_default_handler,             /* IRQ33 */
    /*  50 */ lpc18_default_handler,             /* IRQ34 */
    /*  51 */ lpc18_default_handler,             /* IRQ35 */
    /*  52 */ lpc18_default_handler,             /* IRQ36 */
    /*  53 */ lpc18_default_handler,             /* IRQ37 */
    /*  54 */ lpc18_default_handler,             /* IRQ38 */
    /*  55 */ lpc18_default_handler,             /* IRQ39 */
    /*  56 */ lpc18_default_handler,             /* IRQ40 */
    /*  57 */ lpc18_default_handler,             /* IRQ41 */
    /*  58 */ lpc18_default_handler,             /* IRQ42 */
    /*  59 */ lpc18_default_handler,             /* IRQ43 */
    /*  60 */ lpc18_default_handler,             /* IRQ44 */
    /*  61 */ lpc18_default_handler,             /* IRQ45 */
    /*  62 */ lpc18_default_handler,             /* IRQ46 */
    /*  63 */ lpc18_default_handler,             /* IRQ47 */
    /*  64 */ lpc18_default_handler,             /* IRQ48 */
    /*  65 */ lpc18_default_handler,             /* IRQ49 */
    /*  66 */ lpc18_default_handler,             /* IRQ50 */
    /*  67 */ lpc18_default_handler,             /* IRQ51 */
    /*  68 */ lpc18_default_handler,             /* IRQ52 */
};
