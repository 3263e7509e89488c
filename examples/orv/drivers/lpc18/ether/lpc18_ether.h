/*
 * lpc18_ether.h
 * LPC18xx Ethernet MAC ƒhƒ‰ƒCƒo
 */
#ifndef LPC18_ETHER_H_
#define LPC18_ETHER_H_

#include <stdint.h>

int lpc18_ether0_init(void);
int lpc18_ether0_open(void);
int lpc18_ether0_close(void);
int lpc18_ether0_send(void);
int lpc18_ether0_recv(void);
int lpc18_ether0_ctrl(void);
int lpc18_ether0_get_mac(void);

/* PHY (lpc18_phy.c) */
int lpc18_phy_reset(uint32_t phy_id);
int lpc18_phy_link(uint32_t phy_id, int mode);

#endif /* LPC18_ETHER_H_ */
