#pragma once

#include "engine/object/Component.h"

namespace game {

// A marker left on car scenes; it has no fields and does nothing.
class CarViewNew : public engine::Component {};

} // namespace game
