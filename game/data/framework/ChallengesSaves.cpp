/*
 * Copies a list of id and save pairs into the challenge map.
 */
#include "game/data/framework/ChallengesSaves.h"

namespace game {

ChallengesSaves::ChallengesSaves(const DictList<std::string, ChallengeSave>& list) {
    for (const auto& [id, save] : list.ConvertToDictionary()) globalChallenges.emplace(id, save);
}

} // namespace game
