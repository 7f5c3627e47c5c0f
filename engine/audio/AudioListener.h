#pragma once

#include "engine/object/Component.h"

namespace engine {

// Where the game is heard from, usually on the camera: while enabled and
// active, the mixer's listener follows this object's position and rotation.
// With several, the first one enabled wins.
class AudioListener : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace engine
