#pragma once

#include <type_traits>

namespace engine {

// Resets of process-wide static state (static instances such as a world
// state's Self). Register the reset when the static is first set; the runtime
// runs every registered reset when it shuts down, so each test starts clean.
class StaticReset {
public:
    using Callback = void (*)();

    // Registering the same callback again does nothing.
    static void Register(Callback callback);
    // In registration order.
    static void RunAll();

    // The object a static pointer holds, made with new on first use; the
    // runtime's reset deletes it and empties the pointer.
    template <auto& Slot>
    static auto* GetOrMake() {
        using T = std::remove_pointer_t<std::remove_reference_t<decltype(Slot)>>;
        if (!Slot) {
            Slot = new T();
            Register([] {
                delete Slot;
                Slot = nullptr;
            });
        }
        return Slot;
    }
};

} // namespace engine
