#pragma once

#include "engine/core/Event.h"
#include "engine/object/Ref.h"
#include "game/orders/OrderObjectiveView.h"

namespace game {

class CarView;
class PickableObject;

// A cargo objective that rides in the cargo bed of the car that was current
// when it was placed. It follows its own item only: loaded while its item is
// in that bed, back to its pick-up state when its item is taken out.
class TrunkObjectiveView : public OrderObjectiveView {
public:
    template <class V>
    void Fields(V& v) {
        OrderObjectiveView::Fields(v);
    }

    void Init() override;
    // Called by the bed for every item added (added true) or removed.
    void UpdateItem(PickableObject* item, bool added);
    PickableObject* OwnPickable() const;
    void OnDestroy() override;

private:
    void Unsubscribe();

    engine::Ref<CarView> bedCar;
    engine::EventToken addedToken = 0;
    engine::EventToken removedToken = 0;
    // The state it had before its item went in.
    ObjectiveState pickUpState = ObjectiveState::None;
};

} // namespace game
