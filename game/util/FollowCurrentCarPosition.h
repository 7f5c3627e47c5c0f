#pragma once

#include "engine/math/Vector3.h"
#include "engine/object/Component.h"

#include <cstdint>

namespace game {

class GameWorld;

// Keeps its object at the current car (plus an offset), in the late phase of
// the frame, every frame or every updateEveryNFrames frames. Without a
// current car it stays where it is.
class FollowCurrentCarPosition : public engine::Component {
public:
    engine::Vector3 positionOffset;
    // Authored; read by nothing.
    bool keepLastPositionWhenNoCar = true;
    int32_t updateEveryNFrames = 1;

    void OnEnable() override;
    void LateUpdate() override;

    template <class V>
    void Fields(V& v) {
        v.Field("positionOffset", positionOffset);
        v.Field("keepLastPositionWhenNoCar", keepLastPositionWhenNoCar);
        v.Field("updateEveryNFrames", updateEveryNFrames);
    }

private:
    GameWorld* _gameWorld = nullptr;
    engine::Vector3 _lastPosition;
    int32_t _frameCounter = 0;
};

} // namespace game
