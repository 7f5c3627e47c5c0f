#pragma once

#include "engine/time/FrameSystem.h"
#include "engine/tween/TweenManager.h"

namespace engine {

// The runtime's tweens, advanced in frame step 6: scaled tweens by the frame's
// scaled delta, unscaled ones by its unscaled delta (so they run on while the
// time scale is 0). Game code reaches it through Tweens.
class TweenSystem : public FrameSystem {
public:
    TweenManager& Manager() { return manager; }
    void OnTweens() override;

private:
    TweenManager manager;
};

} // namespace engine
