/*
 * lpc18_memory.ld
 * リンカのメモリ定義
 *
 * このファイルは Orv 構成ツールが自動生成しました。直接編集しないでください。
 * 設定を変更するときは構成ツールで変更し、再生成してください。
 */

MEMORY
{
  FLASH (rx)  : ORIGIN = 0x1A000000, LENGTH = 0x00080000
  SRAM  (rwx) : ORIGIN = 0x10000000, LENGTH = 0x00008000
}

__sram_start = 0x10000000;
__sram_end = 0x10008000;
