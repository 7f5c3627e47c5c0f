/*
 * Keeps one shared object behind a static pointer, made through StaticReset on request.
 */
#include "game/ads/TimedAds.h"

#include "engine/runtime/StaticReset.h"

namespace game {

TimedAds* TimedAds::Instance = nullptr;

TimedAds* TimedAds::GetOrMake() { return engine::StaticReset::GetOrMake<Instance>(); }

} // namespace game
