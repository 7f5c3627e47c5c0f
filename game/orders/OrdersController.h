#pragma once

#include "engine/core/Event.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "engine/scene/AsyncOperation.h"
#include "engine/scene/LoadSceneMode.h"
#include "engine/scene/Scene.h"
#include "game/core/BaseController.h"
#include "game/orders/Order.h"
#include "game/orders/OrdersConfig.h"
#include "game/orders/OrdersDataModel.h"

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class InteractionZone;
class OrderObjectiveView;
class TakeOrderZoneView;
class TowingObjectiveView;
class TurnInOrderZoneView;
class UnlockableZoneView;

// The order lifecycle of the world scene: finds the zones, answers the
// offers of a take-order zone, takes an order and loads its objective scenes
// one after another, turns it in for experience and levels, or cancels it.
// Fifth in the host's loop, every 0.1 s of unscaled time; the zones' checks
// run from its Execute.
class OrdersController : public BaseController {
public:
    using OrderPtr = std::shared_ptr<Order>;
    using ConfigPtr = std::shared_ptr<const OrderConfig>;

    static constexpr const char* ObjectiveScenePrefix = "Objective_";
    // Metres beside the car where cargo the bed has no room for is set down.
    static constexpr float BesideCarDistance = 3.5f;

    explicit OrdersController(std::shared_ptr<const OrdersConfig> config);
    ~OrdersController() override;

    std::shared_ptr<OrdersDataModel> dataModel;
    std::shared_ptr<const OrdersConfig> config;

    void Initialize() override;
    void Execute() override;
    void Dispose() override;

    // Offers (fresh orders in Available, none entered in the data model).
    std::vector<OrderPtr> GetAvailableOrdersForZone(std::string_view zoneId);
    bool HasAvailableOrdersForZone(std::string_view zoneId);
    std::vector<ConfigPtr> GetAvailableOrderConfigsForSource(std::string_view sourceZoneId, bool excludeActiveOrderIds);
    std::vector<ConfigPtr> GetAvailableOrderConfigsForDestination(std::string_view destinationZoneId,
                                                                  bool excludeActiveOrderIds);
    std::vector<ConfigPtr> GetAvailableOrderConfigsForPlayer(bool excludeActiveOrderIds);
    bool IsOrderConfigAvailableForPlayer(const OrderConfig* cfg) const;
    OrderPtr CreateOrderFromConfig(const ConfigPtr& cfg) const;
    InteractionZone* GetZoneFromID(std::string_view zoneId) const;

    // Taking: the checks, then the objectives' loads (the spawn task).
    void TryTakeOrder(const OrderPtr& order);
    // Starts the spawn task of an order; a task already running for another
    // order is left to finish first.
    void SpawnObjectivesForOrder(const OrderPtr& order);
    bool IsSpawning() const { return static_cast<bool>(spawnTask); }
    void OnSceneLoaded(engine::Scene scene, engine::LoadSceneMode mode);
    void PlaceTowingObjectiveOnGround(OrderObjectiveView* view, engine::Vector3 basePosition, engine::Quaternion baseRotation);

    // Turn-in and cancel.
    void TryTurnInOrder(const OrderPtr& order);
    void TryTurnInOrderWithDoubleReward(const OrderPtr& order);
    // False when nothing was granted (no saved game or no experience table):
    // the order then stays active and nothing is lost.
    bool CompleteOrder(const OrderPtr& order, int32_t rewardMultiplier);
    void CancelOrderAndCleanup(const OrderPtr& order);
    void CleanupObjectives(const OrderPtr& order);

    // Read-outs.
    const std::map<std::string, engine::Ref<OrderObjectiveView>>& SpawnedObjectiveViews() const {
        return spawnedObjectiveViews;
    }
    size_t PendingSceneCallbacks() const { return sceneLoadCallbacks.size(); }

    // Experience and level after a reward (the level counted from 0 as an
    // index into the table, whose count is the highest level).
    struct Progress {
        int32_t experience = 0;
        int32_t level = 0;
        bool leveledUp = false;
    };
    static Progress ApplyReward(const std::vector<int32_t>& table, int32_t experience, int32_t level, int64_t reward);

private:
    struct SceneCallback {
        std::string sceneName;
        std::function<void(engine::Scene)> callback;
    };
    struct SpawnTask {
        OrderPtr order;
        std::vector<std::string> objectiveIds;
        size_t next = 0;
        std::string sceneName;
        std::shared_ptr<engine::AsyncOperation> operation;
        bool failed = false;
        std::string failure;
    };

    void FindZonesInScene();
    void PropagateRequiredLevelsFromUnlockableZones();
    void InitializeZones();
    void BuildZoneCaches();
    void MarkBaseZonesAsUnlocked();
    void EnsureActiveOrderIdCache();
    std::vector<ConfigPtr> FilterConfigs(int which, std::string_view zoneId, bool excludeActive);
    void TryApplyInitialAcceptedOrderOnFirstLoad();
    // Moves the spawn task on: the next load when the last is done, the
    // failure path when a load could not start or finish.
    void StepSpawnTask();
    void FailTake(const OrderPtr& order, const std::string& reason);
    void PlaceObjective(engine::Scene scene, const OrderPtr& order, const std::string& objectiveId);
    int32_t PlayerLevel() const;

    bool _initialAcceptedOrderApplyInProgress = false;
    bool zoneMapsBuilt = false;
    std::map<std::string, engine::Ref<TakeOrderZoneView>> takeZonesById;
    std::map<std::string, engine::Ref<TurnInOrderZoneView>> turnInZonesById;
    std::map<std::string, engine::Ref<OrderObjectiveView>> spawnedObjectiveViews;
    std::map<std::string, SceneCallback> sceneLoadCallbacks;
    std::set<std::string> _activeOrderIds;
    int32_t _activeOrderIdsVersion = -1;
    std::vector<std::string> _sceneCallbackKeysBuffer;
    std::unique_ptr<SpawnTask> spawnTask;

    engine::EventToken sceneLoadedToken = 0;
    bool sceneLoadedSubscribed = false;
    engine::EventToken requestedToken = 0, turnInToken = 0, doubleToken = 0;
};

} // namespace game
