/*
 * Asks the kernel for the peak resident size, which Linux gives in units of 1024 bytes, and glibc
 * for the heap in use, and turns both into millions of bytes.
 */
#include "bench/Memory.h"

#include <malloc.h>
#include <sys/resource.h>

namespace bench {

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) * 1024 / 1e6;
}

double AllocatedMegabytes() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / 1e6;
}

}  // namespace bench
