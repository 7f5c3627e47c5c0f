#pragma once

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/render/Camera.h"

namespace game {

// The follow camera's coordinator on its rig. For now it carries the view's
// camera, which the world host makes the current camera and the streamer
// follows; the rig, look input, zoom and the start-up flight come later.
class FrostkarrCameraView : public engine::Component {
public:
    engine::Ref<engine::Camera> camera;

    template <class V>
    void Fields(V& v) {
        v.Field("camera", camera);
    }

    // Whether the start-up flight is still to come or under way; there is
    // no flight yet, so never.
    static bool IsStartupAnimationPendingOrPlaying() { return false; }
};

} // namespace game
