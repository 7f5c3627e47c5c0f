#pragma once

#include "engine/math/Rect.h"
#include "engine/object/Component.h"

namespace engine {

// Fits its element to the screen's safe area (clear of cut-outs and rounded
// corners): anchors at the safe area's share of the screen, no offsets. Put
// it on a full-screen child of a canvas; it follows changes of the screen.
class SafeArea : public Component {
public:
    void Awake() override { Apply(); }
    void Update() override;
    void Apply();

    template <class V>
    void Fields(V& /*v*/) {}

private:
    Rect applied{-1.0f, -1.0f, -1.0f, -1.0f};
    int screenWidth = 0;
    int screenHeight = 0;
};

} // namespace engine
