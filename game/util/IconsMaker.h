#pragma once

#include "engine/object/Component.h"

namespace game {

// A marker component placed with the content; it has no behaviour.
class IconsMaker : public engine::Component {};

} // namespace game
