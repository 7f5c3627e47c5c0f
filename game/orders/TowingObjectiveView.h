#pragma once

#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "engine/physics/Rigidbody.h"
#include "game/orders/OrderObjectiveView.h"

namespace game {

// A car to tow. Loaded once a car's trailer hitch holds it: the view offers
// its coupling to the hitch of a car that comes near without a trailer, and
// the car's attach request (the HUD's tow button) does the rest.
class TowingObjectiveView : public OrderObjectiveView {
public:
    // The towed car's body the hitch takes (its own body when empty).
    engine::Ref<engine::Rigidbody> truckTrailer;
    // Where the hitch couples, in the object's frame.
    engine::Vector3 couplingPoint{0.0f, 0.5f, 2.2f};
    // Metres within which a car's free hitch is offered the coupling.
    float offerDistance = 12.0f;

    template <class V>
    void Fields(V& v) {
        OrderObjectiveView::Fields(v);
        v.Field("truckTrailer", truckTrailer);
        v.Field("couplingPoint", couplingPoint);
        v.Field("offerDistance", offerDistance);
    }

    void OnAttached() { state = ObjectiveState::Loaded; }
    void OnDetached() {}

    void Update() override;

private:
    bool wasAttached = false;
};

} // namespace game
