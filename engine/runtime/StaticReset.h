#pragma once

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
};

} // namespace engine
