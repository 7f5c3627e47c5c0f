#pragma once

#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace game {

class CarView;

// Marks a car's enter-vehicle trigger; tells its car about itself when it
// starts. Author the trigger object active: an object that never starts never
// registers.
class TagEnterVehicleTrigger : public engine::Component {
public:
    engine::Ref<CarView> carView;

    void Start() override;

    template <class V>
    void Fields(V& v) {
        v.Field("carView", carView);
    }
};

} // namespace game
