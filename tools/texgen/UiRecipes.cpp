// White shapes for the UI (tinted by image colours): a rounded panel for
// nine-slicing, circles for radial fills and a few icons.
#include "Textures.h"

#include "tools/common/Sdf.h"

#include <algorithm>
#include <cmath>

using engine::Color;

namespace texgen {

namespace {

constexpr int Size = 64;

// Signed distance (pixels) to a rounded box centred in the picture.
float RoundedBox(float x, float y, float halfWidth, float halfHeight, float radius) {
    return tools::sdf::Box(x, y, halfWidth, halfHeight, radius);
}

// Pixels from the centre.
template <class F>
engine::RgbaImage Shape(F distance) {
    return Paint(Size, [&](float u, float v) {
        float x = (u - 0.5f) * Size, y = (v - 0.5f) * Size;
        return Color(1, 1, 1, Coverage(distance(x, y)));
    });
}

engine::RgbaImage Panel() { return Shape([](float x, float y) { return RoundedBox(x, y, 31, 31, 12); }); }

engine::RgbaImage Circle() { return Shape([](float x, float y) { return std::hypot(x, y) - 31.0f; }); }

engine::RgbaImage Ring() { return Shape([](float x, float y) { return std::fabs(std::hypot(x, y) - 27.0f) - 4.0f; }); }

engine::RgbaImage Fuel() {
    // A can: body, a spout up and right, a handle hole.
    return Shape([](float x, float y) {
        float body = RoundedBox(x + 2, y + 4, 16, 20, 4);
        float spout = RoundedBox(x - 14, y - 20, 3, 8, 2);
        float hole = RoundedBox(x + 8, y - 10, 5, 3, 2);
        return std::max(std::min(body, spout), -hole);
    });
}

engine::RgbaImage Hook() {
    // A cable down to a hook open to the right.
    return Shape([](float x, float y) {
        float cable = RoundedBox(x, y - 18, 3, 14, 1);
        float bend = std::fabs(std::hypot(x - 6, y + 6) - 10.0f) - 3.5f;
        float open = x > 6 && y > -6 ? 1e3f : bend;
        return std::min(cable, open);
    });
}

engine::RgbaImage Arrow() {
    // Pointing up: a triangle head on a shaft.
    return Shape([](float x, float y) {
        float shaft = RoundedBox(x, y + 8, 5, 16, 1);
        float head = std::max(y - 26.0f, std::max(-y + 2.0f, std::fabs(x) * 1.1f + y - 26.0f));
        return std::min(shaft, head);
    });
}

} // namespace

std::vector<Recipe> UiRecipes() {
    return {{"ui_panel", Panel}, {"ui_circle", Circle}, {"ui_ring", Ring},
            {"icon_fuel", Fuel}, {"icon_hook", Hook},   {"icon_arrow", Arrow}};
}

} // namespace texgen
