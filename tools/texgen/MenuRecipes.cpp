// The menu's atlas: white shapes and icons tinted by the images that show
// them, and the two colour fields of the paint picker.
#include "Textures.h"

#include "tools/common/MenuAtlas.h"
#include "tools/common/Sdf.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>

using engine::Color;

namespace texgen {

namespace {

using tools::sdf::Box;
using tools::sdf::Segment;
// Distances are in cell pixels of a 128 grid (x right, y down the screen).
float CircleD(float x, float y, float r) { return tools::sdf::Circle(x, y, r); }
// A triangle, corners in either winding.
float Triangle(float x, float y, float ax, float ay, float bx, float by, float cx, float cy) {
    // The sign of the cross product tells which way the corners run. Multiplying each edge by it
    // makes the inside negative for both windings.
    const float winding = (bx - ax) * (cy - ay) - (by - ay) * (cx - ax) > 0 ? 1.0f : -1.0f;
    auto edge = [&](float x0, float y0, float x1, float y1) {
        const float ex = x1 - x0, ey = y1 - y0, len = std::hypot(ex, ey);
        // Signed distance from the point to the edge's infinite line. Dividing by len gives
        // pixels, so two corners must not coincide: len would be zero.
        return winding * ((x - x0) * ey - (y - y0) * ex) / len;
    };
    // A point is inside only if it is behind all three lines, hence the largest value. Beyond a
    // corner this is less than the true distance, so subtracting a constant grows the triangle
    // with its corners still sharp.
    return std::max({edge(ax, ay, bx, by), edge(bx, by, cx, cy), edge(cx, cy, ax, ay)});
}
using tools::sdf::Cut;
using tools::sdf::Union;

using Shape = std::function<Color(float x, float y, float half)>;

// The shape lives in alpha alone and the colour stays white, which lets the menu's tint set the
// final colour. Distances are negative inside.
Color White(float d) { return Color(1, 1, 1, Coverage(d)); }

// A wheel: tyre ring with a hub, for the type icons.
float Wheel(float x, float y, float cx, float cy, float r) {
    // The hub is a see-through hole, 0.42 of the radius: a wheel of 22 gets a hole of 9.24.
    return Cut(CircleD(x - cx, y - cy, r), CircleD(x - cx, y - cy, r * 0.42f));
}

// Gives the colour of one sample of the named cell. x and y are measured from the cell's centre,
// so a part centred at (cx, cy) is written Box(x - cx, y - cy, ...) with half sizes; x + 14
// therefore means a centre at -14. u and v run 0..1 over the whole cell, and half is half its
// shorter side in grid pixels.
Color ShapeFor(const char* name, float x, float y, float half, float u, float v) {
    // As a std::string the comparisons below test the text; == on the bare pointer would compare
    // addresses.
    const std::string n = name;
    // The one pixel taken off half leaves room for the soft edge inside the cell, so it is not cut
    // off at the border.
    if (n == "panel") return White(Box(x, y, half - 1, half - 1, 30));
    if (n == "button") {
        const float d = Box(x, y, half - 1, half - 1, 34);
        // Lit from above: brighter top, a soft darker foot.
        const float shade = 0.80f + 0.20f * std::clamp((half - y) / (2 * half), 0.0f, 1.0f);
        const float rim = std::clamp(1.0f - std::fabs(d + 5.0f) / 3.0f, 0.0f, 1.0f) * (y < 0 ? 0.12f : 0.0f);
        // Near the top shade is almost 1 already, so the rim would push it over.
        const float c = std::min(1.0f, shade + rim);
        return Color(c, c, c, Coverage(d));
    }
    if (n == "circle") return White(CircleD(x, y, half - 1));
    // The absolute value turns a disc into its outline, and subtracting 7 gives the stroke that
    // much on each side: the ring spans half - 16 to half - 2.
    if (n == "ring") return White(std::fabs(CircleD(x, y, half - 9)) - 7);
    if (n == "glow") {
        const float t = std::clamp(1.0f - std::hypot(x, y) / half, 0.0f, 1.0f);
        return Color(1, 1, 1, t * t);
    }
    if (n == "shadow") {
        // The box is inset by 28 and the fade is 26 long, so the shadow reaches zero 2 pixels
        // before the cell's straight edges. Halfway, at d = 13, alpha is 0.5.
        const float d = Box(x, y, half - 28, half - 28, 20);
        const float t = std::clamp(1.0f - d / 26.0f, 0.0f, 1.0f);
        return Color(1, 1, 1, std::min(1.0f, t * t * (3 - 2 * t)));
    }
    // Fixed sizes, not half: the grid is 128 wide whatever the cell's shape, and a radius equal to
    // the half height rounds the ends fully.
    if (n == "bar") return White(Box(x, y, 63, 15, 15));
    if (n == "fade_right") {
        const float t = 1.0f - u;
        return Color(1, 1, 1, t * t * (3 - 2 * t));
    }
    if (n == "icon_left" || n == "icon_right") {
        // Mirroring x lets both icons share one chevron, whose tip is at -14.
        const float sx = n == "icon_left" ? x : -x;
        // A bold chevron.
        return White(Union(Segment(sx, y, 14, 30, -14, 0, 10), Segment(sx, y, -14, 0, 14, -30, 10)));
    }
    if (n == "icon_back") {
        const float head = Triangle(x, y, -38, 0, -8, 30, -8, -30);
        return White(Union(head, Box(x + 14, y, 26, 9, 3)));
    }
    if (n == "icon_lock") {
        const float body = Box(x, y - 12, 30, 24, 6);
        const float shackle = Cut(Box(x, y + 20, 20, 24, 20), Box(x, y + 20, 11, 15, 11));
        const float keyhole = Union(CircleD(x, y - 6, 6), Box(x, y - 18, 3, 10));
        // 1e3 stands for a point far outside, which Union ignores, so the shackle counts only
        // above the centre line. The keyhole is cut last to go through the joined shape.
        return White(Cut(Union(body, y < 0 ? shackle : 1e3f), keyhole));
    }
    // Subtracting 3 pushes all three sides outwards by 3 pixels.
    if (n == "icon_play") return White(Triangle(x, y, -18, -30, 30, 0, -18, 30) - 3);
    if (n == "icon_video") {
        const float screen = Box(x - 8, y, 26, 22, 6);
        const float lens = Triangle(x, y, 20, 0, 42, -18, 42, 18);
        const float play = Triangle(x, y, -4, -11, 16, 0, -4, 11);
        return White(Cut(Union(Box(x - 4, y, 32, 26, 8), lens), play));
        (void)screen;
    }
    if (n == "icon_exit") {
        // The inner box is 8 pixels smaller on every side, which leaves a door frame of that
        // width.
        const float door = Cut(Box(x - 10, y, 22, 36, 4), Box(x - 10, y, 14, 28, 2));
        const float arrow = Union(Triangle(x, y, -40, 0, -20, 18, -20, -18), Box(x - 2, y, 22, 6));
        return White(Union(door, arrow));
    }
    if (n == "icon_channel") {
        // A paper dart, the sign of a message channel.
        const float wing = Triangle(x, y, -40, 2, 38, 30, 4, -30);
        const float fold = Triangle(x, y, -4, -6, 38, 30, 4, -30);
        return White(Cut(wing, Segment(x, y, -4, -6, 38, 30, 2.5f) * (fold < 0 ? 1.0f : 1e3f)));
    }
    if (n == "type_offroad") {
        const float body = Box(x, y - 2, 44, 12, 5);
        const float cabin = Box(x - 4, y + 18, 26, 12, 6);
        const float window = Box(x - 4, y + 18, 20, 7, 3);
        const float wheels = Union(Wheel(x, y, -26, 20, 13), Wheel(x, y, 28, 20, 13));
        // The arches have radius 15 around wheels of 13, leaving a 2 pixel gap. The wheels must be
        // joined after the cut, or the arches would erase them.
        return White(Union(Cut(Cut(Union(body, cabin), window), Union(CircleD(x + 26, y - 20, 15), CircleD(x - 28, y - 20, 15))), wheels));
    }
    if (n == "type_truck") {
        const float box = Box(x + 14, y + 8, 32, 22, 3);
        const float cab = Box(x - 32, y - 2, 14, 20, 4);
        const float window = Box(x - 34, y + 8, 8, 6, 2);
        const float wheels = Union(Union(Wheel(x, y, -32, 26, 12), Wheel(x, y, -6, 26, 12)), Wheel(x, y, 32, 26, 12));
        return White(Union(Cut(Union(box, cab), window), wheels));
    }
    if (n == "type_tractor") {
        const float cabin = Cut(Box(x + 14, y + 18, 18, 22, 3), Box(x + 14, y + 20, 12, 16, 2));
        const float hood = Box(x - 20, y - 2, 22, 10, 4);
        const float pipe = Box(x - 28, y + 18, 3, 12);
        // Wheel centres differ in height so that both stand on nearly the same ground: 18 + 22 =
        // 40 and 26 + 13 = 39.
        const float wheels = Union(Wheel(x, y, -18, 18, 22), Wheel(x, y, 30, 26, 13));
        return White(Union(Union(Union(cabin, hood), pipe), wheels));
    }
    if (n == "type_machinery") {
        const float tracks = Box(x + 4, y - 30, 40, 10, 10);
        const float body = Box(x + 8, y - 6, 28, 14, 4);
        const float boom = Segment(x, y, 14, 4, 34, -30, 6);
        // Starts where the boom ends, at (34, -30); move the two together to keep the arm joined.
        const float stick = Segment(x, y, 34, -30, 42, 8, 5);
        const float bucket = Triangle(x, y, 34, 8, 50, 8, 42, 26);
        return White(Union(Union(Union(Union(Cut(tracks, Box(x + 4, y - 30, 34, 4, 4)), body), boom), stick), bucket));
    }
    if (n == "icon_paint") {
        const float roller = Box(x, y + 22, 34, 12, 6);
        const float arm = Union(Segment(x, y, 34, -22, 40, -4, 4), Segment(x, y, 40, -4, 0, 4, 4));
        const float handle = Box(x, y - 26, 7, 22, 4);
        return White(Union(Union(roller, arm), Union(Segment(x, y, 0, 4, 0, 8, 4), handle)));
    }
    if (n == "icon_info") {
        const float ring = std::fabs(CircleD(x, y, 40)) - 6;
        return White(Union(ring, Union(CircleD(x, y + 20, 7), Box(x, y - 8, 6, 18, 3))));
    }
    if (n == "icon_wrench") {
        const float a = 0.785f, c = std::cos(a), s = std::sin(a);
        // Turns the sample point by 45 degrees instead of the shape, so handle and head can be
        // laid out upright. The head, at (0, -28) in turned coordinates, lands near (-20, -20),
        // the upper left.
        const float rx = x * c - y * s, ry = x * s + y * c;
        const float handle = Box(rx, ry - 10, 8, 34, 8);
        const float head = Cut(CircleD(rx, ry + 28, 20), Box(rx, ry + 42, 8, 16));
        return White(Union(handle, head));
    }
    if (n == "icon_reset") {
        const float arc = std::fabs(CircleD(x, y, 30)) - 7;
        const float gap = Triangle(x, y, 0, 0, 50, -60, 60, 10);
        const float head = Triangle(x, y, 14, -48, 46, -30, 20, -14);
        // The arrow head is added after the wedge is cut, since the two overlap and the cut would
        // otherwise take part of it.
        return White(Union(Cut(arc, gap), head));
    }
    if (n == "icon_star") {
        float best = 1e3f;
        for (int k = 0; k < 5; ++k) {
            const float a0 = 1.5708f + k * 1.2566f, a1 = a0 + 2.5133f;
            // Each triangle joins the centre to two tips 144 degrees apart, and the five overlap
            // into a star. The minus on sin points the first tip up the screen.
            best = Union(best, Triangle(x, y, 0, 0, 44 * std::cos(a0), -44 * std::sin(a0), 44 * std::cos(a1), -44 * std::sin(a1)));
        }
        return White(best - 2);
    }
    if (n == "icon_garage") {
        const float roof = Triangle(x, y, -46, -4, 46, -4, 0, -40);
        const float walls = Box(x, y - 18, 38, 24, 2);
        const float door = Box(x, y - 24, 24, 18, 1);
        float slats = 1e3f;
        // Slat centres fall at y = 12, 21, 30 and 39, all inside the door opening that spans 6 to
        // 42.
        for (int k = 0; k < 4; ++k) slats = Union(slats, Box(x, y - 12 - k * 9.0f, 22, 2));
        return White(Union(Union(roof, Cut(walls, door)), slats));
    }
    if (n == "icon_gear") {
        const float r = std::hypot(x, y), a = std::atan2(y, x);
        // Eight teeth: the rim pushed out where the angle sits near a tooth.
        const float tooth = std::cos(a * 8.0f) > 0.35f ? 44.0f : 34.0f;
        // Only the outer radius varies with the angle, 44 on a tooth and 34 between; the centre
        // hole stays round.
        return White(Cut(r - tooth, CircleD(x, y, 14)));
    }
    if (n == "icon_globe") {
        const float ring = std::fabs(CircleD(x, y, 40)) - 5;
        // Scaling x by 2.4 squeezes the circle into an ellipse 16.7 pixels either side of the
        // centre. Dividing by 2.4 afterwards brings the distance back to pixels where it crosses
        // the equator.
        const float meridian = std::fabs(std::hypot(x * 2.4f, y) - 40) / 2.4f - 3.5f;
        const float equator = Box(x, y, 40, 3.5f);
        const float north = Box(x, y + 20, 34, 3);
        const float south = Box(x, y - 20, 34, 3);
        const float inside = CircleD(x, y, 40);
        // Taking the max with the disc clips the grid lines to the globe before the ring is added.
        return White(Union(ring, std::max(inside, Union(Union(meridian, equator), Union(north, south)))));
    }
    if (n == "icon_sound") {
        const float box = Box(x + 26, y, 10, 14, 2);
        const float cone = Triangle(x, y, -20, -14, 2, -36, 2, 36);
        const float cone2 = Box(x + 8, y, 12, 14);
        float waves = 1e3f;
        for (float rr : {20.0f, 34.0f}) {
            const float arc = std::fabs(CircleD(x - 8, y, rr)) - 4;
            // Cuts each full circle down to an arc on the right: only x beyond 14, and up to 0.8
            // of the radius above and below, so 16 for the small one.
            waves = Union(waves, x > 14 ? std::max(arc, std::fabs(y) - rr * 0.8f) : 1e3f);
        }
        return White(Union(Union(box, Union(cone, cone2)), waves));
    }
    if (n == "icon_music") {
        const float head1 = std::hypot((x + 20) * 0.8f, y - 26) - 12;
        const float head2 = std::hypot((x - 22) * 0.8f, y - 18) - 12;
        const float stem1 = Box(x + 10, y + 2, 3.5f, 28);
        const float stem2 = Box(x - 32, y + 10, 3.5f, 28);
        const float beam = Segment(x, y, -10, -26, 32, -34, 6);
        return White(Union(Union(head1, head2), Union(Union(stem1, stem2), beam)));
    }
    if (n == "icon_vibration") {
        const float phone = Cut(Box(x, y, 18, 34, 6), Box(x, y, 11, 26, 2));
        float waves = 1e3f;
        for (float side : {-1.0f, 1.0f})
            for (int k = 0; k < 3; ++k) {
                const float sx = side * 32, y0 = -18.0f + k * 12;
                // Each step goes 6 out and 6 down, then back in. The next k begins where this one
                // ends, 12 lower, so the three join into one zigzag.
                waves = Union(waves, Segment(x, y, sx, y0, sx + side * 6, y0 + 6, 3));
                waves = Union(waves, Segment(x, y, sx + side * 6, y0 + 6, sx, y0 + 12, 3));
            }
        return White(Union(phone, waves));
    }
    if (n == "icon_close") return White(Union(Segment(x, y, -28, -28, 28, 28, 8), Segment(x, y, -28, 28, 28, -28, 8)));
    if (n == "picker_hs" || n == "picker_hv") {
        // Hue across; saturation (at full value) or value (at full saturation) up.
        Color c = n == "picker_hs" ? Color::HSVToRGB(u, v, 1.0f) : Color::HSVToRGB(u, 1.0f, v);
        // Replaces only the alpha, to round the field's corners; the hue scale itself is
        // untouched.
        c.a = Coverage(Box(x, y, half - 1, half - 1, 14));
        return c;
    }
    if (n == "picker_handle") {
        const float ring = std::fabs(CircleD(x, y, 22)) - 5;
        // Black within radius 22 and white beyond it, so the handle shows up against both light
        // and dark colours.
        const float shade = CircleD(x, y, 22) < 0 ? 0.0f : 1.0f;
        return Color(shade, shade, shade, Coverage(Union(ring, std::fabs(CircleD(x, y, 27)) - 1.5f)));
    }
    // A name with no match gives a transparent cell and no error, so names in the cell table must
    // match the strings above exactly.
    return Color::Clear();
}

engine::RgbaImage Atlas() {
    using namespace tools::menuatlas;
    // Starting clear keeps the space between cells transparent.
    engine::RgbaImage image(Size, Size, Color::Clear());
    for (const Cell& cell : Cells) {
        // Icons are drawn on a 128 grid scaled to the cell.
        const float scale = cell.width / 128.0f;
        for (int py = 0; py < cell.height; ++py)
            for (int px = 0; px < cell.width; ++px) {
                // The added 0.5 samples at pixel centres, keeping the shapes symmetric: in a cell
                // 256 wide, x runs from -63.75 to 63.75.
                const float u = (px + 0.5f) / cell.width, v = (py + 0.5f) / cell.height;
                // y up inside the cell in the shapes above means "down" on
                // screen: icons were laid out with y growing downwards.
                const float x = (px + 0.5f - cell.width * 0.5f) / scale;
                const float y = (cell.height * 0.5f - (py + 0.5f)) / scale;
                // A square cell gives 64 at any size; one of 128 by 32 gives 16.
                const float half = std::min(cell.width, cell.height) * 0.5f / scale;
                const Color c = ShapeFor(cell.name, x, y, half, u, v);
                // Cells must lie wholly inside the image and not overlap, because all four
                // channels are overwritten, transparent pixels included.
                uint8_t* p = image.Pixel(cell.x + px, cell.y + py);
                p[0] = engine::RgbaImage::ToByte(c.r);
                p[1] = engine::RgbaImage::ToByte(c.g);
                p[2] = engine::RgbaImage::ToByte(c.b);
                p[3] = engine::RgbaImage::ToByte(c.a);
            }
    }
    return image;
}

} // namespace

std::vector<Recipe> MenuRecipes() { return {{"menu_atlas", Atlas}}; }

} // namespace texgen
