/*
 * lpc18xx_flash_startup.s
 * LPC18xx のスタートアップ (内蔵フラッシュから起動)
 */
    .syntax unified
    .thumb

    /* 起動イメージ先頭のベクタ表: 初期スタックポインタ、リセット、フォールト (0-6) と
       ブート ROM が調べるチェックサム (7: 0-6 の和の 2 の補数。イメージを書き込む前に設定する)。
       lpc18_vector_init の後は生成した例外ハンドラ表 (VTOR) が使われる。 */
    .section .isr_vector, "a"
    .word   __sram_end
    .word   lpc18_reset_handler
    .word   lpc18_default_handler
    .word   lpc18_default_handler
    .word   lpc18_default_handler
    .word   lpc18_default_handler
    .word   lpc18_default_handler
    .word   0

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
