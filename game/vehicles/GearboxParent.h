#pragma once

#include "engine/object/Component.h"

namespace game::Brastel {

// Marks the object that holds a car's gearbox parts; no behaviour of its own.
class GearboxParent : public engine::Component {};

} // namespace game::Brastel
