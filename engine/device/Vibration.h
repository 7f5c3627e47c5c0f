#pragma once

namespace engine {

// Vibration pulses of the installed device. A desktop has no motor: a pulse is
// only recorded (how many, and the device clock at the last one).
class Vibration {
public:
    static void Pulse();
    static int PulseCount();
    static double LastPulseTime();
};

} // namespace engine
