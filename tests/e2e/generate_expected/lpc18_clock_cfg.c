/*
 * lpc18_clock_cfg.c
 * クロック構成 (CGU) の設定表
 *
 * このファイルは Orv 構成ツールが自動生成しました。直接編集しないでください。
 * 設定を変更するときは構成ツールで変更し、再生成してください。
 */

#include "lpc18_clock_cfg.h"

/* 整数分周器 IDIVA..IDIVE の CTRL レジスタ値 */
const uint32_t lpc18_idiv_ctrl[LPC18_IDIV_COUNT] = {
    0x01000801,  /* IDIVA: IRC / 1 (停止) */
    0x09000804,  /* IDIVB: PLL1 / 2 */
    0x01000801,  /* IDIVC: IRC / 1 (停止) */
    0x01000801,  /* IDIVD: IRC / 1 (停止) */
    0x01000801,  /* IDIVE: IRC / 1 (停止) */
};

/* ベースクロックの設定表: CGU のレジスタオフセットと値 */
const lpc18_base_clock_t lpc18_base_clocks[LPC18_BASE_CLOCK_COUNT] = {
    { 0x05C, 0x01000800 },  /* BASE_SAFE_CLK */
    { 0x060, 0x07000801 },  /* BASE_USB0_CLK */
    { 0x068, 0x01000801 },  /* BASE_USB1_CLK */
    { 0x06C, 0x09000800 },  /* BASE_M3_CLK */
    { 0x070, 0x0D000800 },  /* BASE_SPIFI_CLK */
    { 0x078, 0x03000800 },  /* BASE_PHY_RX_CLK */
    { 0x07C, 0x03000800 },  /* BASE_PHY_TX_CLK */
    { 0x080, 0x09000800 },  /* BASE_APB1_CLK */
    { 0x084, 0x09000800 },  /* BASE_APB3_CLK */
    { 0x088, 0x01000801 },  /* BASE_LCD_CLK */
    { 0x090, 0x09000801 },  /* BASE_SDIO_CLK */
    { 0x094, 0x09000800 },  /* BASE_SSP0_CLK */
    { 0x098, 0x09000800 },  /* BASE_SSP1_CLK */
    { 0x09C, 0x09000800 },  /* BASE_UART0_CLK */
    { 0x0A0, 0x09000800 },  /* BASE_UART1_CLK */
    { 0x0A4, 0x09000800 },  /* BASE_UART2_CLK */
    { 0x0A8, 0x09000800 },  /* BASE_UART3_CLK */
    { 0x0AC, 0x01000801 },  /* BASE_OUT_CLK */
    { 0x0C0, 0x01000801 },  /* BASE_APLL_CLK */
    { 0x0C4, 0x01000801 },  /* BASE_CGU_OUT0_CLK */
    { 0x0C8, 0x01000801 },  /* BASE_CGU_OUT1_CLK */
};
