/*
 * Carries an order from offer to reward. Set-up collects the scene's zones into id maps, and
 * offers are computed on demand by passing the configured orders through those maps, the player's
 * level and the ids already active. Taking an order starts a spawn task that loads one additive
 * scene per objective: Execute polls the load, while the scene-loaded event places the objective
 * and adds its view to the order. The two meet in the order's ObjectiveViews, since a finished
 * load that left no matching view there cancels the whole take. Turn-in and cancel both end in
 * CleanupObjectives, which destroys the objects, drops waiting callbacks and unloads the scenes.
 */
#include "game/orders/OrdersController.h"

#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/object/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneManager.h"
#include "game/core/GameWorld.h"
#include "game/data/SaveSystem.h"
#include "game/orders/OrderGenerationFilter.h"
#include "game/orders/OrderObjectiveView.h"
#include "game/orders/TakeOrderZoneView.h"
#include "game/orders/TowingObjectiveView.h"
#include "game/orders/TrunkObjectiveView.h"
#include "game/orders/TurnInOrderZoneView.h"
#include "game/orders/UnlockableZoneView.h"
#include "game/player/PickableObject.h"
#include "game/util/Clog.h"
#include "game/vehicles/CarTrunkController.h"

#include <algorithm>
#include <cctype>

namespace game {

namespace {

// Selects the test FilterConfigs applies. Being unscoped, the values convert to the int parameter,
// so the class declaration needs no knowledge of this type.
enum Which { BySource, ByDestination, ForPlayer };

// Compares byte by byte after the lengths match. The cast to unsigned char is required because
// tolower is undefined for negative values, which a plain char can hold.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
    return true;
}

// Blank or empty text gives an empty string, which the caller treats as no id configured.
std::string Trim(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    // For "  A1 " the first kept index is 2 and the last is 3, so the length is 3 - 2 + 1 = 2.
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// Every physics body of the objective where its transform stands, at rest and simulated.
void WakeBodies(engine::GameObject& object) {
    for (engine::Rigidbody* body : object.GetComponentsInChildren<engine::Rigidbody>(true)) {
        engine::Transform& t = body->GetTransform();
        // The body takes the transform's pose before it is made non-kinematic, so the simulation
        // starts from where the object was just placed and not from the body's earlier pose.
        body->SetPosition(t.Position());
        body->SetRotation(t.Rotation());
        body->SetVelocity({});
        body->SetAngularVelocity({});
        body->SetKinematic(false);
    }
}

// Half the height of the box enclosing the object's colliders, or its renderers when no collider
// counted; 0 when neither gives a box. PlaceTowingObjectiveOnGround uses it to lift the object off
// the hit point.
float HalfHeight(engine::GameObject& object) {
    bool any = false;
    engine::Bounds bounds;
    for (engine::Collider* collider : object.GetComponentsInChildren<engine::Collider>(true)) {
        const engine::Bounds b = collider->GetBounds();
        // A box of zero size at the origin carries no extent. Merged in, it would stretch the
        // union to the origin: a crate spanning y 10 to 11 would come out 11 high instead of 1.
        if (b.Size() == engine::Vector3() && b.center == engine::Vector3()) continue;
        if (!any) bounds = b, any = true;
        else bounds.Encapsulate(b);
    }
    if (!any)
        for (engine::Renderer* renderer : object.GetComponentsInChildren<engine::Renderer>(true)) {
            const engine::Bounds b = renderer->GetBounds();
            if (!any) bounds = b, any = true;
            else bounds.Encapsulate(b);
        }
    return any ? bounds.Size().y * 0.5f : 0.0f;
}

} // namespace

OrdersController::OrdersController(std::shared_ptr<const OrdersConfig> config_) : config(std::move(config_)) {
    _sceneCallbackKeysBuffer.reserve(8);
    // Built from the member, because the parameter was moved from in the initializer list.
    dataModel = std::make_shared<OrdersDataModel>(config);
    if (GameWorld* world = GameWorld::Self) world->dataModelOrders = dataModel;
}

// From a destructor the virtual call resolves to this class's Dispose, which may already have run
// by then.
OrdersController::~OrdersController() { Dispose(); }

// ---- set-up --------------------------------------------------------------

void OrdersController::Initialize() {
    // The order matters: the scan fills the lists the later steps walk, required levels must be
    // copied before locks are derived from them, and base zones are settled last so that zone
    // initialization and saved unlocks come before the final word on IsUnlocked.
    FindZonesInScene();
    PropagateRequiredLevelsFromUnlockableZones();
    InitializeZones();
    BuildZoneCaches();
    MarkBaseZonesAsUnlocked();

    // Dropping the old subscription first lets Initialize run again without leaving two handlers.
    // The handlers capture this, so Dispose has to remove them before the controller goes away.
    if (sceneLoadedSubscribed) engine::SceneManager::SceneLoaded().Unsubscribe(sceneLoadedToken);
    sceneLoadedToken = engine::SceneManager::SceneLoaded().Subscribe(
        [this](engine::Scene scene, engine::LoadSceneMode mode) { OnSceneLoaded(scene, mode); });
    sceneLoadedSubscribed = true;

    dataModel->OnOrderRequested.Unsubscribe(requestedToken);
    dataModel->OnOrderTurnInRequested.Unsubscribe(turnInToken);
    dataModel->OnOrderTurnInWithDoubleRewardRequested.Unsubscribe(doubleToken);
    requestedToken = dataModel->OnOrderRequested.Subscribe([this](OrderPtr o) { TryTakeOrder(o); });
    turnInToken = dataModel->OnOrderTurnInRequested.Subscribe([this](OrderPtr o) { TryTurnInOrder(o); });
    doubleToken = dataModel->OnOrderTurnInWithDoubleRewardRequested.Subscribe(
        [this](OrderPtr o) { TryTurnInOrderWithDoubleReward(o); });

    // Tried at once, then again from Execute, since the saved game or the car may not be there
    // yet.
    TryApplyInitialAcceptedOrderOnFirstLoad();
}

void OrdersController::FindZonesInScene() {
    std::vector<engine::Ref<InteractionZone>> all;
    std::vector<engine::Ref<TakeOrderZoneView>> take;
    std::vector<engine::Ref<TurnInOrderZoneView>> turnIn;
    std::vector<engine::Ref<UnlockableZoneView>> regions;
    for (InteractionZone* zone : engine::Object::FindObjectsOfType<InteractionZone>(true)) {
        if (!zone) continue;
        all.emplace_back(zone);
        // The casts are exclusive, so a zone enters at most one of the three typed lists. A zone
        // of another kind is kept only in the full list, where it still gets Initialize and Tick.
        if (auto* t = dynamic_cast<TakeOrderZoneView*>(zone)) take.emplace_back(t);
        else if (auto* d = dynamic_cast<TurnInOrderZoneView*>(zone)) turnIn.emplace_back(d);
        else if (auto* r = dynamic_cast<UnlockableZoneView*>(zone)) regions.emplace_back(r);
    }
    // An empty list is reported but does not stop set-up; the maps then lack that side and no
    // config passes the availability check.
    if (take.empty()) Clog::LogError("No TakeOrderZoneView found!");
    if (turnIn.empty()) Clog::LogError("No TurnInOrderZoneView found!");
    // Copied here because the same list is moved into the world below. The data model has its
    // regions even when there is no world.
    dataModel->unlockableZones = regions;
    if (GameWorld* world = GameWorld::Self) {
        world->allZones = std::move(all);
        world->takeOrderZones = std::move(take);
        world->turnInOrderZones = std::move(turnIn);
        world->unlockableZones = std::move(regions);
    }
}

// A region's level overwrites the one authored on its zones. A zone listed by two regions ends
// with the level of the later one.
void OrdersController::PropagateRequiredLevelsFromUnlockableZones() {
    for (const auto& region : dataModel->unlockableZones) {
        if (!region) continue;
        for (auto& zone : region->TakeOrderZones)
            if (zone) zone->RequiredLevel = region->RequiredLevel;
        for (auto& zone : region->TurnInOrderZones)
            if (zone) zone->RequiredLevel = region->RequiredLevel;
    }
}

void OrdersController::InitializeZones() {
    GameWorld* world = GameWorld::Self;
    if (world)
        for (auto& zone : world->allZones)
            if (zone) zone->Initialize();
    // Without a saved game there is nothing to restore, and regions stay as their own Initialize
    // left them.
    if (!world || !world->currentGameData) return;
    const auto& saved = world->currentGameData->UnlockedZoneIds;
    // Copied: an unlock appends to the saved list only for new ids, but the
    // walk must not depend on that.
    const std::vector<engine::Ref<UnlockableZoneView>> regions = dataModel->unlockableZones;
    for (const auto& region : regions) {
        if (!region || region->ZoneId.empty() || region->IsUnlocked) continue;
        // The search takes fresh iterators from the saved list on each pass, so an Unlock that
        // appends to that list cannot leave a stale one behind.
        if (std::find(saved.begin(), saved.end(), region->ZoneId) != saved.end()) region->Unlock();
    }
}

// Registers a zone under its scene id and also under the resolved config key when the two differ,
// so a lookup works with either spelling. When two zones share a key, the later one in the list
// wins.
void OrdersController::BuildZoneCaches() {
    takeZonesById.clear();
    turnInZonesById.clear();
    if (GameWorld* world = GameWorld::Self) {
        for (const auto& zone : world->takeOrderZones) {
            if (!zone || zone->ZoneId.empty()) continue;
            takeZonesById[zone->ZoneId] = zone;
            const std::string key = OrdersDataModel::ResolveOrderConfigSourceKey(zone->ZoneId);
            if (key != zone->ZoneId) takeZonesById[key] = zone;
        }
        for (const auto& zone : world->turnInOrderZones) {
            if (!zone || zone->ZoneId.empty()) continue;
            turnInZonesById[zone->ZoneId] = zone;
            const std::string key = OrdersDataModel::ResolveOrderConfigDestKey(zone->ZoneId);
            if (key != zone->ZoneId) turnInZonesById[key] = zone;
        }
    }
    // Opens the gate that the offer queries check first. It is set even without a world; the maps
    // are then empty and no config qualifies.
    zoneMapsBuilt = true;
}

void OrdersController::MarkBaseZonesAsUnlocked() {
    GameWorld* world = GameWorld::Self;
    if (!world) return;
    // Zones that belong to a region, identified by address. Null entries may get in but do no
    // harm, as the loops below test the zone before looking it up.
    std::set<const InteractionZone*> listed;
    for (const auto& region : dataModel->unlockableZones) {
        if (!region) continue;
        for (const auto& z : region->TakeOrderZones) listed.insert(z.Get());
        for (const auto& z : region->TurnInOrderZones) listed.insert(z.Get());
    }
    // A zone outside the regions has no one to unlock it, so its level alone decides: 0 is open, 1
    // is locked. Zones inside a region keep the state they already have.
    for (auto& z : world->takeOrderZones)
        if (z && !listed.count(z.Get())) z->IsUnlocked = z->RequiredLevel <= 0;
    for (auto& z : world->turnInOrderZones)
        if (z && !listed.count(z.Get())) z->IsUnlocked = z->RequiredLevel <= 0;
    // This second pass also covers zones inside regions: one whose region requires level 0 opens
    // even if the region was never unlocked, while one requiring level 2 is left as it was.
    for (auto& z : world->takeOrderZones)
        if (z && z->RequiredLevel <= 0) z->IsUnlocked = true;
    for (auto& z : world->turnInOrderZones)
        if (z && z->RequiredLevel <= 0) z->IsUnlocked = true;
}

// ---- loop and disposal ---------------------------------------------------

void OrdersController::Execute() {
    if (!_initialAcceptedOrderApplyInProgress) TryApplyInitialAcceptedOrderOnFirstLoad();
    // Runs before the world check, so a load in flight is still followed up when there is no
    // world.
    StepSpawnTask();
    GameWorld* world = GameWorld::Self;
    if (!world) return;
    // Copied: a zone's check may unlock a region, which changes nothing here,
    // but a handler of the election may touch the list.
    for (size_t i = 0; i < world->allZones.size(); ++i)
        if (InteractionZone* zone = world->allZones[i].Get()) zone->Tick();
}

void OrdersController::Dispose() {
    if (sceneLoadedSubscribed) {
        engine::SceneManager::SceneLoaded().Unsubscribe(sceneLoadedToken);
        sceneLoadedSubscribed = false;
    }
    // The data model is shared and can outlive the controller. Its events would then call handlers
    // that hold a dangling this, so they are removed here.
    if (dataModel) {
        dataModel->OnOrderRequested.Unsubscribe(requestedToken);
        dataModel->OnOrderTurnInRequested.Unsubscribe(turnInToken);
        dataModel->OnOrderTurnInWithDoubleRewardRequested.Unsubscribe(doubleToken);
    }
    requestedToken = turnInToken = doubleToken = 0;
    // The spawn task ends with the controller: nothing resumes on a freed controller.
    spawnTask.reset();
    // Only the records are dropped; destroying objects and unloading scenes is the work of
    // CleanupObjectives.
    spawnedObjectiveViews.clear();
    sceneLoadCallbacks.clear();
}

// ---- offers --------------------------------------------------------------

int32_t OrdersController::PlayerLevel() const {
    // Without a saved game the player counts as level 0.
    GameWorld* world = GameWorld::Self;
    return world && world->currentGameData ? world->currentGameData->CurrentPlayerLevel : 0;
}

bool OrdersController::IsOrderConfigAvailableForPlayer(const OrderConfig* cfg) const {
    if (!cfg) return false;
    // The config's ids are looked up unchanged. They match because BuildZoneCaches also registered
    // the zones under their resolved config keys.
    auto take = takeZonesById.find(cfg->SourceZoneId);
    auto turnIn = turnInZonesById.find(cfg->DestinationZoneId);
    // Both ends must exist in the scene: an order whose destination is missing is not offered,
    // even if its source is open.
    if (take == takeZonesById.end() || !take->second || turnIn == turnInZonesById.end() || !turnIn->second) return false;
    return OrderGenerationFilter::IsOrderAvailableForPlayer(take->second->IsUnlocked, take->second->RequiredLevel,
                                                            turnIn->second->IsUnlocked, turnIn->second->RequiredLevel,
                                                            PlayerLevel());
}

void OrdersController::EnsureActiveOrderIdCache() {
    // The set is rebuilt only when the data model's version has moved. A change to ActiveOrders
    // that does not change the version would go unnoticed, and a taken order could be offered
    // again.
    if (!dataModel || dataModel->Version() == _activeOrderIdsVersion) return;
    _activeOrderIdsVersion = dataModel->Version();
    _activeOrderIds.clear();
    // Orders without an id are left out, so they can never cause a config to be excluded as
    // active.
    for (const auto& order : dataModel->ActiveOrders)
        if (order && !order->OrderId.empty()) _activeOrderIds.insert(order->OrderId);
}

// The walk shared by the three config getters. Results keep the configured order, and the result
// is empty before the zone maps are built, without configs, or for an empty zone id when filtering
// by zone.
std::vector<OrdersController::ConfigPtr> OrdersController::FilterConfigs(int which, std::string_view zoneId,
                                                                         bool excludeActive) {
    std::vector<ConfigPtr> out;
    if (!zoneMapsBuilt || !config || config->Orders.empty()) return out;
    if (which != ForPlayer && zoneId.empty()) return out;
    // The caller passes a scene zone id while configs carry config keys, so the id is resolved
    // once before the walk. The player-wide query has no zone and never reads the key.
    const std::string key = which == BySource        ? OrdersDataModel::ResolveOrderConfigSourceKey(zoneId)
                            : which == ByDestination ? OrdersDataModel::ResolveOrderConfigDestKey(zoneId)
                                                     : std::string();
    if (excludeActive) EnsureActiveOrderIdCache();
    for (const auto& cfg : config->Orders) {
        if (!cfg) continue;
        if (which == BySource && cfg->SourceZoneId != key) continue;
        if (which == ByDestination && cfg->DestinationZoneId != key) continue;
        if (!IsOrderConfigAvailableForPlayer(cfg.get())) continue;
        // A config with an empty id is never excluded, since it cannot be told apart from other
        // configs without an id.
        if (excludeActive && !cfg->OrderId.empty() && _activeOrderIds.count(cfg->OrderId)) continue;
        out.push_back(cfg);
    }
    return out;
}

std::vector<OrdersController::ConfigPtr> OrdersController::GetAvailableOrderConfigsForSource(std::string_view id,
                                                                                             bool exclude) {
    return FilterConfigs(BySource, id, exclude);
}

std::vector<OrdersController::ConfigPtr> OrdersController::GetAvailableOrderConfigsForDestination(std::string_view id,
                                                                                                  bool exclude) {
    return FilterConfigs(ByDestination, id, exclude);
}

std::vector<OrdersController::ConfigPtr> OrdersController::GetAvailableOrderConfigsForPlayer(bool exclude) {
    return FilterConfigs(ForPlayer, {}, exclude);
}

std::vector<OrdersController::OrderPtr> OrdersController::GetAvailableOrdersForZone(std::string_view zoneId) {
    std::vector<OrderPtr> out;
    // Each call creates new Order objects. Two calls for the same zone return orders with equal
    // ids but different pointers.
    for (const ConfigPtr& cfg : FilterConfigs(BySource, zoneId, true)) {
        OrderPtr order = CreateOrderFromConfig(cfg);
        order->State = OrderState::Available;
        out.push_back(std::move(order));
    }
    return out;
}

// The same tests as the source filter with active orders excluded, but it stops at the first match
// and builds no list. A rule changed in FilterConfigs has to change here too, or a zone would
// claim offers it cannot list.
bool OrdersController::HasAvailableOrdersForZone(std::string_view zoneId) {
    if (!zoneMapsBuilt || !config || config->Orders.empty() || zoneId.empty()) return false;
    const std::string key = OrdersDataModel::ResolveOrderConfigSourceKey(zoneId);
    EnsureActiveOrderIdCache();
    for (const auto& cfg : config->Orders) {
        if (!cfg || cfg->SourceZoneId != key || !IsOrderConfigAvailableForPlayer(cfg.get())) continue;
        if (!cfg->OrderId.empty() && _activeOrderIds.count(cfg->OrderId)) continue;
        return true;
    }
    return false;
}

// Never returns null: a null config gives a blank order. Id, reward and zone ids are copied out,
// while the config stays linked for the trunk requirement and the objective ids.
OrdersController::OrderPtr OrdersController::CreateOrderFromConfig(const ConfigPtr& cfg) const {
    auto order = std::make_shared<Order>();
    if (!cfg) return order;
    order->OrderId = cfg->OrderId;
    order->RewardAmount = cfg->RewardAmount;
    order->SourceZoneId = cfg->SourceZoneId;
    order->DestinationZoneId = cfg->DestinationZoneId;
    order->Config = cfg;
    // The cast gives null when the id is unknown or names a zone of another kind, so users of the
    // order's zones have to test them.
    order->SetTakeOrderZone(dynamic_cast<TakeOrderZoneView*>(GetZoneFromID(cfg->SourceZoneId)));
    order->SetTurnInOrderZone(dynamic_cast<TurnInOrderZoneView*>(GetZoneFromID(cfg->DestinationZoneId)));
    return order;
}

InteractionZone* OrdersController::GetZoneFromID(std::string_view zoneId) const {
    if (zoneId.empty()) return nullptr;
    const std::string id(zoneId);
    // Take zones are searched first, then turn-in zones, then regions. An entry whose zone is gone
    // counts as not found and the search goes on.
    if (auto it = takeZonesById.find(id); it != takeZonesById.end() && it->second) return it->second.Get();
    if (auto it = turnInZonesById.find(id); it != turnInZonesById.end() && it->second) return it->second.Get();
    if (GameWorld* world = GameWorld::Self)
        for (const auto& region : world->unlockableZones)
            if (region && region->ZoneId == zoneId) return region.Get();
    return nullptr;
}

// ---- taking --------------------------------------------------------------

void OrdersController::TryTakeOrder(const OrderPtr& order) {
    if (!order || order->State != OrderState::Available) return;
    GameWorld* world = GameWorld::Self;
    // With a world present, one active order is enough to block the next take, whatever
    // MaxSimultaneousOrders allows. The player is notified and the order stays Available.
    if (world && !dataModel->ActiveOrders.empty()) {
        world->NotifyTakeOrderBlockedAlreadyHaveOrder();
        return;
    }
    // Checked while nothing has changed yet, so a refusal needs no undoing.
    if (order->Config && order->Config->RequiresTrunk) {
        CarView* car = world ? world->currentCarView.Get() : nullptr;
        if (!car || !car->trunkController) {
            if (world) world->NotifyTrunkOrderAttemptedWithoutTrunk();
            return;
        }
    }
    // The player must be inside the zone the order comes from. The zone's id is resolved before
    // comparing because the order carries the config key.
    auto* zone = dynamic_cast<TakeOrderZoneView*>(dataModel->currentInteractionZone.Get());
    if (!zone || OrdersDataModel::ResolveOrderConfigSourceKey(zone->ZoneId) != order->SourceZoneId || !zone->playerInside)
        return;

    dataModel->AddGenerated(order);
    // A refused take (the list is full) ends here: nothing is spawned for an
    // order that is not active.
    if (!dataModel->Take(order)) return;
    // Withdraws the offer from the zone found through the maps. That can differ from the zone the
    // player stands in when two share a key, so the current zone is set only after this removal.
    if (TakeOrderZoneView* previous = order->TakeOrderZone()) previous->RemoveOrder(order);
    order->Start();
    order->SetTakeOrderZone(zone);
    // Comes last because a load that cannot start cancels the order inside this very call; code
    // placed after it could not assume the order is still active.
    SpawnObjectivesForOrder(order);
}

void OrdersController::SpawnObjectivesForOrder(const OrderPtr& order) {
    if (!order || spawnTask) return;
    spawnTask = std::make_unique<SpawnTask>();
    spawnTask->order = order;
    if (order->Config) spawnTask->objectiveIds = order->Config->ObjectiveIds;
    // Starts the first load right away instead of on the next beat.
    StepSpawnTask();
}

void OrdersController::StepSpawnTask() {
    // Each pass either starts the next load or waits for the one in flight.
    while (spawnTask) {
        // This reference dies with spawnTask.reset(), so the branches below copy the order and the
        // reason out before they reset the task.
        SpawnTask& task = *spawnTask;
        if (task.operation) {
            if (!task.operation->IsDone()) return;
            const bool loaded = !task.operation->IsCancelled();
            const std::string id = task.objectiveIds[task.next];
            task.operation.reset();
            ++task.next;
            // A load counts only if PlaceObjective has added a view with this id to the order. The
            // scene-loaded event therefore has to run before the operation is seen as done.
            const bool placed = loaded && std::any_of(task.order->ObjectiveViews.begin(), task.order->ObjectiveViews.end(),
                                                       [&](const auto& v) { return v && v->ObjectiveId == id; });
            if (!task.failed && !placed) {
                task.failed = true;
                task.failure = loaded ? "objective scene " + task.sceneName + " holds no objective " + id
                                      : "objective scene " + task.sceneName + " did not load";
            }
            if (task.failed) {
                OrderPtr order = task.order;
                std::string reason = task.failure;
                spawnTask.reset();
                FailTake(order, reason);
                return;
            }
        }
        // Reached when all objectives are placed, and on the first pass for an order that has
        // none.
        if (task.next >= task.objectiveIds.size()) {
            spawnTask.reset();
            return;
        }
        const std::string id = task.objectiveIds[task.next];
        task.sceneName = std::string(ObjectiveScenePrefix) + id;
        // For order "A" and objective "7" the scene is "Objective_7" and the key "A_Objective_7".
        // The key begins with the order id so that CleanupObjectives can find the order's
        // callbacks by prefix.
        const std::string key = task.order->OrderId + "_" + task.sceneName;
        // Held weakly so that a waiting callback does not keep a dropped order alive; if the order
        // is gone, the callback does nothing.
        std::weak_ptr<Order> weak = task.order;
        // Registered before the load starts, so the callback is in place however soon the scene
        // arrives.
        sceneLoadCallbacks[key] = {task.sceneName, [this, weak, id](engine::Scene scene) {
                                       if (OrderPtr order = weak.lock()) PlaceObjective(scene, order, id);
                                   }};
        task.operation = engine::SceneManager::LoadSceneAsync(task.sceneName, engine::LoadSceneMode::Additive);
        // No operation means no scene will come for this callback, so it is removed and the take
        // fails at once.
        if (!task.operation) {
            sceneLoadCallbacks.erase(key);
            OrderPtr order = task.order;
            const std::string reason = "objective scene " + task.sceneName + " cannot be loaded";
            spawnTask.reset();
            FailTake(order, reason);
            return;
        }
    }
}

void OrdersController::FailTake(const OrderPtr& order, const std::string& reason) {
    engine::Log::Error("[OrdersController] Cannot take order " + (order ? order->OrderId : std::string()) + " - " + reason);
    // One failed objective undoes the whole take, including objectives already placed; an order
    // does not go on with only part of its cargo.
    CancelOrderAndCleanup(order);
}

void OrdersController::OnSceneLoaded(engine::Scene scene, engine::LoadSceneMode /*mode*/) {
    if (sceneLoadCallbacks.empty()) return;
    const std::string& name = scene.Name();
    // Matching keys are gathered first because the callbacks run below may change the map, which
    // would break a walk still in progress.
    _sceneCallbackKeysBuffer.clear();
    // The whole name: "Objective_1" must not take the callback of "Objective_11".
    for (const auto& [key, entry] : sceneLoadCallbacks)
        if (!key.empty() && entry.sceneName == name) _sceneCallbackKeysBuffer.push_back(key);
    for (const std::string& key : _sceneCallbackKeysBuffer) {
        // Looked up again, since an earlier callback in this loop may have removed the entry.
        auto it = sceneLoadCallbacks.find(key);
        if (it == sceneLoadCallbacks.end()) continue;
        // Moved out and erased before the call, so it runs only once and is not destroyed while it
        // is running.
        auto callback = std::move(it->second.callback);
        sceneLoadCallbacks.erase(it);
        if (callback) callback(scene);
    }
}

void OrdersController::PlaceObjective(engine::Scene scene, const OrderPtr& order, const std::string& objectiveId) {
    // Recorded first, so a failed placement still unloads what came.
    order->LoadedObjectiveSceneNames.insert(scene.Name());
    OrderObjectiveView* view = nullptr;
    for (engine::GameObject* root : scene.GetRootGameObjects())
        if (root && (view = root->GetComponentInChildren<OrderObjectiveView>(true))) break;
    // Returning without adding a view is how failure is signalled here: StepSpawnTask then finds
    // no match and cancels the order. The same goes for the early returns below.
    if (!view) return;
    // A view authored without an id takes the one that was requested; without it, the checks by id
    // could not recognize it.
    if (view->ObjectiveId.empty()) view->ObjectiveId = objectiveId;
    if (view->ObjectiveId != objectiveId) {
        engine::Log::Warning("[OrdersController] Objective scene " + scene.Name() + " holds objective " +
                             view->ObjectiveId + ", expected " + objectiveId);
        return;
    }
    // Only a live view of the same id blocks the placement. A leftover entry whose view is gone is
    // replaced further down.
    if (auto it = spawnedObjectiveViews.find(objectiveId); it != spawnedObjectiveViews.end() && it->second &&
                                                           it->second.Get() != view)
        return; // one view per objective id

    engine::GameObject& object = view->GetGameObject();
    GameWorld* world = GameWorld::Self;
    CarView* car = world ? world->currentCarView.Get() : nullptr;
    auto* trunkView = dynamic_cast<TrunkObjectiveView*>(view);
    // Non-null only for trunk cargo with a car that has a trunk. It selects both the placement and
    // the handling afterwards; a null slot with a bed means the bed is full.
    CarTrunkController* bed = trunkView && car ? car->trunkController.get() : nullptr;
    engine::Transform* slot = bed ? bed->GetFirstFreeSlot() : nullptr;

    // Called only where bed is set, which implies that car is not null.
    auto placeBesideCar = [&] {
        engine::Transform& carTransform = car->GetTransform();
        const engine::Vector3 side = carTransform.Position() + carTransform.Right() * BesideCarDistance;
        PlaceTowingObjectiveOnGround(view, side, carTransform.Rotation());
    };

    if (bed) {
        if (slot) object.GetTransform().SetPositionAndRotation(slot->Position(), slot->Rotation());
        else placeBesideCar();
    } else {
        // The pose is sought in steps: a spawn point of the order's zone, else the zone's own
        // transform. With no zone at all, the object stays where its scene put it.
        auto* zone = order->TakeOrderZone();
        if (!zone) zone = dynamic_cast<TakeOrderZoneView*>(GetZoneFromID(order->SourceZoneId));
        engine::GameObject* point = zone ? zone->GetRandomSpawnPointId() : nullptr;
        engine::Transform* pose = point ? &point->GetTransform() : zone ? &zone->GetTransform() : nullptr;
        if (pose) {
            if (dynamic_cast<TowingObjectiveView*>(view))
                PlaceTowingObjectiveOnGround(view, pose->Position(), pose->Rotation());
            else
                object.GetTransform().SetPositionAndRotation(pose->Position(), pose->Rotation());
        }
    }

    object.SetActive(true);
    view->Init();
    view->LinkedOrder = order;
    // This entry is what StepSpawnTask looks for when it checks that the load produced its
    // objective.
    order->ObjectiveViews.emplace_back(view);
    spawnedObjectiveViews[objectiveId] = view;

    if (bed) {
        PickableObject* pickable = object.GetComponentInChildren<PickableObject>(true);
        // Loaded only when the bed took it; otherwise it waits beside the car to be picked up.
        if (pickable && slot && bed->AddItemDirectlyToTrunk(pickable)) {
            view->state = ObjectiveState::Loaded;
            return;
        }
        // With a slot, the object was already moved into the bed, so a refused item has to be
        // taken out again. Without one, it was set beside the car earlier.
        if (slot) placeBesideCar();
        WakeBodies(object);
        return;
    }
    WakeBodies(object);
}

void OrdersController::PlaceTowingObjectiveOnGround(OrderObjectiveView* view, engine::Vector3 basePosition,
                                                    engine::Quaternion baseRotation) {
    if (!view) return;
    engine::GameObject& object = view->GetGameObject();
    engine::PhysicsHit hit;
    // The ray starts 50 above the base and is 200 long, so it finds ground down to 150 below it.
    // The mask leaves out layer 2, and triggers are ignored so that a zone's volume does not pass
    // for ground.
    const bool found = engine::Physics::Raycast(basePosition + engine::Vector3(0.0f, 50.0f, 0.0f), engine::Vector3::Down(),
                                                hit, 200.0f, ~(1u << 2), engine::QueryTriggers::Ignore);
    if (!found) {
        object.GetTransform().SetPositionAndRotation(basePosition, baseRotation);
        return;
    }
    // An object 1.6 high is raised by 0.8 above the hit point, which rests its underside on the
    // ground if its pivot is at mid-height.
    const float half = HalfHeight(object);
    const engine::Quaternion tilt = engine::Quaternion::FromToRotation(engine::Vector3::Up(), hit.normal);
    // Rebuilt from the forward direction and world up, which drops any roll of the base pose. In
    // the product below the heading applies first, then the tilt leans the result onto the slope.
    const engine::Quaternion heading =
        engine::Quaternion::LookRotation(baseRotation * engine::Vector3::Forward(), engine::Vector3::Up());
    object.GetTransform().SetPositionAndRotation(hit.point + engine::Vector3(0.0f, half, 0.0f), tilt * heading);
}

// ---- turn-in, reward, cancel ---------------------------------------------

void OrdersController::TryTurnInOrder(const OrderPtr& order) {
    // After a successful turn-in the state is Completed, so a repeated request fails this test and
    // pays nothing.
    if (order && order->State == OrderState::InProgress && order->readyToTurnIn()) CompleteOrder(order, 1);
}

void OrdersController::TryTurnInOrderWithDoubleReward(const OrderPtr& order) {
    if (order && order->State == OrderState::InProgress && order->readyToTurnIn()) CompleteOrder(order, 2);
}

// With table {100, 250}, level 0, experience 80 and reward 30, the total 110 reaches 100: level 1,
// experience 0. At level 1 a total of 250 gives level 2, the top, where the experience then shows
// 250. A reward raises the level by one at most, so 1000 at level 0 still gives level 1.
OrdersController::Progress OrdersController::ApplyReward(const std::vector<int32_t>& table, int32_t experience,
                                                         int32_t level, int64_t reward) {
    Progress p{experience, std::max(level, 0), false};
    const auto count = static_cast<int32_t>(table.size());
    // An empty table leaves the values unchanged; the lines below index it and read its last
    // entry.
    if (count == 0) return p;
    // Summed in 64 bits, so a large reward cannot overflow before the comparison.
    const int64_t total = static_cast<int64_t>(experience) + reward;
    if (p.level >= count) {
        p.experience = table.back(); // a full bar at the top
        return p;
    }
    if (total >= table[static_cast<size_t>(p.level)]) {
        p.experience = 0; // the surplus is not carried over
        p.level = std::min(p.level + 1, count);
        p.leveledUp = true;
    } else {
        // The total is below a 32-bit table entry here, so the cast cannot exceed the upper limit.
        p.experience = static_cast<int32_t>(total);
    }
    return p;
}

bool OrdersController::CompleteOrder(const OrderPtr& order, int32_t rewardMultiplier) {
    if (!order) return false;
    GameWorld* world = GameWorld::Self;
    GameData* data = world ? world->currentGameData.get() : nullptr;
    const PlayerConfig* player = world ? world->playerConfig.get() : nullptr;
    // Checked before anything changes: without them the reward could not be
    // granted, and the order stays active to be turned in later.
    if (!data || !player || player->ExperienceLevelTable.empty()) {
        engine::Log::Error("[OrdersController] Cannot turn in order " + order->OrderId +
                           " - no saved game or experience table; the order stays active");
        return false;
    }
    // Widened before multiplying, so that doubling a large reward does not overflow 32 bits.
    const Progress p = ApplyReward(player->ExperienceLevelTable, data->CurrentPlayerExperience, data->CurrentPlayerLevel,
                                   static_cast<int64_t>(rewardMultiplier) * order->RewardAmount);
    // Both flags stop the automatic first order for good, as either one ends
    // TryApplyInitialAcceptedOrderOnFirstLoad early.
    data->HasAppliedInitialAcceptedOrder = true;
    data->TutorialPassed = true;
    data->CurrentPlayerExperience = p.experience;
    data->CurrentPlayerLevel = p.level;

    order->State = OrderState::Completed;
    dataModel->TurnIn(order);
    CleanupObjectives(order);
    // Announced before the save, so whatever its handlers change in the game data, such as newly
    // unlocked zones, is written with it. A non-null data pointer implies that world is set.
    if (p.leveledUp) world->PlayerLeveledUp(p.level);
    SaveSystem::Save(*data);
    Clog::Log("[OrdersController] Order " + order->OrderId + " successfully turned in and removed from ActiveOrders");
    return true;
}

void OrdersController::CancelOrderAndCleanup(const OrderPtr& order) {
    if (!order || !dataModel) return;
    // The task is dropped first, so no further objective is loaded for an order being cancelled. A
    // task of another order is left running.
    if (spawnTask && spawnTask->order == order) spawnTask.reset();
    order->Fail();
    CleanupObjectives(order);
    // Used here only to take the order off the active list; experience is granted in CompleteOrder
    // alone.
    dataModel->TurnIn(order);
}

void OrdersController::CleanupObjectives(const OrderPtr& order) {
    if (!order) return;
    for (const auto& ref : order->ObjectiveViews) {
        OrderObjectiveView* view = ref.Get();
        if (!view) continue;
        auto it = spawnedObjectiveViews.find(view->ObjectiveId);
        // Erases the entry only if it points to this view or to nothing, so a live view of another
        // order under the same id stays registered.
        if (it != spawnedObjectiveViews.end() && (!it->second || it->second.Get() == view)) spawnedObjectiveViews.erase(it);
        engine::Object::Destroy(&view->GetGameObject());
    }
    // Callbacks still pending for this order go with it.
    const std::string prefix = order->OrderId + "_";
    // rfind with position 0 tests only the start of the key. The underscore in the prefix matters:
    // "A1_" matches "A1_Objective_3" but not "A11_Objective_3".
    for (auto it = sceneLoadCallbacks.begin(); it != sceneLoadCallbacks.end();)
        it = it->first.rfind(prefix, 0) == 0 ? sceneLoadCallbacks.erase(it) : std::next(it);
    for (const std::string& name : order->LoadedObjectiveSceneNames)
        if (engine::SceneManager::GetSceneByName(name).IsLoaded()) engine::SceneManager::UnloadSceneAsync(name);
    // Emptied so that a second cleanup of the same order finds nothing to destroy or unload.
    order->ObjectiveViews.clear();
    order->LoadedObjectiveSceneNames.clear();
}

// ---- the initial auto-accepted order (dormant: the tutorial always counts as passed) ----

void OrdersController::TryApplyInitialAcceptedOrderOnFirstLoad() {
    if (_initialAcceptedOrderApplyInProgress) return;
    GameWorld* world = GameWorld::Self;
    GameData* data = world ? world->currentGameData.get() : nullptr;
    // A saved game is required, and any one of the other conditions ends the attempt quietly,
    // which is the usual outcome when Execute calls this on each beat.
    if (!data || !config || !config->AutoAcceptInitialOrderOnFirstLoad || data->TutorialPassed ||
        data->HasAppliedInitialAcceptedOrder || !dataModel->ActiveOrders.empty())
        return;
    const std::string id = Trim(config->InitialAcceptedOrderId);
    if (id.empty()) return;
    CarView* car = world->currentCarView.Get();
    ConfigPtr cfg;
    for (const auto& c : config->Orders)
        if (c && EqualsIgnoreCase(c->OrderId, id)) {
            cfg = c;
            break;
        }
    if (!cfg) {
        engine::Log::Warning("[Orders] InitialAcceptedOrderId '" + id + "' was not found in OrdersConfig.");
        return;
    }
    // Waits (by returning and trying again on the next beat) for the car it needs.
    if (!car || (cfg->RequiresTrunk && !car->trunkController)) return;
    // Keeps Execute and nested calls from starting a second attempt while this one runs; the exits
    // below clear it again.
    _initialAcceptedOrderApplyInProgress = true;
    OrderPtr order = CreateOrderFromConfig(cfg);
    // Unlike TryTakeOrder, this path does not test zone, level or player position: the order is
    // entered, made available and taken in one go.
    dataModel->AddGenerated(order);
    dataModel->MakeAvailable(order);
    dataModel->Take(order);
    // Take's result is read from the order's state. A refusal leaves the saved flags untouched, so
    // a later beat can try again.
    if (order->State != OrderState::Taken && order->State != OrderState::InProgress) {
        engine::Log::Warning(std::string("[Orders] Failed to auto-take initial order '") + cfg->OrderId +
                             "'. Current state: " + ToString(order->State));
        _initialAcceptedOrderApplyInProgress = false;
        return;
    }
    if (TakeOrderZoneView* zone = order->TakeOrderZone()) zone->RemoveOrder(order);
    order->Start();
    if (order->ObjectiveViews.empty()) SpawnObjectivesForOrder(order);
    data->HasAppliedInitialAcceptedOrder = true;
    SaveSystem::Save(*data);
    _initialAcceptedOrderApplyInProgress = false;
}

} // namespace game
