#pragma once

#include "engine/object/Component.h"

namespace game {

// The player on foot; its object is active exactly while the player walks.
class PlayerController : public engine::Component {
public:
    template <class V>
    void Fields(V&) {}
};

} // namespace game
