#pragma once

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/render/MeshRenderer.h"

#include <cstdint>

namespace game {

// A marker that floats over its target, bobbing, turns to face the player
// across the ground, and fades out with the player's distance: hidden
// nearer than minDistance, at its own alpha there, gone at maxDistance.
// Updates every updateEveryNthFrame frames, staggered between markers. The
// picture is the mesh renderer on its object (a quad with its material).
class FloatAndFacePlayer : public engine::Component {
public:
    engine::Ref<engine::Transform> player;
    engine::Ref<engine::Transform> target;
    float floatHeight = 2.0f;
    float floatAmplitude = 0.3f;
    // Radians per second.
    float floatFrequency = 1.2f;
    float faceSmoothSpeed = 5.0f;
    float minDistance = 2.0f;
    float maxDistance = 15.0f;
    bool isInUse = true;
    int32_t updateEveryNthFrame = 2;

    void On();
    void Off();
    void SetPlayer(engine::Transform* value) { player = value; }

    void Start() override;
    void Update() override;

    template <class V>
    void Fields(V& v) {
        v.Field("player", player);
        v.Field("target", target);
        v.Field("floatHeight", floatHeight);
        v.Field("floatAmplitude", floatAmplitude);
        v.Field("floatFrequency", floatFrequency);
        v.Field("faceSmoothSpeed", faceSmoothSpeed);
        v.Field("minDistance", minDistance);
        v.Field("maxDistance", maxDistance);
        v.Field("isInUse", isInUse);
        v.Field("updateEveryNthFrame", updateEveryNthFrame);
    }

private:
    void Fade(float distanceSqr);

    float baseOffset = 0.0f;
    engine::Ref<engine::MeshRenderer> spriteRenderer;
    float initialAlpha = 1.0f;
    int32_t _frameOffset = 0;
    float _minDistanceSqr = 0.0f;
    float _maxDistanceSqr = 0.0f;
    float _lastAlpha = -1.0f;
};

} // namespace game
