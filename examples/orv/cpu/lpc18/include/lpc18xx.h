/*
 * lpc18xx.h
 * LPC18xx の周辺レジスタ定義 (構成ソースとドライバが使う範囲)
 */
#ifndef LPC18XX_H_
#define LPC18XX_H_

#include <stdint.h>

/* An lvalue that can be read or assigned. Being volatile, each use is a real bus access, so an
   expression such as "REG |= x" is a separate read and write and can be interrupted between them. */
#define LPC18_REG(addr)         (*(volatile uint32_t *)(addr))

#define LPC18_CGU_BASE          0x40050000u
#define LPC18_CCU1_BASE         0x40051000u
#define LPC18_RGU_BASE          0x40053000u
#define LPC18_CREG_BASE         0x40043000u
#define LPC18_SCU_BASE_ADDR     0x40086000u
#define LPC18_GPIO_BASE         0x400F4000u

/* CREG */
#define LPC18_CREG0             LPC18_REG(LPC18_CREG_BASE + 0x004u)
#define LPC18_CREG_FLASHCFGA    LPC18_REG(LPC18_CREG_BASE + 0x120u)
#define LPC18_CREG_FLASHCFGB    LPC18_REG(LPC18_CREG_BASE + 0x124u)
/* Shared: the clock setup changes bit 16 and the Ethernet driver bits 0 to 2, so each must keep
   the other's bits when writing. */
#define LPC18_CREG6             LPC18_REG(LPC18_CREG_BASE + 0x12Cu)

/* CCU1: EMC クロックの分周器 */
#define LPC18_CCU1_CLK_M3_EMCDIV_CFG LPC18_REG(LPC18_CCU1_BASE + 0x478u)

/* RGU: 周辺のリセット (RESET_CTRL0 に 1 を書くとリセット、ACTIVE_STATUS0 は 1 で解除済み) */
#define LPC18_RGU_RESET_CTRL0   LPC18_REG(LPC18_RGU_BASE + 0x100u)
#define LPC18_RGU_RESET_ACTIVE_STATUS0 LPC18_REG(LPC18_RGU_BASE + 0x150u)
#define LPC18_RGU_ETHERNET_RST  (1u << 22)

/* GPIO: ポート n の方向、セット、クリア */
#define LPC18_GPIO_DIR(n)       LPC18_REG(LPC18_GPIO_BASE + 0x2000u + 4u * (n))
/* Ones act on their pins and zeros do nothing, so SET and CLR need no read first. */
#define LPC18_GPIO_SET(n)       LPC18_REG(LPC18_GPIO_BASE + 0x2200u + 4u * (n))
#define LPC18_GPIO_CLR(n)       LPC18_REG(LPC18_GPIO_BASE + 0x2280u + 4u * (n))

/* Cortex-M3 システム制御 */
#define LPC18_SCB_VTOR          LPC18_REG(0xE000ED08u)
#define LPC18_SCB_AIRCR         LPC18_REG(0xE000ED0Cu)
#define LPC18_SCB_SHPR3         LPC18_REG(0xE000ED20u)
#define LPC18_SYST_CSR          LPC18_REG(0xE000E010u)
#define LPC18_SYST_RVR          LPC18_REG(0xE000E014u)
#define LPC18_SYST_CVR          LPC18_REG(0xE000E018u)
/* n is the word index, not the interrupt number; each word covers 32 interrupts. */
#define LPC18_NVIC_ISER(n)      LPC18_REG(0xE000E100u + 4u * (n))
/* One byte per interrupt, so a write leaves the neighbours' priorities alone. */
#define LPC18_NVIC_IPR_BYTE(n)  (*(volatile uint8_t *)(0xE000E400u + (n)))

#endif /* LPC18XX_H_ */
