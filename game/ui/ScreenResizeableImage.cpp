/*
 * Derives a size in canvas units from the screen size and the canvas scale, then applies it to the
 * rectangle. Nothing recomputes it while the component stays enabled.
 */
#include "game/ui/ScreenResizeableImage.h"

#include "engine/device/Screen.h"

namespace game {

void ScreenResizeableImage::OnEnable() {
    if (!rect) rect = GetComponent<engine::RectTransform>();
    if (!parentCanvas || !rect || defaultSizeY == 0.0f) return;
    const float scale = parentCanvas->ScaleFactor();
    if (scale == 0.0f) return;
    const float w = static_cast<float>(engine::Screen::Width()) / scale;
    const float h = static_cast<float>(engine::Screen::Height()) / scale;
    const float aspect = defaultSizeX / defaultSizeY;
    float width;
    float height;
    if (w > h) {
        width = h * aspect;
        height = h;
        // With the default aspect of 2, a 2400 x 1000 canvas starts at 2000 x 1000, is 400 short
        // in width, and ends at 2800 x 1400.
        if (w > width) {
            height = h + (w - width);
            width = aspect * height;
        }
    } else {
        height = w / aspect;
        width = w;
        if (h > height) {
            width = w + (h - height);
            height = width / aspect;
        }
    }
    rect->SetSizeWithCurrentAnchors(engine::RectAxis::Horizontal, width);
    rect->SetSizeWithCurrentAnchors(engine::RectAxis::Vertical, height);
}

} // namespace game
