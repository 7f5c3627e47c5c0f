#pragma once

#include "engine/object/Component.h"

namespace game {

// Stands in for the main menu until it exists: once the menu scene starts it
// hides the loading screen the start-up brought it in under, as the menu does.
class MenuStandIn : public engine::Component {
public:
    void Start() override;

    template <class V>
    void Fields(V&) {}
};

} // namespace game
