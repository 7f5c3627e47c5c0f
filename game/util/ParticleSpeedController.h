#pragma once

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"

namespace game {

// Plays a particle effect faster the faster the body it rides on moves:
// simulation speed = max(minSpeed, |velocity| x factor), every frame.
class ParticleSpeedController : public engine::Component {
public:
    engine::Ref<engine::ParticleSystem> particle;
    float minSpeed = 1.0f;
    float factor = 0.5f;

    void Start() override;
    void Update() override;

    template <class V>
    void Fields(V& v) {
        v.Field("particle", particle);
        v.Field("minSpeed", minSpeed);
        v.Field("factor", factor);
    }

private:
    // The nearest body on the object or its parents, found at start.
    engine::Ref<engine::Rigidbody> targetRigidbody;
};

} // namespace game
