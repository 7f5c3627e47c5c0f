/*
 * Feeds the frame's scaled and unscaled deltas to the tween manager.
 */
#include "engine/tween/TweenSystem.h"

#include "engine/time/Time.h"

namespace engine {

void TweenSystem::OnTweens() { manager.Update(Time::DeltaTime(), Time::UnscaledDeltaTime()); }

} // namespace engine
