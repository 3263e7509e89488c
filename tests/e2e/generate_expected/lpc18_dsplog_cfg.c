/*
 * lpc18_dsplog_cfg.c
 * ディスパッチ履歴のログバッファ
 *
 * このファイルは Orv 構成ツールが自動生成しました。直接編集しないでください。
 * 設定を変更するときは構成ツールで変更し、再生成してください。
 */

#include "lpc18_dsplog_cfg.h"

lpc18_dsplog_entry_t lpc18_dsplog_buffer[LPC18_DSPLOG_COUNT];
