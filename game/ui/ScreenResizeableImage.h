#pragma once

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace game {

// Sizes a background image to cover its canvas while keeping the aspect of
// defaultSizeX x defaultSizeY, each time it is enabled.
class ScreenResizeableImage : public engine::Component {
public:
    float defaultSizeX = 2000.0f;
    float defaultSizeY = 1000.0f;
    engine::Ref<engine::Canvas> parentCanvas;
    // The image's rectangle; its own when not set.
    engine::Ref<engine::RectTransform> rect;

    void OnEnable() override;

    template <class V>
    void Fields(V& v) {
        v.Field("defaultSizeX", defaultSizeX);
        v.Field("defaultSizeY", defaultSizeY);
        v.Field("parentCanvas", parentCanvas);
        v.Field("rect", rect);
    }
};

} // namespace game
