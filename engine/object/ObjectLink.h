#pragma once

#include <cstdint>

namespace engine {

class Object;

// The shared cell behind every Ref: points at its object until the object is
// destroyed, then at nothing. Counted by hand (one thread).
struct ObjectLink {
    Object* target = nullptr;
    uint32_t refs = 0;

    static void Acquire(ObjectLink* link) {
        if (link) ++link->refs;
    }
    // Out of line: inlined into chains of copies, the free confuses GCC's
    // use-after-free analysis into false alarms.
    static void Release(ObjectLink* link);
};

} // namespace engine
