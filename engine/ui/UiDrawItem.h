#pragma once

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/ui/ImageType.h"

#include <array>

namespace engine {

class Graphic;
struct Sprite;
struct TextLayout;

enum class UiDrawKind { Image, Text };

// One element as the renderer draws it, in draw order within its canvas.
// Everything is in screen pixels (origin bottom left).
struct UiDrawItem {
    UiDrawKind kind = UiDrawKind::Image;
    const Graphic* graphic = nullptr;
    // Bottom left, top left, top right, bottom right of the element's rectangle.
    std::array<Vector2, 4> corners{};
    Rect bounds;
    // The element's colour times its tint, the alpha times the groups' alpha.
    Color color;

    // Images: null sprite draws a plain rectangle of the colour.
    const Sprite* sprite = nullptr;
    ImageType imageType = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    float fillAmount = 1.0f;
    int fillOrigin = 0;
    bool fillClockwise = true;

    // Labels: glyph positions are in the layout's box, whose bottom left maps
    // to corners[0] and whose size maps to the rectangle's size.
    const TextLayout* text = nullptr;

    // Inside a mask (a scroll view's viewport): only this part shows.
    bool clipped = false;
    Rect clipRect;
};

} // namespace engine
