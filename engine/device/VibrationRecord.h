#pragma once

namespace engine {

// Vibration pulses asked for; a desktop has no motor, so they are only counted.
struct VibrationRecord {
    int count = 0;
    double lastTime = -1.0; // the Device clock at the last pulse, -1 before any
};

} // namespace engine
