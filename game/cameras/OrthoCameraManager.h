#pragma once

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/render/Camera.h"

namespace engine {
class Transform;
}

namespace game {

// An overhead (orthographic) camera that is on only while its target is
// within distanceThreshold metres of it.
class OrthoCameraManager : public engine::Component {
public:
    float distanceThreshold = 10.0f;
    engine::Ref<engine::Transform> target;

    template <class V>
    void Fields(V& v) {
        v.Field("distanceThreshold", distanceThreshold);
        v.Field("target", target);
    }

    engine::Ref<engine::Camera> orthoCamera;
    bool initialized = false;

    void Initialize(float distance, engine::Transform* newTarget);
    void SetDistance(float distance) { distanceThreshold = distance; }
    void SetTarget(engine::Transform* newTarget) { target = newTarget; }

    void Start() override;
    void Update() override;
};

} // namespace game
