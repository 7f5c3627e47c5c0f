#pragma once

#include "engine/asset/AssetRef.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/ui/Sprite.h"
#include "game/interaction/InteractionZoneState.h"

#include <cstdint>
#include <string>

namespace engine {
class Rigidbody;
} // namespace engine

namespace game {

class FloatAndFacePlayer;
class OrderObjectiveView;

// The base of every place the player acts in by driving into it (orders,
// wash, fuel, spawn points, region gates). The orders controller calls
// Initialize once and Tick on its beat; each check decides whether the
// current car (also while the player walks) and the nearest active order
// objective lie within zoneRadius, and re-elects the one current zone of the
// orders data model. Presence is by distance alone: the stop settings are
// authored but no check requires the car to stand still.
class InteractionZone : public engine::Component {
public:
    std::string ZoneId;
    engine::Ref<FloatAndFacePlayer> floatingIcon;
    InteractionZoneState State = InteractionZoneState::Disabled;
    engine::AssetRef<engine::Sprite> ContextActionIcon;
    float zoneRadius = 5.0f;
    // Seconds of game time between two checks.
    float checkInterval = 0.1f;
    bool playerInside = false;
    bool objectiveInside = false;
    float requiredSpeedThreshold = 0.5f;
    float requiredStandTime = 1.5f;
    // Only decides whether the check caches the car's rigid body.
    bool requireStopForPlayer = true;
    bool requireStopForObjective = true;

    // The creation hook: a zone is Enabled once it starts.
    void Start() override;

    virtual void Initialize();
    virtual void Tick();

    // The zone kind's rank in the current-zone election: lower wins over any
    // realistic distance (turn-in 0, take-order 1, wash and repair 2, locked
    // region 3, unlocked region 4, anything else or none 5).
    static int32_t GetZonePriority(const InteractionZone* zone);
    // Re-elects GameWorld's current interaction zone over allZones; leaves it
    // alone when there is no world, data model or zone list.
    static void UpdateCurrentZone();

    template <class V>
    void Fields(V& v) {
        v.Field("ZoneId", ZoneId);
        v.Field("floatingIcon", floatingIcon);
        v.Field("State", State);
        v.Field("ContextActionIcon", ContextActionIcon);
        v.Field("zoneRadius", zoneRadius);
        v.Field("checkInterval", checkInterval);
        v.Field("playerInside", playerInside);
        v.Field("objectiveInside", objectiveInside);
        v.Field("requiredSpeedThreshold", requiredSpeedThreshold);
        v.Field("requiredStandTime", requiredStandTime);
        v.Field("requireStopForPlayer", requireStopForPlayer);
        v.Field("requireStopForObjective", requireStopForObjective);
    }

protected:
    // The nearest objective of the active orders whose object is active in
    // the hierarchy; none without active orders.
    virtual OrderObjectiveView* FindObjective();

private:
    void CheckPlayer();
    void CheckObjective();

    float _playerStopTimer = 0.0f;
    float _objectiveStopTimer = 0.0f;
    float _nextCheckTime = 0.0f;
    engine::Ref<engine::Transform> _cachedPlayerTransform;
    engine::Ref<engine::Rigidbody> _cachedPlayerRigidbody;

    // The election's view of the zone's class, found once: an object's kind
    // never changes and the election asks every zone on every check.
    enum class Kind : int8_t { Unknown, TurnIn, TakeOrder, Service, Region, Other };
    Kind KindOf() const;
    mutable Kind _kind = Kind::Unknown;
};

} // namespace game
