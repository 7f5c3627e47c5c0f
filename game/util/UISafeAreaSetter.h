#pragma once

#include "engine/math/Vector2.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/ui/RectTransform.h"

namespace game {

// Pulls the left, right and top edges of a full-screen interface rectangle
// in to the screen's safe area; the bottom edge stays.
class UISafeAreaSetter : public engine::Component {
public:
    engine::Ref<engine::RectTransform> _rect;
    // Screen size in pixels at the last adjustment.
    engine::Vector2 _size;

    void OnEnable() override { Adjust(); }
    // Scales by the rectangle's current size, so it expects the rectangle to
    // fill the screen when it runs.
    void Adjust();

    template <class V>
    void Fields(V& v) {
        v.Field("_rect", _rect);
    }
};

} // namespace game
