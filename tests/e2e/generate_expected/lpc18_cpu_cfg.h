/*
 * lpc18_cpu_cfg.h
 * CPU コアと割込み優先度の構成
 *
 * このファイルは Orv 構成ツールが自動生成しました。直接編集しないでください。
 * 設定を変更するときは構成ツールで変更し、再生成してください。
 */

#ifndef LPC18_CPU_CFG_H_
#define LPC18_CPU_CFG_H_

#define LPC18_CPUID                          1800
#define LPC18_CPU_TARGET                     "LPC1857-EVB"   /* ターゲットボード */
#define LPC18_CPU_CORE                       "Cortex-M3"
#define LPC18_CPU_CORE_DIR                   ""
#define LPC18_CPU_CORE_COUNT                 1
#define LPC18_CPU_COREID                     3
#define LPC18_HAS_MPU                        1
#define LPC18_HAS_FPU                        0

/* NVIC: 実装された優先度ビット数とプリエンプション (グループ優先度) のビット数 */
#define LPC18_NVIC_PRIO_BITS                 3
#define LPC18_NVIC_PREEMPTION_BITS           3
#define LPC18_NVIC_PRIGROUP                  4               /* AIRCR.PRIGROUP */
#define LPC18_SCB_AIRCR_VALUE                0x05FA0400      /* VECTKEY | PRIGROUP */

#define LPC18_SLEEP_MODE                     1               /* アイドル時にスリープする */
#define LPC18_INTNO_MAX                      68              /* 最大例外番号 */

typedef void (*lpc18_handler_t)(void);

/*
 * 例外番号で引く例外ハンドラ表。内蔵フラッシュ先頭に置くベクタ表ではない: 初期スタックポインタ (0) と
 * ブート ROM のチェックサム (7) はスタートアップのベクタ表が持ち、この表の 0 と 7 は読まれない。
 * lpc18_vector_init がこの表を VTOR に設定する。
 */
#define LPC18_VECTOR_ALIGN                   512             /* VTOR に置く表の境界 (バイト) */
extern const lpc18_handler_t lpc18_exception_table[LPC18_INTNO_MAX + 1];

#endif /* LPC18_CPU_CFG_H_ */
