/*
 * What the kernel, the start-up code and the application give the generated
 * sources of the sample project, reduced to the symbols they reference. Each
 * interrupt entry calls the routine of the kernel object it serves, so the
 * link also proves that the drivers define those routines.
 */
#include <stdint.h>

#include "lpc18_cgu.h"
#include "lpc18_ether.h"
#include "lpc18_scu.h"
#include "lpc18_uart.h"

extern void lpc18_vector_init(void);

void kernel_tick(void) {}
void kernel_svc_handler(void) {}
void kernel_pendsv_handler(void) {}

/* Interrupt service routines of the sample: Ethernet0 (21), UART0 (40), UART2 (42). */
void kernel_isr_entry_21(void) { lpc18_ether0_isr(0); }
void kernel_isr_entry_40(void) { lpc18_uart0_isr(0); }
void kernel_isr_entry_42(void) { lpc18_uart2_isr(2); }

void except_nmi(void) {}
void except_memory_management(void) {}
void except_bus_fault(void) {}
void except_usage_fault(void) {}
void except_debug_monitor(void) {}
void app_hard_fault(void) {}

void lpc18_reset_handler(void)
{
    lpc18_cgu_init();
    lpc18_scu_init();
    lpc18_vector_init();
    for (;;) {
    }
}
