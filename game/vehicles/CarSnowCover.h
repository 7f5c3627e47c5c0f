#pragma once

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

#include <string_view>

namespace game {

// A snow layer on a car, shown when the settings table holds 1 under
// "CarSnowCoverEnable" (nothing in the game writes it; off by default).
class CarSnowCover : public engine::Component {
public:
    static constexpr std::string_view SettingKey = "CarSnowCoverEnable";

    engine::Ref<engine::GameObject> snowCover;

    void Start() override;

    template <class V>
    void Fields(V& v) {
        v.Field("snowCover", snowCover);
    }
};

} // namespace game
