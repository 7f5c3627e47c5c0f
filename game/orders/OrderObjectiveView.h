#pragma once

#include "engine/asset/AssetRef.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Sprite.h"
#include "game/orders/OrderState.h"

#include <memory>
#include <string>

namespace game {

class Order;

// One objective of an order in its objective scene: a cargo item or a car to
// tow. Placed by the orders controller, which links it to its order.
class OrderObjectiveView : public engine::Component {
public:
    std::string ObjectiveId;
    // Nothing reads it.
    bool IsFragile = false;
    ObjectiveState state = ObjectiveState::None;
    // What a cargo objective becomes when the bed reports it while it is held.
    ObjectiveState oldState = ObjectiveState::None;
    // Set when placed; the order outlives the view only while it is active.
    std::weak_ptr<Order> LinkedOrder;
    engine::Ref<engine::Rigidbody> rb;
    engine::AssetRef<engine::Sprite> Icon;
    engine::AssetRef<engine::Sprite> IconCargoType;

    // Below this height the object fell through the ground.
    static constexpr float FallThroughY = -50.0f;
    static constexpr float ResetY = 5.0f;

    template <class V>
    void Fields(V& v) {
        v.Field("ObjectiveId", ObjectiveId);
        v.Field("IsFragile", IsFragile);
        v.Field("state", state);
        v.Field("oldState", oldState);
        v.Field("rb", rb);
        v.Field("Icon", Icon);
        v.Field("IconCargoType", IconCargoType);
    }

    std::shared_ptr<Order> GetLinkedOrder() const { return LinkedOrder.lock(); }

    // Takes its own body when none is authored. Called once when placed.
    virtual void Init();
    // Only logs.
    void OnEnteredTurnInZone();

    void Update() override;
};

} // namespace game
