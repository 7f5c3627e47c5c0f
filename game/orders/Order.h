#pragma once

#include "engine/object/Ref.h"
#include "game/orders/OrderConfig.h"
#include "game/orders/OrderObjectiveView.h"
#include "game/orders/OrderState.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace game {

class TakeOrderZoneView;
class TurnInOrderZoneView;

// One order of the current visit of the world scene, made by the orders
// controller from its configuration. Nothing of it is saved. It references
// its configuration, its zones and its objective views; it owns only its two
// collections.
class Order {
public:
    std::string OrderId;
    int32_t RewardAmount = 0;
    std::string SourceZoneId;
    std::string DestinationZoneId;
    OrderState State = OrderState::Generated;
    std::shared_ptr<const OrderConfig> Config;
    // In the order their scenes finished loading.
    std::vector<engine::Ref<OrderObjectiveView>> ObjectiveViews;
    std::set<std::string> LoadedObjectiveSceneNames;

    TakeOrderZoneView* TakeOrderZone() const;
    void SetTakeOrderZone(TakeOrderZoneView* zone);
    // None when the destination key names no turn-in zone.
    TurnInOrderZoneView* TurnInOrderZone() const;
    void SetTurnInOrderZone(TurnInOrderZoneView* zone);

    // Every objective view is TurnedIn; true with none.
    bool readyToTurnIn() const;

    // Available -> Taken; otherwise a warning and no change.
    void Take();
    // Taken -> InProgress; otherwise a warning and no change.
    void Start();
    // Any state -> Failed.
    void Fail();

private:
    engine::Ref<TakeOrderZoneView> takeOrderZone;
    engine::Ref<TurnInOrderZoneView> turnInOrderZone;
};

} // namespace game
