/*
 * lpc18xx_spifi_startup.s
 * LPC18xx のスタートアップ (SPIFI フラッシュから起動)
 */
    .syntax unified
    .thumb

    .section .isr_vector, "a"
    .word   __sram_end
    .word   lpc18_reset_handler

    .text
    .thumb_func
    .global lpc18_reset_handler
lpc18_reset_handler:
    ldr     r0, =lpc18_cgu_init
    blx     r0
    ldr     r0, =lpc18_scu_init
    blx     r0
    ldr     r0, =lpc18_vector_init
    blx     r0
    ldr     r0, =main
    bx      r0
