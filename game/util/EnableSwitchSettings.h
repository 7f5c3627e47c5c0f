#pragma once

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

#include <string>

namespace game {

// Shows an object by a switch kept in the settings table under key (1 on,
// anything else off; off when never stored).
class EnableSwitchSettings : public engine::Component {
public:
    std::string key = "key";
    engine::Ref<engine::GameObject> enable;

    // Flips the stored switch and shows or hides the object to match; meant for a button.
    void Switch();

    void Start() override;

    template <class V>
    void Fields(V& v) {
        v.Field("key", key);
        v.Field("enable", enable);
    }
};

} // namespace game
