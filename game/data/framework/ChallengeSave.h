/*
 * Holds two independent flags, both false at first, and exposes them to a visitor.
 */
#pragma once

namespace game {

struct ChallengeSave {
    bool isCompleted = false;
    bool isClaimed = false;

    template <class V>
    void Fields(V& v) {
        v.Field("isCompleted", isCompleted);
        v.Field("isClaimed", isClaimed);
    }
};

} // namespace game
