/*
 * lpc18_memory.h
 * 内蔵メモリの配置
 *
 * このファイルは Orv 構成ツールが自動生成しました。直接編集しないでください。
 * 設定を変更するときは構成ツールで変更し、再生成してください。
 */

#ifndef LPC18_MEMORY_H_
#define LPC18_MEMORY_H_

#define LPC18_FLASH_LOC                      0x1A000000
#define LPC18_FLASH_SIZE                     0x00080000
#define LPC18_SRAM_LOC                       0x10000000
#define LPC18_SRAM_SIZE                      0x00008000
/* 0x10000000 + 0x00008000, the first address past SRAM. The Cortex-M stack pointer drops before
   each push, so the first word lands at 0x10007FFC. */
#define LPC18_SRAM_END                       0x10008000      /* スタックの初期値 */

#endif /* LPC18_MEMORY_H_ */
