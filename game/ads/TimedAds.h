#pragma once

namespace game {

// A holder for the time of the last interstitial; nothing in the game uses it yet.
class TimedAds {
public:
    static TimedAds* Instance;
    static TimedAds* GetOrMake();

    double _lastInterPlayedTime = 0.0;
};

} // namespace game
