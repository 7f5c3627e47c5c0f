/*
 * Turns a seeded stream of random numbers into input script text, one line per gesture, each
 * starting after the one before has ended. All draws share one generator, so a second Script call
 * carries on the stream instead of repeating it.
 */
#include "RandomGestures.h"

#include <algorithm>
#include <cstdio>

namespace soak {

namespace {

std::string Percent(float fraction) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f%%", static_cast<double>(fraction) * 100.0);
    return text;
}

} // namespace

int RandomGestures::Between(int low, int high) {
    // high must not lie below low: one below would make the divisor 0.
    return low + static_cast<int>(random() % static_cast<uint32_t>(high - low + 1));
}

float RandomGestures::Between(float low, float high) {
    // 24 bits fit a float exactly, which keeps unit below 1; all 32 could round up to it.
    const float unit = static_cast<float>(random() >> 8) / static_cast<float>(1u << 24);
    return low + (high - low) * unit;
}

std::string RandomGestures::Script(const ScreenArea& area, int count, int64_t firstFrame, int screenWidth,
                                   int64_t& lastFrame, bool pinches) {
    std::string script;
    int64_t frame = firstFrame;
    lastFrame = firstFrame;
    auto x = [&] { return Percent(Between(area.left, area.right)); };
    auto y = [&] { return Percent(Between(area.bottom, area.top)); };
    const float areaWidth = (area.right - area.left) * static_cast<float>(screenWidth);
    for (int i = 0; i < count; ++i) {
        const int kind = Between(0, 99);
        std::string line = std::to_string(frame);
        int64_t end = frame;
        if (kind < 40) {
            line += " tap " + x() + " " + y();
            end = frame + 1;
        } else if (kind < 75 || areaWidth < 80.0f || !pinches) {
            const int frames = Between(3, 30);
            line += " drag " + x() + " " + y() + " " + x() + " " + y() + " " + std::to_string(frames);
            end = frame + frames + 1;
        } else {
            // Two fingers level about the centre, from one distance to another:
            // the centre stays far enough from the sides for the wider one.
            const int widest = static_cast<int>(std::min(areaWidth * 0.9f, 480.0f));
            // Areas under 80 pixels became drags above, so widest is about 72 or more and the
            // range is never empty.
            const int from = Between(40, widest);
            const int to = Between(40, widest);
            // From 100 to 400 pixels on a 1280 wide screen, half is 0.156: in an area from 0.28 to
            // 0.68 the centre falls between 0.436 and 0.524.
            const float half = static_cast<float>(std::max(from, to)) * 0.5f / static_cast<float>(screenWidth);
            const int frames = Between(4, 30);
            line += " pinch " + Percent(Between(area.left + half, area.right - half)) + " " + y() + " " +
                    std::to_string(from) + " " + std::to_string(to) + " " + std::to_string(frames);
            end = frame + frames + 1;
        }
        script += line + "\n";
        lastFrame = end;
        // A 10 frame drag from frame 5 ends on 16; the next gesture starts on 17 to 26.
        frame = end + Between(1, 10);
    }
    return script;
}

} // namespace soak
