#include "game/util/FollowCurrentCarPosition.h"

#include "engine/object/Transform.h"
#include "game/core/GameWorld.h"

namespace game {

void FollowCurrentCarPosition::OnEnable() { _gameWorld = GameWorld::Self; }

void FollowCurrentCarPosition::LateUpdate() {
    if (updateEveryNFrames > 1) {
        if (++_frameCounter < updateEveryNFrames) return;
        _frameCounter = 0;
    }
    // The world state may be made after this object was enabled.
    if (!_gameWorld) _gameWorld = GameWorld::Self;
    if (!_gameWorld || !_gameWorld->currentCarView) return;
    _lastPosition = _gameWorld->currentCarView->GetTransform().Position() + positionOffset;
    GetTransform().SetPosition(_lastPosition);
}

} // namespace game
