#pragma once

namespace game {

class ChallengeDataService {};

} // namespace game
