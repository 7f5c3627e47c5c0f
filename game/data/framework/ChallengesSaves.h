#pragma once

#include "game/data/framework/ChallengeSave.h"
#include "game/util/DictList.h"

#include <map>
#include <string>

namespace game {

struct ChallengesSaves {
    // By challenge id.
    std::map<std::string, ChallengeSave> globalChallenges;

    ChallengesSaves() = default;
    // Every pair in list order; a repeated id throws std::invalid_argument.
    explicit ChallengesSaves(const DictList<std::string, ChallengeSave>& list);

    template <class V>
    void Fields(V& v) {
        v.Field("globalChallenges", globalChallenges);
    }
};

} // namespace game
