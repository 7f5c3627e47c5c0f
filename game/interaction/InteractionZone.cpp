/*
 * Works out which interaction zones are occupied and which single one is current. On each due Tick
 * a zone measures the car and the nearest order objective against its radius, turns the two
 * answers into its State, and then runs an election over the world's whole zone list. The election
 * reads the presence flags that other zones left at their own last check, so the result written to
 * the orders data model can rest on slightly older answers. KindOf and GetZonePriority supply the
 * ranks.
 */
#include "game/interaction/InteractionZone.h"

#include "engine/object/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/time/Time.h"
#include "game/core/GameWorld.h"
#include "game/orders/CleanCarZoneView.h"
#include "game/orders/OrdersDataModel.h"
#include "game/orders/RepairCarZoneView.h"
#include "game/orders/TakeOrderZoneView.h"
#include "game/orders/TurnInOrderZoneView.h"
#include "game/orders/UnlockableZoneView.h"
#include "game/player/PlayerController.h"

#include <limits>

namespace game {

void InteractionZone::Start() { Initialize(); }

void InteractionZone::Initialize() {
    _playerStopTimer = 0.0f;
    _objectiveStopTimer = 0.0f;
    playerInside = false;
    objectiveInside = false;
    State = InteractionZoneState::Enabled;
}

void InteractionZone::Tick() {
    float now = engine::Time::GameTime();
    if (now < _nextCheckTime) return;
    // Counted from now and not from the missed deadline, so a late frame causes no catch-up
    // checks: with 0.1, a check due at 2.10 but run at 2.13 puts the next one at 2.23.
    _nextCheckTime = now + checkInterval;

    CheckPlayer();
    CheckObjective();

    // Disabled sticks here, and within this class only Initialize lifts it; the presence flags are
    // refreshed all the same. With both inside, the player outranks the objective.
    if (State != InteractionZoneState::Disabled) {
        if (playerInside)
            State = InteractionZoneState::PlayerInside;
        else if (objectiveInside)
            State = InteractionZoneState::ObjectiveInside;
        else
            State = InteractionZoneState::Enabled;
    }
    UpdateCurrentZone();
}

void InteractionZone::CheckPlayer() {
    GameWorld* world = GameWorld::Self;
    CarView* car = world ? world->currentCarView.Get() : nullptr;
    if (!car) {
        _playerStopTimer = 0.0f;
        playerInside = false;
        return;
    }
    engine::Transform& carTransform = car->GetTransform();
    float distance = engine::Vector3::Distance(GetTransform().Position(), carTransform.Position());
    playerInside = distance <= zoneRadius;
    if (playerInside) {
        if (requireStopForPlayer) {
            _cachedPlayerTransform = &carTransform;
            _cachedPlayerRigidbody = car->GetComponentInParent<engine::Rigidbody>(true);
        }
    } else {
        _playerStopTimer = 0.0f;
    }
}

void InteractionZone::CheckObjective() {
    OrderObjectiveView* objective = FindObjective();
    if (!objective) {
        _objectiveStopTimer = 0.0f;
        objectiveInside = false;
        return;
    }
    float distance = engine::Vector3::Distance(GetTransform().Position(), objective->GetTransform().Position());
    objectiveInside = distance <= zoneRadius;
    if (!objectiveInside) _objectiveStopTimer = 0.0f;
}

OrderObjectiveView* InteractionZone::FindObjective() {
    GameWorld* world = GameWorld::Self;
    if (!world || !world->dataModelOrders) return nullptr;
    const auto& orders = world->dataModelOrders->ActiveOrders;
    if (orders.empty()) return nullptr;

    engine::Vector3 zonePosition = GetTransform().Position();
    OrderObjectiveView* best = nullptr;
    float bestSqr = std::numeric_limits<float>::infinity();
    for (const auto& order : orders) {
        if (!order) continue;
        for (const auto& view : order->ObjectiveViews) {
            if (!view || !view->GetGameObject().ActiveInHierarchy()) continue;
            float sqr = (view->GetTransform().Position() - zonePosition).SqrMagnitude();
            if (!best || sqr < bestSqr) {
                best = view.Get();
                bestSqr = sqr;
            }
        }
    }
    return best;
}

InteractionZone::Kind InteractionZone::KindOf() const {
    // Must not be asked for the first time from a constructor: dynamic_cast would see only the
    // base there, and Other would be kept for good.
    if (_kind == Kind::Unknown) {
        if (dynamic_cast<const TurnInOrderZoneView*>(this))
            _kind = Kind::TurnIn;
        else if (dynamic_cast<const TakeOrderZoneView*>(this))
            _kind = Kind::TakeOrder;
        else if (dynamic_cast<const CleanCarZoneView*>(this) || dynamic_cast<const RepairCarZoneView*>(this))
            _kind = Kind::Service;
        else if (dynamic_cast<const UnlockableZoneView*>(this))
            _kind = Kind::Region;
        else
            _kind = Kind::Other;
    }
    return _kind;
}

int32_t InteractionZone::GetZonePriority(const InteractionZone* zone) {
    if (!zone) return 5;
    switch (zone->KindOf()) {
    case Kind::TurnIn: return 0;
    case Kind::TakeOrder: return 1;
    case Kind::Service: return 2;
    // The cast relies on KindOf having proved the class. IsUnlocked is read afresh and not cached
    // with the kind, so a gate goes from 3 to 4 as soon as it opens.
    case Kind::Region: return static_cast<const UnlockableZoneView*>(zone)->IsUnlocked ? 4 : 3;
    default: return 5;
    }
}

void InteractionZone::UpdateCurrentZone() {
    GameWorld* world = GameWorld::Self;
    if (!world || !world->dataModelOrders || world->allZones.empty()) return;

    engine::Vector3 reference;
    PlayerController* player = world->Player.Get();
    CarView* car = world->currentCarView.Get();
    // An active player object is the point to measure from, even though presence was decided by
    // the car; the car serves while the player object is inactive.
    if (player && player->GetGameObject().ActiveInHierarchy()) {
        reference = player->GetTransform().Position();
    } else if (car) {
        reference = car->GetTransform().Position();
    } else {
        // With neither there is no distance to rank by, so no zone stays current.
        world->dataModelOrders->currentInteractionZone = nullptr;
        return;
    }

    InteractionZone* best = nullptr;
    float bestScore = std::numeric_limits<float>::infinity();
    for (const auto& ref : world->allZones) {
        InteractionZone* zone = ref.Get();
        if (!zone || (!zone->playerInside && !zone->objectiveInside)) continue;
        int32_t priority = GetZonePriority(zone);
        if (priority == 4) continue; // an unlocked region gate
        // One rank weighs as much as 1000 units of distance: a turn-in zone 900 away scores 900
        // and beats a take-order zone 50 away at 1050, while within one rank the nearer zone wins.
        float score = engine::Vector3::Distance(reference, zone->GetTransform().Position()) +
                      1000.0f * static_cast<float>(priority);
        if (!best || score < bestScore) {
            best = zone;
            bestScore = score;
        }
    }
    // Also written when no candidate was found, which clears the previous zone.
    world->dataModelOrders->currentInteractionZone = best;
}

} // namespace game
