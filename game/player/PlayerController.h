#pragma once

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/render/Camera.h"

namespace game {

// The player on foot; its object is active exactly while the player walks.
class PlayerController : public engine::Component {
public:
    // The on-foot camera.
    engine::Ref<engine::Camera> cam;

    template <class V>
    void Fields(V& v) {
        v.Field("cam", cam);
    }
};

} // namespace game
