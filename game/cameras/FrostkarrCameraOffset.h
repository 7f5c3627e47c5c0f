#pragma once

#include "engine/object/Component.h"

namespace game {

class GameWorld;

// The follow camera's offset object under the pitch pivot: slides sideways
// with the car's steering, lifts and lowers with the pitch, and keeps the
// zoom distance behind the pivot.
class FrostkarrCameraOffset : public engine::Component {
public:
    float currentSide = 0.0f;
    float currentHeight = 0.0f;
    GameWorld* gw = nullptr;

    template <class V>
    void Fields(V& /*v*/) {}

    void SyncRuntimeStateFromCurrentTransform();
    // One late-frame step over dt game seconds.
    void Step(float dt);

    void Awake() override;
    void LateUpdate() override;
};

} // namespace game
