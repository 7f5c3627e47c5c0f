/*
 * Turns the screen's safe area, given in pixels, into edge offsets in the rectangle's own units.
 */
#include "game/util/UISafeAreaSetter.h"

#include "engine/device/Screen.h"

namespace game {

void UISafeAreaSetter::Adjust() {
    const float screenWidth = static_cast<float>(engine::Screen::Width());
    const float screenHeight = static_cast<float>(engine::Screen::Height());
    _size = engine::Vector2(screenWidth, screenHeight);
    // No screen yet: nothing to scale by.
    if (!_rect || screenWidth <= 0.0f || screenHeight <= 0.0f) return;
    const engine::Rect safe = engine::Screen::SafeArea();
    // A 960-unit rectangle on a 1920-pixel screen gives sx 0.5, so a safe area starting at x 100
    // moves the left edge in by 50.
    const float sx = _rect->Width() / screenWidth;
    const float sy = _rect->Height() / screenHeight;
    _rect->SetOffsetMin(engine::Vector2(safe.x * sx, 0.0f));
    _rect->SetOffsetMax(engine::Vector2(-(screenWidth - (safe.x + safe.width)) * sx,
                                        -(screenHeight - (safe.y + safe.height)) * sy));
}

} // namespace game
