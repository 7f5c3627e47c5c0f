#include "game/ads/TimedAds.h"

#include "engine/runtime/StaticReset.h"

namespace game {

TimedAds* TimedAds::Instance = nullptr;

namespace {

void ResetInstance() {
    delete TimedAds::Instance;
    TimedAds::Instance = nullptr;
}

} // namespace

TimedAds* TimedAds::GetOrMake() {
    if (!Instance) {
        Instance = new TimedAds();
        engine::StaticReset::Register(&ResetInstance);
    }
    return Instance;
}

} // namespace game
