/* Places the sample's image in the memory that lpc18_memory.ld generates. */
INCLUDE lpc18_memory.ld
ENTRY(lpc18_reset_handler)

SECTIONS
{
  .text : { *(.text*) *(.rodata*) } > FLASH
  .data : { *(.data*) } > SRAM AT > FLASH
  .bss (NOLOAD) : { *(.bss*) *(COMMON) } > SRAM
}
