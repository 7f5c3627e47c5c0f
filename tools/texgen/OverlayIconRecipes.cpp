// The interaction overlay's icons in one atlas of 128-pixel cells: a round
// badge to sit under every icon (a glossy dark disc with a light rim and a
// soft shadow), and white glyphs with a dark edge, tinted by the overlay:
// fuel can, get in, hook, attachment point, detach cross, engine start;
// and the objective markers' glyphs: a clipboard (work on offer), a crate
// (to pick up) and a flag (where to turn in).
// The sheet content/ui/overlay.json names the cells.
#include "Textures.h"

#include "tools/common/Sdf.h"

#include <algorithm>
#include <cmath>
#include <functional>

using engine::Color;

namespace texgen {

namespace {

constexpr int Cell = 128;
constexpr int Columns = 4;
constexpr int Rows = 3;

float Smooth(float edge0, float edge1, float x) {
    float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

using tools::sdf::Box;
using tools::sdf::Segment;
float CircleD(float x, float y, float r) { return tools::sdf::Circle(x, y, r); }

// Source-over of one colour onto a pixel.
Color Over(Color dst, Color src) {
    float a = src.a + dst.a * (1.0f - src.a);
    if (a <= 0.0f) return Color(0, 0, 0, 0);
    auto mix = [&](float s, float d) { return (s * src.a + d * dst.a * (1.0f - src.a)) / a; };
    return Color(mix(src.r, dst.r), mix(src.g, dst.g), mix(src.b, dst.b), a);
}

using Shape = std::function<float(float x, float y)>;

// A white glyph with a dark edge and a faint drop shadow, for tinting.
Color Glyph(const Shape& d, float x, float y) {
    Color out(0, 0, 0, 0);
    float shadow = d(x - 1.5f, y + 3.0f);
    out = Over(out, Color(0, 0, 0, 0.35f * (1.0f - Smooth(-2.0f, 5.0f, shadow))));
    out = Over(out, Color(0.05f, 0.07f, 0.1f, 0.85f * Coverage(d(x, y) - 3.5f)));
    // A touch darker toward the bottom, so the tinted glyph reads as lit from above.
    float shade = 0.86f + 0.14f * Smooth(-40.0f, 40.0f, y);
    out = Over(out, Color(shade, shade, shade, Coverage(d(x, y))));
    return out;
}

Color Badge(float x, float y) {
    const float r = 54.0f;
    Color out(0, 0, 0, 0);
    out = Over(out, Color(0, 0, 0, 0.45f * (1.0f - Smooth(-4.0f, 8.0f, CircleD(x, y + 4.0f, r)))));
    float disc = CircleD(x, y, r);
    // A deep blue-grey, lighter at the top, with a gloss over the upper half.
    float t = Smooth(-r, r, y);
    Color body(0.07f + 0.10f * t, 0.10f + 0.12f * t, 0.16f + 0.16f * t, Coverage(disc));
    out = Over(out, body);
    float gloss = Coverage(CircleD(x, y - 26.0f, 44.0f)) * Coverage(disc + 6.0f) * Smooth(0.0f, 40.0f, y);
    out = Over(out, Color(1, 1, 1, 0.10f * gloss));
    // Rim: a bright outer ring and a thin dark inner line.
    out = Over(out, Color(0.92f, 0.95f, 1.0f, 0.95f * Coverage(std::fabs(disc + 3.0f) - 3.0f)));
    out = Over(out, Color(0, 0, 0, 0.35f * Coverage(std::fabs(disc + 7.0f) - 1.0f)));
    return out;
}

float FuelCan(float x, float y) {
    // Upright can, a handle slot on top, a spout to the left, a cross pressed in.
    float body = Box(x + 3, y + 4, 19, 25, 5);
    float top = Box(x + 9, y - 24, 10, 5, 3);
    float slot = Box(x + 9, y - 24, 5, 1.8f, 1.5f);
    float spout = Segment(x, y, -14, 17, -24, 29, 3.5f);
    float can = std::min(std::max(std::min(body, top), -slot), spout);
    float cross = std::min(Segment(x, y, -9, -15, 15, 15, 2.2f), Segment(x, y, -9, 15, 15, -15, 2.2f));
    return std::max(can, -(cross - 0.0f));
}

float GetIn(float x, float y) {
    // A door opening to the left, an arrow going into it.
    float frame = std::max(Box(x - 14, y, 16, 30, 4), -Box(x - 8, y, 16, 23, 1));
    float shaft = Segment(x, y, -32, 0, 2, 0, 5.0f);
    float head = std::max(std::fabs(y) * 1.1f + x - 16.0f, -x);
    return std::min(frame, std::min(shaft, head));
}

float HookShape(float x, float y) {
    // A crane hook: an eye, the shank, and a bend open to the upper left with a barb.
    x -= 4.0f;
    float eye = std::fabs(CircleD(x - 6, y - 26, 7.0f)) - 3.5f;
    float shank = Segment(x, y, 6, 19, 6, -8, 4.5f);
    float ring = std::fabs(CircleD(x + 6, y + 8, 12.0f)) - 4.5f;
    float bend = (y > -8 && x < -6) ? 1e3f : ring;
    float barb = Segment(x, y, -18, -8, -15, 2, 4.0f);
    return std::min(std::min(eye, shank), std::min(bend, barb));
}

float AttachPoint(float x, float y) {
    float ring = std::fabs(CircleD(x, y, 24.0f)) - 4.0f;
    float ticks = std::min(std::min(Segment(x, y, 0, 26, 0, 38, 4), Segment(x, y, 0, -26, 0, -38, 4)),
                           std::min(Segment(x, y, 26, 0, 38, 0, 4), Segment(x, y, -26, 0, -38, 0, 4)));
    float dot = CircleD(x, y, 8.0f);
    return std::min(std::min(ring, ticks), dot);
}

float CrossShape(float x, float y) {
    return std::min(Segment(x, y, -20, -20, 20, 20, 7.0f), Segment(x, y, -20, 20, 20, -20, 7.0f));
}

float EngineStart(float x, float y) {
    // The power sign: an open ring and a bar through its gap.
    float ring = std::fabs(CircleD(x, y + 2, 25.0f)) - 5.5f;
    float angle = std::atan2(x, y + 2);
    float gap = std::fabs(angle) < 0.6f ? 1e3f : ring;
    float bar = Segment(x, y, 0, 2, 0, 34, 5.5f);
    return std::min(gap, bar);
}

float Clipboard(float x, float y) {
    // A board with a clip at the top and three lines of writing cut out.
    float board = Box(x, y + 4, 22, 28, 4);
    float clip = Box(x, y - 26, 10, 6, 3);
    float lines = std::min(std::min(Box(x, y - 10, 13, 2.5f, 1), Box(x, y + 2, 13, 2.5f, 1)), Box(x + 4, y + 14, 9, 2.5f, 1));
    return std::min(std::max(board, -lines), clip);
}

float Crate(float x, float y) {
    // A box seen from the front: a frame with two diagonal boards cut out between.
    float box = Box(x, y, 26, 26, 3);
    float inner = Box(x, y, 18, 18, 1);
    float brace = Segment(x, y, -18, -18, 18, 18, 3.5f);
    return std::max(box, -std::max(inner, -brace));
}

float Flag(float x, float y) {
    // A pole and a flag waving to the right.
    float pole = Segment(x, y, -18, -32, -18, 30, 3.5f);
    float wave = 3.0f * std::sin((x + 18.0f) * 0.16f);
    float cloth = (x > -18.0f && x < 24.0f) ? std::max(std::fabs(y - 16.0f - wave) - 13.0f, std::max(-18.0f - x, x - 24.0f)) : 1e3f;
    return std::min(pole, cloth);
}

engine::RgbaImage Atlas() {
    engine::RgbaImage image(Cell * Columns, Cell * Rows);
    // Cells from the top left, row by row: clipboard, crate, flag, (free) /
    // badge, fuel, get in, hook / point, cross, engine, badge ring.
    const std::function<Color(float, float)> cells[Columns * Rows] = {
        [](float x, float y) { return Glyph(Clipboard, x, y); },
        [](float x, float y) { return Glyph(Crate, x, y); },
        [](float x, float y) { return Glyph(Flag, x, y); },
        [](float, float) { return Color(0, 0, 0, 0); },
        Badge,
        [](float x, float y) { return Glyph(FuelCan, x, y); },
        [](float x, float y) { return Glyph(GetIn, x, y); },
        [](float x, float y) { return Glyph(HookShape, x, y); },
        [](float x, float y) { return Glyph(AttachPoint, x, y); },
        [](float x, float y) { return Glyph(CrossShape, x, y); },
        [](float x, float y) { return Glyph(EngineStart, x, y); },
        // A plain white ring for progress fills.
        [](float x, float y) { return Color(1, 1, 1, Coverage(std::fabs(CircleD(x, y, 50.0f)) - 6.0f)); },
    };
    for (int py = 0; py < image.Height(); ++py) {
        for (int px = 0; px < image.Width(); ++px) {
            int column = px / Cell, rowFromTop = Rows - 1 - py / Cell;
            float x = static_cast<float>(px % Cell) + 0.5f - Cell * 0.5f;
            float y = static_cast<float>(py % Cell) + 0.5f - Cell * 0.5f;
            Color c = cells[rowFromTop * Columns + column](x, y);
            uint8_t* p = image.Pixel(px, py);
            p[0] = engine::RgbaImage::ToByte(c.r);
            p[1] = engine::RgbaImage::ToByte(c.g);
            p[2] = engine::RgbaImage::ToByte(c.b);
            p[3] = engine::RgbaImage::ToByte(c.a);
        }
    }
    return image;
}

} // namespace

std::vector<Recipe> OverlayIconRecipes() { return {{"overlay_icons", Atlas}}; }

} // namespace texgen
