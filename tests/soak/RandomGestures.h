#pragma once

#include <cstdint>
#include <random>
#include <string>

namespace soak {

// Part of the screen, as fractions of its width and height from the bottom left.
struct ScreenArea {
    float left = 0.0f;
    float right = 1.0f;
    float bottom = 0.0f;
    float top = 1.0f;
};

// Random taps, drags and pinches as input script lines (engine::InputScript),
// one after the other, from a seed: the same seed gives the same gestures.
// Every finger stays inside the area for the whole gesture, so an area clear
// of the buttons keeps the gestures off them.
class RandomGestures {
public:
    explicit RandomGestures(uint32_t seed) : random(seed) {}

    // `count` gestures, the first on `firstFrame`, for a screen `screenWidth`
    // pixels wide (a pinch's fingers are that many pixels apart). `lastFrame`
    // is the last frame a finger of them is on the screen.
    // Without `pinches` only taps and drags.
    std::string Script(const ScreenArea& area, int count, int64_t firstFrame, int screenWidth, int64_t& lastFrame,
                       bool pinches = true);

private:
    int Between(int low, int high);        // both included
    float Between(float low, float high);

    std::mt19937 random;
};

} // namespace soak
