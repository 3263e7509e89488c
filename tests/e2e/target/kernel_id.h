/* Object ids that the kernel's configuration defines for the sample project. */
#ifndef KERNEL_ID_H_
#define KERNEL_ID_H_

#define ID_SEM_UART0_TX 1
#define ID_SEM_UART0_RX 2
#define ID_SEM_UART2_TX 3
#define ID_SEM_UART2_RX 4

#endif /* KERNEL_ID_H_ */
