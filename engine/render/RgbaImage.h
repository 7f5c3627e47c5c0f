#pragma once

#include "engine/math/Color.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// An 8-bit RGBA picture in memory. Pixel (0, 0) is the bottom-left corner,
// like screen points and like a GL read-back; rows are stored bottom first.
class RgbaImage {
public:
    RgbaImage() = default;
    RgbaImage(int width, int height, Color fill = Color::Clear());

    int Width() const { return width; }
    int Height() const { return height; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }

    // Four bytes (r, g, b, a) of the pixel; the point must be inside.
    uint8_t* Pixel(int x, int y) { return pixels.data() + (static_cast<size_t>(y) * width + x) * 4; }
    const uint8_t* Pixel(int x, int y) const { return pixels.data() + (static_cast<size_t>(y) * width + x) * 4; }
    Color ColorAt(int x, int y) const;

    void Fill(Color color);
    const std::vector<uint8_t>& Pixels() const { return pixels; }

    // How a PNG is packed: Small (deflated, filtered: pictures kept in the
    // repository) or FastToRead (stored unfiltered, about 2.5 times the size:
    // content the game decodes while it plays, about 6 times faster to read).
    enum class PngPacking { Small, FastToRead };
    // Writes the picture as an 8-bit RGBA PNG, top row first as the format
    // expects. Logs an error and returns false when the file cannot be written.
    bool SavePng(const std::string& path, PngPacking packing = PngPacking::Small) const;

    static uint8_t ToByte(float component);

private:
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;
};

} // namespace engine
