#pragma once

#include "game/util/ReactiveNumber.h"

namespace game {

// An observable 32-bit float with arithmetic.
class RFloat : public ReactiveNumber<RFloat, float> {
public:
    using ReactiveNumber::ReactiveNumber;
};

} // namespace game
