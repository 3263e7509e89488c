// Kind codes sent to the host with every kernel-object announcement.
#pragma once

enum KernelObjKind : int {
    KernelObjTask = 0,
    KernelObjSemaphore = 1,
    KernelObjEventFlag = 2,
    KernelObjMailbox = 4,
    KernelObjIsr = 14,
    KernelObjNonKnlIsr = 15,
};
