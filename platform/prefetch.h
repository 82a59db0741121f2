// Cache prefetch: asks the processor to start loading the cache line (64 bytes) at an address
// into its cache for a read soon after. It does not wait for the line and never faults, whatever
// the address. Used where a walk reads records that lie far apart in memory one after the other,
// and each would otherwise be waited for in turn; nowhere else.
#pragma once

inline void PrefetchForRead(const void* address) {
    __builtin_prefetch(address);
}
