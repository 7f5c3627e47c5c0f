// The HUD's sprites, painted from signed distance shapes: dark glassy
// buttons with a light rim, white glyphs, coloured accents where a state
// needs one (driven wheels, locked differentials, engine start and stop).
#include "tools/uigen/HudSprites.h"

#include "tools/common/Sdf.h"
#include "tools/common/SpriteLayer.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cmath>
#include <functional>
#include <sstream>

namespace uigen {

namespace {

using engine::Color;

// Width in pixels; eight 128-pixel cells fill one row.
constexpr int AtlasSize = 1024;
// Rows go down from the top; the atlas is twice as tall as it is wide.
constexpr int AtlasHeight = 2 * AtlasSize;
constexpr float Pi = 3.14159265f;

using tools::sprite::Clamp01;
using tools::sprite::Cover;
using tools::sprite::Layer;
using tools::sprite::Over;

// Shapes: signed distance in pixels, negative inside, about the sprite's centre.
using tools::sdf::Box;
using tools::sdf::Circle;
using tools::sdf::Segment;
// The band reaches halfWidth to both sides of radius r, so r = 106 with halfWidth 16 covers radii
// 90 to 122.
float Ring(float x, float y, float r, float halfWidth) { return std::fabs(std::hypot(x, y) - r) - halfWidth; }
// A triangle pointing up, apex at (0, top), base at y = bottom, half width w.
float Triangle(float x, float y, float top, float bottom, float w) {
    // The height is a divisor, so top must lie above bottom. Callers that want another direction
    // negate y or swap the axes instead of passing the two in reverse.
    const float h = top - bottom;
    const float k = w / h;
    // The horizontal gap to the slanted side, divided by the slope's length to give the distance
    // at right angles to it. Without that the soft edge would be wider on the slants than on the
    // base.
    const float side = (std::fabs(x) - (top - y) * k) / std::sqrt(1.0f + k * k);
    return std::max(side, std::max(bottom - y, y - top));
}
using tools::sdf::Cut;
using tools::sdf::Union;

// Blends alpha along with the colour. t is not clamped here, so the callers pass it through
// Clamp01 first.
Color Mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

const Color White(1.0f, 1.0f, 1.0f, 1.0f);
const Color Glyph(0.97f, 0.97f, 0.95f, 1.0f);
const Color Dim(0.55f, 0.57f, 0.6f, 1.0f);
const Color Orange(1.0f, 0.62f, 0.12f, 1.0f);
const Color Green(0.32f, 0.86f, 0.38f, 1.0f);
const Color Red(0.95f, 0.28f, 0.24f, 1.0f);
const Color Blue(0.3f, 0.7f, 1.0f, 1.0f);

// A round dark button: shadow, vertical gradient body, light rim, top gloss.
void RoundButton(Layer& l, float r, Color tint = Color(0.16f, 0.18f, 0.21f, 0.86f)) {
    // The layers go on from back to front: shadow, body, rim, gloss. Each fill covers what came
    // before it, so the order matters.
    auto disc = [r](float x, float y) { return Circle(x, y, r); };
    l.Shadow(disc, 8.0f, 0.45f);
    // t is 0 at the top edge and 1 at the bottom one, where the tint falls to 55 percent: a red of
    // 0.16 ends at 0.088. Alpha stays the same all the way.
    l.Fill(disc, [=](float, float y) { return Mix(tint, Color(tint.r * 0.55f, tint.g * 0.55f, tint.b * 0.55f, tint.a), Clamp01(0.5f - y / (2 * r))); });
    // For r = 58 the rim covers radii 53.5 to 57.5, just inside the disc, so the disc's own soft
    // edge stays outside it.
    l.Fill([r](float x, float y) { return Ring(x, y, r - 2.5f, 2.0f); }, Color(1, 1, 1, 0.55f));
    // The gloss is the overlap of a smaller circle moved up and the disc shrunk by 5 pixels, which
    // keeps it off the rim. Its alpha is 0 below y = -0.2 r and reaches 0.10 at y = 0.8 r.
    l.Fill([r](float x, float y) { return std::max(Circle(x, y - r * 0.35f, r * 0.78f), Circle(x, y, r - 5.0f)); },
           [r](float, float y) { return Color(1, 1, 1, 0.10f * Clamp01(y / r + 0.2f)); });
}

// A rounded square button of the same look.
void SquareButton(Layer& l, float half, Color tint = Color(0.16f, 0.18f, 0.21f, 0.86f)) {
    // The corner radius follows the size: half = 42 gives 12.6.
    auto shape = [half](float x, float y) { return Box(x, y, half, half, half * 0.3f); };
    l.Shadow(shape, 8.0f, 0.45f);
    l.Fill(shape, [=](float, float y) { return Mix(tint, Color(tint.r * 0.55f, tint.g * 0.55f, tint.b * 0.55f, tint.a), Clamp01(0.5f - y / (2 * half))); });
    // The outline is inset by 2.5 pixels and its corner radius shrinks by as much, 12.6 to 10.1
    // for half = 42, so it runs parallel to the edge. half has to stay above about 8.4 or that
    // radius would turn negative.
    l.Fill([half](float x, float y) { return std::fabs(Box(x, y, half - 2.5f, half - 2.5f, half * 0.3f - 2.5f)) - 1.8f; },
           Color(1, 1, 1, 0.5f));
}

// Glyphs, drawn about the centre at a scale s (1 = a 128 px cell).
void PowerGlyph(Layer& l, Color c, float s) {
    // At scale 1 the box takes x from -12 to 12 out of the top of the ring. The bar is joined
    // after the cut, or the same box would remove most of it; being 5 to each side, it keeps 7
    // pixels clear on both sides.
    l.Fill([s](float x, float y) {
        const float arc = Ring(x, y, 26 * s, 5 * s);
        const float gap = Box(x, y - 24 * s, 12 * s, 16 * s, 2 * s);
        return Union(Cut(arc, gap), Segment(x, y, 0, 4 * s, 0, 34 * s, 5 * s));
    }, c);
}

void CarTopView(Layer& l, bool frontDriven, bool rearDriven, float s) {
    // Body and axles; driven wheels orange, free wheels grey.
    l.Fill([s](float x, float y) { return Box(x, y, 12 * s, 34 * s, 8 * s); }, Color(0.97f, 0.97f, 0.95f, 0.9f));
    // The front of the car is up, so the front axle lies at y = 22 and the rear one at y = -22,
    // before scaling.
    l.Fill([s](float x, float y) { return Union(Segment(x, y, -24 * s, 22 * s, 24 * s, 22 * s, 3 * s), Segment(x, y, -24 * s, -22 * s, 24 * s, -22 * s, 3 * s)); },
           Glyph);
    // Stepping by 2 from -1 to 1 skips 0 and gives the two signs that place the four wheels.
    for (int side = -1; side <= 1; side += 2)
        for (int axle = -1; axle <= 1; axle += 2) {
            // A positive axle is the upper, front one.
            const bool driven = axle > 0 ? frontDriven : rearDriven;
            l.Fill([=](float x, float y) { return Box(x - side * 28 * s, y - axle * 22 * s, 7 * s, 13 * s, 3 * s); },
                   driven ? Orange : Dim);
        }
}

void DifferentialGlyph(Layer& l, bool frontLocked, bool rearLocked, bool centreLocked, float s) {
    // Two axles with a differential ring each, a shaft between them.
    l.Fill([s](float x, float y) { return Segment(x, y, 0, -22 * s, 0, 22 * s, 3 * s); }, Glyph);
    // Per axle the order is bar, disc, ring, wheels: the disc has to hide the crossing of bar and
    // shaft, and the ring has to lie on the disc's edge.
    for (int axle = -1; axle <= 1; axle += 2) {
        const bool locked = axle > 0 ? frontLocked : rearLocked;
        l.Fill([=](float x, float y) { return Segment(x, y, -34 * s, axle * 24 * s, 34 * s, axle * 24 * s, 3 * s); }, Glyph);
        // An open differential is a dark disc with a light ring; a locked one has both in orange
        // and reads as one solid dot.
        l.Fill([=](float x, float y) { return Circle(x, y - axle * 24 * s, 11 * s); }, locked ? Orange : Color(0.25f, 0.27f, 0.3f, 1));
        l.Fill([=](float x, float y) { return Ring(x, y - axle * 24 * s, 11 * s, 2.5f * s); }, locked ? Orange : Glyph);
        for (int side = -1; side <= 1; side += 2)
            l.Fill([=](float x, float y) { return Box(x - side * 38 * s, y - axle * 24 * s, 5 * s, 11 * s, 2 * s); }, Glyph);
    }
    // Painted last so that the block sits on top of the shaft. With an open centre nothing is
    // drawn and the shaft runs through.
    if (centreLocked) l.Fill([s](float x, float y) { return Box(x, y, 7 * s, 7 * s, 2 * s); }, Orange);
}

void Chevron(Layer& l, float angleDeg, float s, Color c) {
    // The sample point is turned backwards by the angle, which turns the shape forwards,
    // counter-clockwise. At 0 the tip points up and at 180 down.
    const float a = angleDeg * Pi / 180.0f, ca = std::cos(a), sa = std::sin(a);
    l.Fill([=](float x, float y) {
        const float rx = x * ca + y * sa, ry = -x * sa + y * ca;
        return Union(Segment(rx, ry, -18 * s, -8 * s, 0, 12 * s, 6 * s), Segment(rx, ry, 18 * s, -8 * s, 0, 12 * s, 6 * s));
    }, c);
}

void ArrowGlyph(Layer& l, float angleDeg, float s, Color c) {
    // Turned in the same way as Chevron. At 90 degrees the sample (-30, 0) becomes (0, 30), the
    // arrow's tip, so the arrow points left.
    const float a = angleDeg * Pi / 180.0f, ca = std::cos(a), sa = std::sin(a);
    l.Fill([=](float x, float y) {
        const float rx = x * ca + y * sa, ry = -x * sa + y * ca;
        // The shaft ends at y = 6, two units above the base of the head at y = 4. The overlap
        // keeps a soft seam from showing between them.
        return Union(Triangle(rx, ry, 30 * s, 4 * s, 24 * s), Box(rx, ry + 12 * s, 8 * s, 18 * s, 2 * s));
    }, c);
}

void DrumGlyph(Layer& l, float s) {
    // A winch drum with rope turns and a hook hanging from it.
    l.Fill([s](float x, float y) { return Box(x, y - 12 * s, 24 * s, 13 * s, 3 * s); }, Glyph);
    for (int i = -2; i <= 2; ++i)
        l.Fill([=](float x, float y) { return Segment(x, y, i * 8 * s - 3 * s, -1 * s, i * 8 * s + 3 * s, -23 * s, 1.5f * s); },
               Color(0.2f, 0.22f, 0.25f, 1));
    l.Fill([s](float x, float y) { return Box(x, y - 12 * s, 30 * s, 16 * s, 2 * s) + 0.0f * y; },
           Color(0, 0, 0, 0));
    l.Fill([s](float x, float y) { return Union(Box(x + 30 * s, y - 12 * s, 3 * s, 17 * s, 1 * s), Box(x - 30 * s, y - 12 * s, 3 * s, 17 * s, 1 * s)); }, Glyph);
}

} // namespace

// A gear wheel with n teeth of outer radius r, a hub hole of radius hole.
float Cog(float x, float y, float r, int n, float hole) {
    // n is a whole number so that the cosine meets itself where atan2 jumps from pi to -pi;
    // otherwise one tooth would be broken there.
    const float a = std::atan2(y, x), d = std::hypot(x, y);
    // Stretching and clamping the cosine flattens it: above about 0.41 it is a full tooth, below
    // about -0.22 a full gap, with steep flanks between.
    const float tooth = Clamp01(std::cos(a * n) * 1.6f + 0.35f);
    // The outline swings between 0.78 r and r, so r = 44 has gaps at 34.3 and tips at 44. The
    // second term takes out the hub hole.
    return std::max(d - (r * 0.78f + r * 0.22f * tooth), hole - d);
}

// A small car seen from the side, about the centre at a scale s.
void CarSide(Layer& l, Color body, float s) {
    // The cabin reaches down to y = 2 and the lower body up to y = 8, so the two overlap and join
    // as one silhouette.
    l.Fill([s](float x, float y) {
        const float lower = Box(x, y + 2 * s, 34 * s, 10 * s, 5 * s);
        const float cabin = Box(x + 4 * s, y - 12 * s, 18 * s, 10 * s, 5 * s);
        return Union(lower, cabin);
    }, body);
    l.Fill([s](float x, float y) { return Box(x + 4 * s, y - 12 * s, 13 * s, 6 * s, 2 * s); }, Color(0.1f, 0.11f, 0.13f, 0.9f));
    // The wheels come after the body because they must cover its lower edge; the hubs then go on
    // top of the tyres.
    for (float wx : {-20.0f, 20.0f})
        l.Fill([s, wx](float x, float y) { return Circle(x - wx * s, y + 13 * s, 9 * s); }, Color(0.08f, 0.08f, 0.09f, 1));
    for (float wx : {-20.0f, 20.0f})
        l.Fill([s, wx](float x, float y) { return Circle(x - wx * s, y + 13 * s, 3.5f * s); }, Dim);
}

// The sprites of the car interaction panel, the on-foot and region controls.
void PaintCarAndServiceSprites(const std::function<void(const std::string&, int, int, const std::function<void(Layer&)>&)>& place) {
    // The same values as RoundButton's default tint, needed here because this round has no default
    // of its own.
    const Color Base(0.16f, 0.18f, 0.21f, 0.86f);
    // Works through the caller's place, so these sprites share its packing cursor and sprite list.
    // The inner lambda refers to the glyph and tint of this call, which requires place to paint
    // before it returns, as the one in PaintHudAtlas does.
    auto round = [&](const std::string& name, const std::function<void(Layer&)>& glyph, Color tint) {
        place(name, 128, 128, [&](Layer& l) {
            RoundButton(l, 58, tint);
            glyph(l);
        });
    };
    // The interact-with-car button: an empty round plate; its two cogs are
    // children that spin while another car is near.
    round("icon_interact_car", [](Layer&) {}, Base);
    place("cog_large", 128, 128, [](Layer& l) {
        // The shadow takes the same cog values as the fill below; change them together or the
        // shadow no longer fits the teeth.
        l.Shadow([](float x, float y) { return Cog(x, y, 44, 10, 12); }, 6, 0.35f);
        l.Fill([](float x, float y) { return Cog(x, y, 44, 10, 12); },
               [](float, float y) { return Mix(Color(0.72f, 0.74f, 0.78f, 1), Color(0.97f, 0.97f, 0.95f, 1), Clamp01(0.5f + y / 90)); });
        // A groove between radii 19.5 and 24.5, clear of the hub hole at 12 and of the gaps
        // between teeth at 34.3.
        l.Fill([](float x, float y) { return Ring(x, y, 22, 2.5f); }, Color(0.3f, 0.32f, 0.36f, 0.7f));
    });
    place("cog_small", 128, 128, [](Layer& l) {
        // Eight teeth of radius 30, in a cell as large as the big cog's, so the small one fills
        // less of it.
        l.Shadow([](float x, float y) { return Cog(x, y, 30, 8, 8); }, 5, 0.35f);
        l.Fill([](float x, float y) { return Cog(x, y, 30, 8, 8); },
               [](float, float y) { return Mix(Color(0.95f, 0.5f, 0.06f, 1), Color(1.0f, 0.74f, 0.28f, 1), Clamp01(0.5f + y / 60)); });
    });
    round("icon_fuel_transfer", [](Layer& l) {
        // The can's left side is at x = -4, which leaves the left part of the plate to the arrows.
        l.Fill([](float x, float y) { return Cut(Union(Box(x + 12, y - 2, 16, 22, 4), Segment(x, y, 28, 14, 34, 24, 3)), Box(x + 12, y + 10, 8, 4, 1)); }, Orange);
        // Two opposite arrows: the upper has its tip at x = -8 and points right to the can, the
        // lower has its tip at x = -34 and points away.
        l.Fill([](float x, float y) {
            return Union(Union(Segment(x, y, -34, 8, -8, 8, 4), Union(Segment(x, y, -8, 8, -16, 16, 4), Segment(x, y, -8, 8, -16, 0, 4))),
                         Union(Segment(x, y, -8, -12, -34, -12, 4), Union(Segment(x, y, -34, -12, -26, -4, 4), Segment(x, y, -34, -12, -26, -20, 4))));
        }, Glyph);
    }, Base);
    round("icon_enter_car", [](Layer& l) {
        CarSide(l, Glyph, 1.0f);
        // The arrow points down at the roof. Its rounded tip ends at y = 24 and the cabin's top is
        // at y = 22, so a narrow gap keeps them apart.
        l.Fill([](float x, float y) { return Union(Segment(x, y, 0, 46, 0, 28, 4), Union(Segment(x, y, 0, 28, -8, 36, 4), Segment(x, y, 0, 28, 8, 36, 4))); }, Green);
    }, Base);
    round("icon_winch_hook", [](Layer& l) {
        l.Fill([](float x, float y) { return Union(Segment(x, y, 0, 30, 0, 2, 4), Ring(x, y - 36, 6, 3)); }, Glyph);
        l.Fill([](float x, float y) {
            // Keeps the part of the ring below y = -13. That is one pixel above the ring's centre,
            // so the bend overlaps the straight ends that start at y = -14.
            const float hook = std::max(Ring(x, y + 14, 16, 5), (y + 14) - 1.0f);
            return Union(Union(hook, Segment(x, y, 16, -14, 16, -4, 5)), Segment(x, y, -16, -14, -16, 2, 5));
        }, Orange);
    }, Base);
    round("icon_cancel_order", [](Layer& l) {
        // The inner box is 6 pixels smaller on each side, which leaves a sheet outline 6 pixels
        // thick.
        l.Fill([](float x, float y) { return Cut(Box(x, y, 24, 30, 4), Box(x, y, 18, 24, 2)); }, Glyph);
        for (float ly : {-12.0f, 0.0f, 12.0f})
            l.Fill([ly](float x, float y) { return Box(x - 2, y - ly, 11, 2, 1); }, Glyph);
        // Painted last, since the cross lies over the sheet's upper right corner at (24, 30).
        l.Fill([](float x, float y) { return Union(Segment(x, y, 6, 16, 30, 40, 5), Segment(x, y, 6, 40, 30, 16, 5)); }, Red);
    }, Base);
    round("icon_hand", [](Layer& l) {
        l.Fill([](float x, float y) {
            float shape = Box(x, y + 10, 18, 16, 8);
            // Finger centres run from x = -13.5 to 13.5 in steps of 9; at 7 pixels wide they leave
            // gaps of 2. The outer two sit 4 pixels lower, and all reach down into the palm, whose
            // top is at y = 6.
            for (int i = 0; i < 4; ++i) shape = Union(shape, Box(x + 13.5f - 9.0f * i, y - 12 + (i == 0 || i == 3 ? 4.0f : 0.0f), 3.5f, 14, 3.5f));
            return Union(shape, Segment(x, y, -18, 2, -30, -12, 5));
        }, Glyph);
    }, Base);
    round("icon_unlock", [](Layer& l) {
        const Color gold(1.0f, 0.8f, 0.15f, 1);
        l.Fill([](float x, float y) { return Box(x, y + 12, 24, 19, 5); }, gold);
        // The shackle swung open: its arch over the left leg, the right leg free.
        l.Fill([](float x, float y) {
            // The second term keeps what lies above y = 14, the upper half of the ring.
            const float arch = std::max(Ring(x + 12, y - 14, 13, 4.5f), -(y - 14));
            // The legs stand at x = -25 and x = 1, 13 to either side of the arch's centre at -12,
            // so they carry on from its ends.
            return Union(arch, Union(Segment(x, y, -25, 14, -25, 4, 4.5f), Segment(x, y, 1, 14, 1, 10, 4.5f)));
        }, gold);
        // A round hole with a slot below it, dark so that it reads as cut into the gold body.
        l.Fill([](float x, float y) { return Union(Circle(x, y + 8, 5), Box(x, y + 16, 2.5f, 7, 1)); }, Color(0.2f, 0.16f, 0.08f, 1));
    }, Base);
    // The icon under every marker over the world: a round badge with a rim.
    place("overlay_badge", 128, 128, [](Layer& l) {
        // Radius 52 leaves 12 pixels to the cell's edge, room for the 8-pixel shadow.
        l.Shadow([](float x, float y) { return Circle(x, y, 52); }, 8, 0.4f);
        l.Fill([](float x, float y) { return Circle(x, y, 52); },
               [](float, float y) { return Mix(Color(1.0f, 0.55f, 0.08f, 0.95f), Color(1.0f, 0.76f, 0.3f, 0.95f), Clamp01(0.5f + y / 110)); });
        // Covers radii 47 to 53, one pixel past the disc, so the disc's orange edge does not show
        // outside the rim.
        l.Fill([](float x, float y) { return Ring(x, y, 50, 3); }, Color(1, 1, 1, 0.8f));
    });
}

// Packs the sprites in rows in the order of the place calls, so adding or resizing one can move
// all that follow. The image and the sprite list have to be used as a pair: rects from an earlier
// layout would point at other pictures.
HudAtlas PaintHudAtlas() {
    HudAtlas atlas;
    atlas.image = engine::RgbaImage(AtlasSize, AtlasHeight, Color(0, 0, 0, 0));
    // cursorY is the upper edge of the current row, with y counted up from the bottom of the
    // image, so it starts at the full height and falls.
    int cursorX = 0, cursorY = AtlasHeight;
    int rowHeight = 0;
    // Paints one sprite at the cursor and records its rect. A border of 0 means that the sprite is
    // not sliced. w may not exceed the atlas width, since a new row offers no more than that.
    auto place = [&](const std::string& name, int w, int h, const std::function<void(Layer&)>& paint, int border = 0) {
        // The first row is filled to x = 960 by joystick_knob. Another 128 pixels would end at
        // 1088, so icon_engine_start opens a row at x = 0, and cursorY drops by the tallest
        // sprite, 256, from 2048 to 1792.
        if (cursorX + w > AtlasSize) {
            cursorX = 0;
            cursorY -= rowHeight;
            rowHeight = 0;
        }
        // Sprites hang from the row's upper edge, and y is the lower one: the 192-pixel brake
        // pedal in the first row lands at 2048 - 192 = 1856.
        const int y = cursorY - h;
        // A full atlas stops the tool, so no sheet is written with sprites left out.
        if (y < 0) {
            std::fprintf(stderr, "error: no room left in the HUD atlas for '%s'\n", name.c_str());
            std::abort();
        }
        // Each sprite is painted in a layer of its own, which lets the shapes count from the
        // cell's centre wherever the sprite lands.
        Layer layer(w, h);
        paint(layer);
        layer.CopyTo(atlas.image, cursorX, y);
        atlas.sprites.push_back({name, cursorX, y, w, h, border});
        cursorX += w;
        // Remembers the tallest sprite so far, so that the next row starts below all of this one.
        rowHeight = std::max(rowHeight, h);
    };

    // The steering wheel: a thick rim with grips, three spokes, a hub and a
    // yellow top mark that shows how far it is turned.
    place("steering_wheel", 256, 256, [](Layer& l) {
        // The rim covers radii 90 to 122 of the 128 available.
        auto rim = [](float x, float y) { return Ring(x, y, 106, 16); };
        l.Shadow([](float x, float y) { return Ring(x, y, 106, 16); }, 10, 0.35f);
        l.Fill(rim, [](float x, float y) {
            // Light falls from the upper left: on the rim at (-75, 75) the value is 0.5 + 150 /
            // 300 = 1, and at the opposite point it is 0.
            const float light = Clamp01(0.5f + (y - x) / 300.0f);
            return Mix(Color(0.08f, 0.09f, 0.1f, 1), Color(0.34f, 0.36f, 0.4f, 1), light);
        });
        // Grip lines every 15 degrees. They run from radius 94 to 118 and stay inside the rim even
        // with their rounded ends.
        for (int i = 0; i < 24; ++i) {
            const float a = i * Pi / 12.0f;
            l.Fill([a](float x, float y) { return Segment(x, y, std::cos(a) * 94, std::sin(a) * 94, std::cos(a) * 118, std::sin(a) * 118, 1.6f); },
                   Color(0, 0, 0, 0.35f));
        }
        l.Fill([](float x, float y) { return Ring(x, y, 106, 16) + 0 * x * y; }, Color(0, 0, 0, 0));
        // One spoke points straight down and the others lie 2.1 radians, about 120 degrees, to
        // either side. They end at radius 96, inside the rim that begins at 90, and the hub
        // painted next hides where they meet.
        for (float a : {Pi * 0.5f + Pi, Pi * 0.5f + Pi + 2.1f, Pi * 0.5f + Pi - 2.1f})
            l.Fill([a](float x, float y) { return Segment(x, y, 0, 0, std::cos(a) * 96, std::sin(a) * 96, 11); },
                   [](float, float y) { return Mix(Color(0.2f, 0.21f, 0.24f, 1), Color(0.42f, 0.44f, 0.48f, 1), Clamp01(0.5f + y / 200)); });
        l.Fill([](float x, float y) { return Circle(x, y, 34); },
               [](float, float y) { return Mix(Color(0.12f, 0.13f, 0.15f, 1), Color(0.36f, 0.38f, 0.42f, 1), Clamp01(0.5f + y / 70)); });
        l.Fill([](float x, float y) { return Ring(x, y, 34, 2); }, Color(1, 1, 1, 0.35f));
        // The mark spans y = 91 to 121, within the rim, and is straight up in the picture, so an
        // unturned wheel shows it at the top.
        l.Fill([](float x, float y) { return Box(x, y - 106, 8, 15, 3); }, Color(1.0f, 0.78f, 0.1f, 1));
    });
    // The pedals: ridged metal plates, the throttle tall with a green edge,
    // the brake wide with a red one.
    auto pedal = [](Layer& l, float hw, float hh, Color accent) {
        auto plate = [=](float x, float y) { return Box(x, y, hw, hh, 16); };
        l.Shadow(plate, 10, 0.5f);
        l.Fill(plate, [=](float x, float y) {
            // Lighter toward the top and slightly to the right. Dividing by 3 hh instead of 2 hh
            // keeps the ends of the gradient from being reached in the middle column.
            const float t = Clamp01(0.5f + (y + x * 0.3f) / (3 * hh));
            return Mix(Color(0.16f, 0.17f, 0.19f, 0.95f), Color(0.46f, 0.48f, 0.52f, 0.95f), t);
        });
        // The accent band lies 1 to 7 pixels inside the edge; its corner radius is 16 less the
        // inset of 4, to stay parallel.
        l.Fill([=](float x, float y) { return std::fabs(Box(x, y, hw - 4, hh - 4, 12)) - 3.0f; }, accent);
        // Ridges every 22 pixels, keeping 30 clear at both ends. The throttle, hh = 118, gets nine
        // from -88 to 88; the brake, hh = 86, gets six, the last at 54.
        for (float gy = -hh + 30; gy <= hh - 30; gy += 22)
            l.Fill([=](float x, float y) { return Box(x, y - gy, hw - 22, 4, 4); },
                   [](float, float) { return Color(0.08f, 0.09f, 0.1f, 0.9f); });
        // A light line along the upper edge of each ridge, 4 pixels above its centre. It goes
        // through the same positions as the loop before, so both must keep the same bounds and
        // step.
        for (float gy = -hh + 30; gy <= hh - 30; gy += 22)
            l.Fill([=](float x, float y) { return Box(x, y - gy - 4, hw - 22, 1.2f, 1); }, Color(1, 1, 1, 0.25f));
    };
    // The plate half sizes leave at least 10 pixels to the cell's edge, which is the extent of the
    // shadow.
    place("pedal_throttle", 128, 256, [&](Layer& l) { pedal(l, 50, 118, Green); });
    place("pedal_brake", 192, 192, [&](Layer& l) { pedal(l, 84, 86, Red); });
    place("joystick_base", 256, 256, [](Layer& l) {
        l.Fill([](float x, float y) { return Circle(x, y, 120); }, Color(0.1f, 0.11f, 0.13f, 0.45f));
        l.Fill([](float x, float y) { return Ring(x, y, 118, 3); }, Color(1, 1, 1, 0.5f));
        for (float a : {0.0f, 90.0f, 180.0f, 270.0f}) {
            const float r = a * Pi / 180.0f;
            l.Fill([r](float x, float y) {
                // rx runs along the direction of the arrow and ry across it. Handing them over
                // swapped makes the apex lie outward at radius 104 and the base at 88, so all four
                // arrows point away from the centre.
                const float rx = x * std::cos(r) + y * std::sin(r), ry = -x * std::sin(r) + y * std::cos(r);
                return Triangle(ry, rx - 0.0f, 104, 88, 12);
            }, Color(1, 1, 1, 0.6f));
        }
    });
    place("steering_wheel_spare", 1, 1, [](Layer&) {});
    atlas.sprites.pop_back();
    cursorX -= 1;

    // Round buttons with glyphs (128 px cells).
    auto round = [&](const std::string& name, const std::function<void(Layer&)>& glyph, Color tint = Color(0.16f, 0.18f, 0.21f, 0.86f)) {
        // The glyph and tint are held by reference, which works because place calls the painter
        // before it returns. The plate goes first so that the glyph lies on it.
        place(name, 128, 128, [&](Layer& l) {
            RoundButton(l, 58, tint);
            glyph(l);
        });
    };
    round("joystick_knob", [](Layer& l) {
        l.Fill([](float x, float y) { return Circle(x, y, 40); },
               [](float, float y) { return Mix(Color(0.55f, 0.58f, 0.62f, 1), Color(0.9f, 0.92f, 0.95f, 1), Clamp01(0.5f + y / 80)); });
    });
    round("icon_engine_start", [](Layer& l) { PowerGlyph(l, Green, 1.0f); });
    round("icon_engine_stop", [](Layer& l) { PowerGlyph(l, Red, 1.0f); });
    // Has no plate: the band covers radii 56 to 64, up to the cell's edge, so over a button of the
    // same size it lies on the rim of the 58-pixel disc.
    place("ring_progress", 128, 128, [](Layer& l) { l.Fill([](float x, float y) { return Ring(x, y, 60, 4); }, White); });
    round("icon_camera", [](Layer& l) {
        // The bump's lower edge is 2 pixels inside the body, which joins the two. The lens hole
        // has radius 13, and the dot of radius 7 added after it leaves a dark ring 6 wide.
        l.Fill([](float x, float y) { return Cut(Union(Box(x, y + 4, 30, 20, 6), Box(x + 10, y - 20, 10, 6, 2)), Circle(x, y + 4, 13)); }, Glyph);
        l.Fill([](float x, float y) { return Circle(x, y + 4, 7); }, Glyph);
    });
    round("icon_map", [](Layer& l) {
        l.Fill([](float x, float y) {
            const float panel = Box(x, y, 30, 24, 3);
            // The fold lines run 2 pixels past the panel's top and bottom, so they divide it fully
            // into three strips.
            return Cut(panel, Union(Segment(x, y, -10, -26, -10, 26, 2.0f), Segment(x, y, 10, -26, 10, 26, 2.0f)));
        }, Glyph);
        // Negating y turns the triangle over: its apex is at y = 2 and its base at y = 14, so it
        // points down.
        l.Fill([](float x, float y) { return Union(Circle(x + 18, y + 8, 7), Triangle(x - 18, -y + 10, 8, -4, 6)); }, Red);
    });
    round("icon_pause", [](Layer& l) {
        l.Fill([](float x, float y) { return Union(Box(x - 12, y, 7, 24, 3), Box(x + 12, y, 7, 24, 3)); }, Glyph);
    });
    round("icon_rope_in", [](Layer& l) {
        DrumGlyph(l, 0.9f);
        ArrowGlyph(l, 0, 0.6f, Orange);
    });
    round("icon_rope_out", [](Layer& l) {
        DrumGlyph(l, 0.9f);
        l.Fill([](float x, float y) { return Union(Triangle(x, -y + 6, 30, 8, 14), Box(x, y - 16, 5, 10, 2)); }, Blue);
    });
    round("icon_exit", [](Layer& l) {
        l.Fill([](float x, float y) { return Cut(Box(x + 8, y, 18, 28, 3), Box(x + 8, y, 12, 22, 2)); }, Glyph);
        l.Fill([](float x, float y) { return Union(Segment(x, y, -26, 0, 6, 0, 4), Union(Segment(x, y, -26, 0, -14, 12, 4), Segment(x, y, -26, 0, -14, -12, 4))); }, Orange);
    });
    round("icon_towing", [](Layer& l) {
        l.Fill([](float x, float y) { return Union(Segment(x, y, -30, -8, 14, -8, 4), Ring(x - 22, y - 8, 8, 3.5f)); }, Glyph);
        l.Fill([](float x, float y) { return Union(Circle(x + 18, y - 8, 8), Segment(x, y, 18, -8, 30, 14, 4)); }, Orange);
    });
    // The flags are front, then rear.
    round("icon_awd", [](Layer& l) { CarTopView(l, true, true, 0.9f); });
    round("icon_fwd", [](Layer& l) { CarTopView(l, true, false, 0.9f); });
    round("icon_rwd", [](Layer& l) { CarTopView(l, false, true, 0.9f); });
    round("icon_diff_open", [](Layer& l) { DifferentialGlyph(l, false, false, false, 0.9f); });
    round("icon_diff_front", [](Layer& l) { DifferentialGlyph(l, true, false, false, 0.9f); });
    round("icon_diff_rear", [](Layer& l) { DifferentialGlyph(l, false, true, false, 0.9f); });
    // The flags are front, rear, centre, in that order. Only this state locks the centre and so
    // shows the block on the shaft.
    round("icon_diff_locked", [](Layer& l) { DifferentialGlyph(l, true, true, true, 0.9f); });
    round("btn_steer_left", [](Layer& l) { ArrowGlyph(l, 90, 1.0f, Glyph); });
    round("btn_steer_right", [](Layer& l) { ArrowGlyph(l, -90, 1.0f, Glyph); });
    round("btn_handbrake", [](Layer& l) {
        l.Fill([](float x, float y) { return Ring(x, y, 28, 5); }, Red);
        // A letter P: the stem stands at x = -7, and the box takes away the part of the ring to
        // the left of it, leaving the bowl.
        l.Fill([](float x, float y) { return Union(Box(x + 7, y, 4, 17, 1), Cut(Ring(x - 1, y - 6, 9, 4), Box(x + 13, y - 6, 6, 14, 0))); }, Red);
        // Drops the middle where x is within 22 of the centre, which leaves one arc on each side
        // of the ring.
        l.Fill([](float x, float y) { return std::max(Ring(x, y, 38, 4), -std::fabs(x) + 22.0f); }, Red);
    });
    round("icon_close", [](Layer& l) {
        l.Fill([](float x, float y) { return Union(Segment(x, y, -20, -20, 20, 20, 6), Segment(x, y, -20, 20, 20, -20, 6)); }, Glyph);
    });
    place("icon_restore", 128, 128, [](Layer& l) {
        l.Fill([](float x, float y) { return Circle(x, y, 40); }, Color(0.1f, 0.11f, 0.13f, 0.6f));
        l.Fill([](float x, float y) { return Union(Segment(x, y, -16, -16, 16, 16, 5), Segment(x, y, -16, 16, 16, -16, 5)); }, White);
    });
    round("icon_gear_up", [](Layer& l) { Chevron(l, 0, 1.2f, Glyph); });
    round("icon_gear_down", [](Layer& l) { Chevron(l, 180, 1.2f, Glyph); });
    place("icon_fuel", 128, 128, [](Layer& l) {
        l.Fill([](float x, float y) { return Cut(Union(Box(x + 4, y - 4, 22, 30, 5), Segment(x, y, 26, 18, 36, 30, 4)), Box(x + 4, y + 12, 12, 6, 2)); }, Orange);
    });
    place("icon_level", 128, 128, [](Layer& l) {
        l.Fill([](float x, float y) {
            // A five-pointed star.
            const float a = std::atan2(x, y), r = std::hypot(x, y);
            // Folds the angle into one 72-degree section: k is 0 at a point and 1 midway between
            // two. At the top, 360 + 36 leaves 36 after the division by 72, and 36 - 36 = 0. The
            // added full turn keeps fmod's input positive for angles down to -pi.
            const float k = std::fabs(std::fmod(a + Pi * 2 + Pi / 5, 2 * Pi / 5) - Pi / 5) / (Pi / 5);
            // The outline's radius goes from 46 at the points to 19 in the notches. This measures
            // along the ray from the centre, so it is only roughly the distance to the edge.
            return r - (46.0f + (19.0f - 46.0f) * k);
        }, Color(1.0f, 0.8f, 0.15f, 1));
    });
    // The gearbox selector: a tall rounded panel (nine-sliced), a gate
    // marker, and square mode buttons with their letters painted in.
    place("panel", 64, 64, [](Layer& l) {
        // The corner begins 1 pixel in and has radius 14, so it ends at 15, inside the border of
        // 18. A larger radius would need a larger border, or the curve would be stretched with the
        // middle.
        l.Fill([](float x, float y) { return Box(x, y, 31, 31, 14); }, Color(0.1f, 0.11f, 0.13f, 0.78f));
        l.Fill([](float x, float y) { return std::fabs(Box(x, y, 29.5f, 29.5f, 12.5f)) - 1.2f; }, Color(1, 1, 1, 0.25f));
    }, 18);
    place("gear_marker", 96, 96, [](Layer& l) {
        auto shape = [](float x, float y) { return Box(x, y, 44, 44, 14); };
        l.Shadow(shape, 6, 0.4f);
        // At half size 44 the marker is slightly larger than gear_slot, which has 42 in a cell of
        // the same size.
        l.Fill(shape, [](float, float y) { return Mix(Color(1.0f, 0.55f, 0.08f, 1), Color(1.0f, 0.76f, 0.3f, 1), Clamp01(0.5f + y / 90)); });
        l.Fill([](float x, float y) { return std::fabs(Box(x, y, 41, 41, 12)) - 1.5f; }, Color(1, 1, 1, 0.6f));
    });
    place("gear_slot", 96, 96, [](Layer& l) { SquareButton(l, 42); });
    // The mode buttons with their letters, so the selector draws without text.
    const float w = 4.5f;
    // Each entry is a sprite name and the distance shape of its letter. Strokes run between y =
    // -20 and 20, and w is half their thickness, so a letter is 49 pixels high.
    const std::pair<const char*, std::function<float(float, float)>> letters[] = {
        {"gear_D", [w](float x, float y) {
             // The right half of a ring centred at x = -6. Two short bars at y = 20 and -20 link
             // its ends to the stem.
             const float bowl = std::max(Ring(x + 6, y, 20, w), -(x + 6));
             return Union(Union(Segment(x, y, -14, -20, -14, 20, w), bowl),
                          Union(Segment(x, y, -14, 20, -6, 20, w), Segment(x, y, -14, -20, -6, -20, w)));
         }},
        {"gear_N", [w](float x, float y) {
             return Union(Union(Segment(x, y, -14, -20, -14, 20, w), Segment(x, y, 14, -20, 14, 20, w)), Segment(x, y, -14, 20, 14, -20, w));
         }},
        {"gear_R", [w](float x, float y) {
             // The half ring is centred at y = 9 with radius 11, so it meets the bars at y = 20
             // and y = -2; the leg starts where the lower bar ends.
             const float bowl = std::max(Ring(x + 2, y - 9, 11, w), -(x + 2));
             return Union(Union(Segment(x, y, -14, -20, -14, 20, w), Union(Segment(x, y, -14, 20, -2, 20, w), Segment(x, y, -14, -2, -2, -2, w))),
                          Union(bowl, Segment(x, y, -2, -2, 14, -20, w)));
         }},
        {"gear_M", [w](float x, float y) {
             // The two slanted strokes meet at (0, -2), a little below the middle.
             return Union(Union(Segment(x, y, -16, -20, -16, 20, w), Segment(x, y, 16, -20, 16, 20, w)),
                          Union(Segment(x, y, -16, 20, 0, -2, w), Segment(x, y, 16, 20, 0, -2, w)));
         }},
        {"gear_H", [w](float x, float y) {
             return Union(Union(Segment(x, y, -14, -20, -14, 20, w), Segment(x, y, 14, -20, 14, 20, w)), Segment(x, y, -14, 0, 14, 0, w));
         }},
    };
    for (const auto& [name, glyph] : letters)
        place(name, 96, 96, [&glyph](Layer& l) {
            SquareButton(l, 42);
            l.Fill(glyph, Glyph);
        });
    // The pause menu's switches (on, and off with a red slash), the language
    // globe and the garage, in smaller cells (96 px, glyphs at 0.75).
    auto small = [&](const std::string& name, const std::function<void(Layer&)>& glyph) {
        place(name, 96, 96, [&](Layer& l) {
            RoundButton(l, 43);
            glyph(l);
        });
    };
    // 96 / 128, so the coordinates below can be written as for a 128-pixel cell.
    const float k = 0.75f;
    auto speaker = [k](Layer& l, Color c) {
        l.Fill([k](float x, float y) {
            const float body = Box(x + 18 * k, y, 7 * k, 9 * k, 2 * k);
            // The cone's half height grows from 9 at x = -12 to 23.4 at x = 4, in units of k. It
            // starts one unit inside the body, so the two join.
            const float cone = std::max(std::fabs(y) - (9 * k + (x + 12 * k) * 0.9f), std::max(-12 * k - x, x - 4 * k));
            return Union(body, cone);
        }, c);
    };
    auto waves = [k](Layer& l, Color c) {
        // Two arcs about the same point, kept only where y is within 1.1 times the distance to its
        // right: a wedge of about 48 degrees up and down.
        for (float r : {14.0f, 24.0f})
            l.Fill([k, r](float x, float y) { return std::max(Ring(x - 2 * k, y, r * k, 2.6f * k), std::fabs(y) - (x - 2 * k) * 1.1f); }, c);
    };
    auto slash = [k](Layer& l) {
        // The wide dark stroke goes under the red one and parts it from the glyph, which would
        // otherwise touch it.
        l.Fill([k](float x, float y) { return Segment(x, y, -26 * k, 26 * k, 26 * k, -26 * k, 7 * k); }, Color(0.12f, 0.13f, 0.15f, 1));
        l.Fill([k](float x, float y) { return Segment(x, y, -26 * k, 26 * k, 26 * k, -26 * k, 4 * k); }, Red);
    };
    auto note = [k](Layer& l, Color c) {
        l.Fill([k](float x, float y) {
            // Scaling x by 0.85 widens the circles into ovals with a half width of 9.4 k. The
            // stems start level with the oval centres and stand inside their right edges.
            const float heads = Union(Circle((x + 14 * k) * 0.85f, y + 18 * k, 8 * k), Circle((x - 16 * k) * 0.85f, y + 12 * k, 8 * k));
            const float stems = Union(Segment(x, y, -7 * k, -18 * k, -7 * k, 20 * k, 3 * k), Segment(x, y, 23 * k, -12 * k, 23 * k, 26 * k, 3 * k));
            return Union(Union(heads, stems), Segment(x, y, -7 * k, 20 * k, 23 * k, 26 * k, 5 * k));
        }, c);
    };
    auto phone = [k](Layer& l, Color c) {
        l.Fill([k](float x, float y) { return Cut(Box(x, y, 13 * k, 22 * k, 4 * k), Box(x, y + 2 * k, 9 * k, 15 * k, 1 * k)); }, c);
        for (int side = -1; side <= 1; side += 2)
            l.Fill([k, side](float x, float y) {
                // Mirrors x, so the zigzag written for the right side serves for the left as well.
                const float sx = x * side;
                return Union(Union(Segment(sx, y, 22 * k, 14 * k, 28 * k, 6 * k, 2.4f * k), Segment(sx, y, 28 * k, 6 * k, 22 * k, -2 * k, 2.4f * k)),
                             Segment(sx, y, 22 * k, -2 * k, 28 * k, -10 * k, 2.4f * k));
            }, c);
    };
    small("icon_sound_on", [&](Layer& l) { speaker(l, Glyph); waves(l, Glyph); });
    // The slash comes last so that it crosses both the speaker and the waves.
    small("icon_sound_off", [&](Layer& l) { speaker(l, Dim); waves(l, Dim); slash(l); });
    small("icon_music_on", [&](Layer& l) { note(l, Glyph); });
    small("icon_music_off", [&](Layer& l) { note(l, Dim); slash(l); });
    small("icon_vibration_on", [&](Layer& l) { phone(l, Glyph); });
    small("icon_vibration_off", [&](Layer& l) { phone(l, Dim); slash(l); });
    small("icon_language", [k](Layer& l) {
        l.Fill([k](float x, float y) {
            const float rim = Ring(x, y, 27 * k, 3 * k);
            // Stretching x by 2.2 turns the ring into an ellipse 12.3 k to each side. Dividing by
            // 2.2 brings the distance at its sides back to pixels.
            const float meridian = Ring(x * 2.2f, y, 27 * k, 6 * k) / 2.2f;
            const float lines = Union(Segment(x, y, -27 * k, 0, 27 * k, 0, 2.5f * k),
                                      Union(Segment(x, y, -22 * k, 13 * k, 22 * k, 13 * k, 2.2f * k), Segment(x, y, -22 * k, -13 * k, 22 * k, -13 * k, 2.2f * k)));
            // The ellipse passes beyond the rim at the poles and the parallels have rounded ends,
            // so both are clipped to the globe's circle.
            return Union(Union(rim, std::max(meridian, Circle(x, y, 27 * k))), std::max(lines, Circle(x, y, 27 * k)));
        }, Blue);
    });
    // With the axes swapped the triangle points right, from a base at x = -22 k to a tip at x = 20
    // k.
    small("icon_resume", [k](Layer& l) { l.Fill([k](float x, float y) { return Triangle(y, x + 4 * k, 24 * k, -18 * k, 22 * k); }, Glyph); });
    small("icon_garage", [k](Layer& l) {
        l.Fill([k](float x, float y) {
            const float roof = Union(Segment(x, y, -32 * k, 4 * k, 0, 28 * k, 5 * k), Segment(x, y, 32 * k, 4 * k, 0, 28 * k, 5 * k));
            // The opening reaches one unit below the walls, so no sill is left across the doorway.
            const float walls = Cut(Box(x, y + 14 * k, 22 * k, 17 * k, 2 * k), Box(x, y + 17 * k, 14 * k, 15 * k, 1 * k));
            return Union(roof, walls);
        }, Glyph);
        // Three slats inside the opening, which is 14 k to each side against their 13 k.
        for (float gy : {-22.0f, -14.0f, -6.0f})
            l.Fill([k, gy](float x, float y) { return Box(x, y - gy * k, 13 * k, 2.2f * k, 1 * k); }, Orange);
    });
    place("bar", 64, 32, [](Layer& l) {
        // The rounded ends take 1 + 12 = 13 pixels from the left and right, within the border of
        // 14.
        l.Fill([](float x, float y) { return Box(x, y, 31, 13, 12); }, White);
    }, 14);
    // A constant distance of -10 is deep inside the shape at every pixel, so the whole cell is
    // solid with no soft edge.
    place("white", 8, 8, [](Layer& l) { l.Fill([](float, float) { return -10.0f; }, White); }, 2);
    // The order side: the take-order and unload context buttons, the cargo
    // and advert glyphs, and a bright button body that takes a tint.
    round("icon_take_order", [](Layer& l) {
        l.Fill([](float x, float y) { return Cut(Box(x, y - 2, 24, 30, 4), Box(x, y - 2, 18, 24, 2)); }, Glyph);
        l.Fill([](float x, float y) { return Box(x, y - 30, 10, 5, 2); }, Glyph);
        // Two strokes that meet at (-3, -10) make the tick.
        l.Fill([](float x, float y) { return Union(Segment(x, y, -11, -2, -3, -10, 4.5f), Segment(x, y, -3, -10, 12, 10, 4.5f)); }, Orange);
    }, Color(0.2f, 0.16f, 0.08f, 0.9f));
    round("icon_unload", [](Layer& l) {
        l.Fill([](float x, float y) { return Cut(Box(x, y + 16, 28, 18, 3), Box(x, y + 16, 22, 12, 1)); }, Glyph);
        // The braces end within the 6-pixel frame, so no gap shows at the corners.
        l.Fill([](float x, float y) { return Union(Segment(x, y, -22, -30, 22, -2, 3), Segment(x, y, -22, -2, 22, -30, 3)); }, Glyph);
        // The arrow points down: its tip is at y = 6, four pixels above the box, and the shaft
        // overlaps the head by one.
        l.Fill([](float x, float y) { return Union(Triangle(x, -y + 16, 10, -4, 14), Box(x, y - 28, 5, 9, 2)); }, Green);
    }, Color(0.08f, 0.18f, 0.1f, 0.9f));
    place("icon_cargo", 128, 128, [](Layer& l) {
        auto crate = [](float x, float y) { return Box(x, y, 40, 34, 5); };
        l.Shadow(crate, 6, 0.4f);
        l.Fill(crate, [](float x, float y) { return Mix(Color(0.55f, 0.36f, 0.18f, 1), Color(0.8f, 0.58f, 0.3f, 1), Clamp01(0.5f + (y - x * 0.2f) / 80)); });
        // The frame takes the outer 6 pixels and leaves 34 by 28 inside, just where the diagonal
        // boards end.
        l.Fill([](float x, float y) { return std::fabs(Box(x, y, 37, 31, 4)) - 3.0f; }, Color(0.35f, 0.22f, 0.1f, 1));
        l.Fill([](float x, float y) { return Union(Segment(x, y, -34, -28, 34, 28, 3), Segment(x, y, -34, 28, 34, -28, 3)); }, Color(0.35f, 0.22f, 0.1f, 1));
    });
    place("icon_ad", 128, 128, [](Layer& l) {
        auto screen = [](float x, float y) { return Box(x, y, 44, 32, 9); };
        l.Fill(screen, Color(1, 1, 1, 0.95f));
        // Swapped axes again: the tip is at x = 12 and the base at x = -20.
        l.Fill([](float x, float y) { return Triangle(y, x + 4, 16, -16, 16); }, Color(0.95f, 0.45f, 0.08f, 1));
    });
    place("button_body", 64, 64, [](Layer& l) {
        // Moved down by one pixel, so there are 4 pixels above and 2 below. Even at the top the
        // corner ends at 4 + 13 = 17, inside the border of 18.
        auto body = [](float x, float y) { return Box(x, y + 1, 30, 29, 13); };
        l.Shadow(body, 5, 0.45f);
        // Stays between light grey and white, which leaves a multiplied tint its own hue with soft
        // shading.
        l.Fill(body, [](float, float y) { return Mix(Color(0.7f, 0.7f, 0.7f, 1), White, Clamp01(0.5f + y / 50)); });
        l.Fill([](float x, float y) { return std::fabs(Box(x, y + 1, 28.5f, 27.5f, 11.5f)) - 1.2f; }, Color(1, 1, 1, 0.7f));
    }, 18);
    // These sprites continue in the row where the ones above stopped. No border is passed on, so
    // none of them is sliced.
    PaintCarAndServiceSprites([&](const std::string& name, int w, int h, const std::function<void(Layer&)>& paint) { place(name, w, h, paint); });
    return atlas;
}

// Writes the rects in atlas pixels, with y from the bottom as place recorded them. Names are
// written as they are, so they must not hold quotes or backslashes.
std::string SpriteSheetJson(const HudAtlas& atlas) {
    std::ostringstream out;
    out << "{\n    \"texture\": \"textures/hud\",\n    \"sprites\": [\n";
    for (size_t i = 0; i < atlas.sprites.size(); ++i) {
        const AtlasSprite& s = atlas.sprites[i];
        out << "        { \"name\": \"" << s.name << "\", \"rect\": { \"x\": " << s.x << ", \"y\": " << s.y
            << ", \"width\": " << s.width << ", \"height\": " << s.height << " }";
        // The border is one number used for all four sides, and the key is left out for sprites
        // that are not sliced.
        if (s.border > 0)
            out << ", \"border\": { \"x\": " << s.border << ", \"y\": " << s.border << ", \"z\": " << s.border
                << ", \"w\": " << s.border << " }";
        // JSON allows no comma after the last entry. An empty list skips the loop and still gives
        // a valid, empty array.
        out << " }" << (i + 1 < atlas.sprites.size() ? "," : "") << "\n";
    }
    out << "    ]\n}\n";
    return out.str();
}

} // namespace uigen
