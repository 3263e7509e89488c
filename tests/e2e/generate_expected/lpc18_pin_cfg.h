/*
 * lpc18_pin_cfg.h
 * 端子機能 (SCU) と GPIO の構成
 *
 * このファイルは Orv 構成ツールが自動生成しました。直接編集しないでください。
 * 設定を変更するときは構成ツールで変更し、再生成してください。
 */

#ifndef LPC18_PIN_CFG_H_
#define LPC18_PIN_CFG_H_

#include <stdint.h>

#define LPC18_SCU_BASE                       0x40086000u
#define LPC18_PIN_CFG_COUNT                  180             /* 端子機能表の項目数 */
#define LPC18_GPIO_PORT_COUNT                8
#define LPC18_SFSUSB_VALUE                   0x02
#define LPC18_SFSI2C0_VALUE                  0x0808

typedef struct {
    uint16_t offset;  /* SCU からのオフセット */
    uint32_t value;   /* SFS レジスタの値 */
} lpc18_pin_cfg_t;

typedef struct {
    uint32_t dir;     /* ビット n = 1: 端子 n は出力 */
    uint32_t data;    /* 出力端子の初期レベル */
} lpc18_gpio_cfg_t;

extern const lpc18_pin_cfg_t lpc18_pin_cfg[LPC18_PIN_CFG_COUNT];
extern const lpc18_gpio_cfg_t lpc18_gpio_cfg[LPC18_GPIO_PORT_COUNT];

#endif /* LPC18_PIN_CFG_H_ */
