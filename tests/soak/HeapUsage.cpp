#include "HeapUsage.h"

#if defined(__SANITIZE_ADDRESS__)
#include <cstddef>
// GCC's runtime has the call but the system ships its header only with clang.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

namespace soak {

size_t HeapBytesInUse() {
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
#endif
}

const char* HeapCounterName() {
#if defined(__SANITIZE_ADDRESS__)
    return "the address sanitizer's allocated bytes";
#else
    return "the C library's bytes in use";
#endif
}

} // namespace soak
