#pragma once

#include "engine/render/RgbaImage.h"

#include <cstdint>
#include <set>

namespace engine::test {

// Distinct RGB colours in rows [y0, y1) (and columns [x0, x1), the whole
// width without them) of a picture, every second pixel: a flat fill or a
// blank frame has a handful, a drawn scene hundreds.
inline int DistinctColours(const RgbaImage& image, int y0, int y1, int x0 = 0, int x1 = -1) {
    if (x1 < 0) x1 = image.Width();
    std::set<uint32_t> colours;
    for (int y = y0; y < y1; y += 2)
        for (int x = x0; x < x1; x += 2) {
            const uint8_t* p = image.Pixel(x, y);
            colours.insert(static_cast<uint32_t>(p[0]) << 16 | static_cast<uint32_t>(p[1]) << 8 | p[2]);
        }
    return static_cast<int>(colours.size());
}

} // namespace engine::test
