/*
 * Hands the image's sprite and fill settings to its draw item, clamping the fill amount there too
 * because Fields reaches it without the setter.
 */
#include "engine/ui/Image.h"

#include "engine/math/Mathf.h"

#include <cmath>

namespace engine {

void Image::SetSprite(const std::string& name) { sprite = AssetRef<Sprite>::Resolve(nullptr, name); }

// NaN becomes 0, an empty fill.
void Image::SetFillAmount(float value) { fillAmount = std::isnan(value) ? 0.0f : Mathf::Clamp01(value); }

void Image::FillDrawItem(UiDrawItem& item) const {
    item.kind = UiDrawKind::Image;
    item.sprite = sprite.Get();
    item.imageType = type;
    item.fillMethod = fillMethod;
    item.fillAmount = Mathf::Clamp01(fillAmount);
    item.fillOrigin = fillOrigin;
    item.fillClockwise = fillClockwise;
}

} // namespace engine
