#pragma once

#include <cstddef>

namespace soak {

// Bytes the program holds from its allocator right now: what it asked for
// and has not given back. Under the address sanitizer this is the
// sanitizer's own count, which leaves out its quarantine of freed blocks and
// its shadow memory (resident memory there rises for a long time without a
// leak); otherwise the C library's count of bytes in use across every
// thread's arena, small blocks and mapped large ones alike.
size_t HeapBytesInUse();

// Which allocator HeapBytesInUse reads, for the log.
const char* HeapCounterName();

} // namespace soak
