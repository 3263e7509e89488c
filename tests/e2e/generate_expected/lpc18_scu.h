/*
 * lpc18_scu.h
 * システム制御ユニット (SCU) の端子機能と GPIO の初期化
 */
#ifndef LPC18_SCU_H_
#define LPC18_SCU_H_

#include "lpc18xx.h"

#define LPC18_SCU_REG(offset)   LPC18_REG(LPC18_SCU_BASE_ADDR + (offset))

/* 端子機能表 (lpc18_pin_cfg.c) を SCU に書き込み、GPIO の方向と初期レベルを設定する */
void lpc18_scu_init(void);

#endif /* LPC18_SCU_H_ */
