#pragma once

#include "engine/object/Component.h"

#include <functional>

namespace game {

// Runs callbacks after a delay of game time. Users find one per scene by
// type; the waits belong to the invoker, so a call pending when its object is
// deactivated or destroyed never happens.
class DelayedMethodInvoker : public engine::Component {
public:
    // Calls method once after delay seconds of game time, never before the
    // next frame; each call waits on its own.
    void StartMethodDelayed(std::function<void()> method, float delay);

private:
    static engine::Routine CallAfter(std::function<void()> method, float delay);
};

} // namespace game
