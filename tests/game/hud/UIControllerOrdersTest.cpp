// The HUD's order panels built from the world scene's generated HUD tree:
// the context buttons, the take-order panel, the quest tracker and its
// cancel, the cargo panel and the order-complete choice, pressed through the
// event system as a player's mouse would. The orders controller's part is
// played by a small stand-in on the data model's requests.
#include "engine/asset/Assets.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/null/NullAudioBackend.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/physics/Rigidbody.h"
#include "engine/runtime/Runtime.h"
#include "engine/services/LocalAdService.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/ElementGroup.h"
#include "engine/vehicle/VehicleController.h"
#include "game/ads/AdsManager.h"
#include "game/core/GameTypes.h"
#include "game/core/GameWorld.h"
#include "game/data/PlayerConfig.h"
#include "game/hud/UIController.h"
#include "game/orders/Order.h"
#include "game/orders/OrderObjectiveView.h"
#include "game/orders/OrdersConfig.h"
#include "game/orders/OrdersDataModel.h"
#include "game/orders/TakeOrderZoneView.h"
#include "game/orders/TurnInOrderZoneView.h"
#include "game/services/AudioManager.h"
#include "game/services/RLM.h"
#include "game/ui/DashboardUIComponents.h"
#include "game/ui/FPSModeUIComponents.h"
#include "game/ui/OrderUIEntry.h"
#include "game/ui/TakeOrderPanelUIComponents.h"
#include "game/vehicles/CarView.h"
#include "support/HudScene.h"
#include "support/EngineHarness.h"
#include "tools/worldgen/HudScene.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace engine;
using game::Order;
using game::OrderState;
using game::UIController;

namespace {

using testsupport::HudDriver;

// Only the id, the reward and the two zone keys are set; every other field keeps its OrderConfig
// default. The id doubles as the visible name in these tests, so a row or tracker that shows
// "order_near" is showing the OrderId given here.
std::shared_ptr<game::OrderConfig> Config(const std::string& id, int reward, const std::string& from, const std::string& to) {
    auto config = std::make_shared<game::OrderConfig>();
    config->OrderId = id;
    config->RewardAmount = reward;
    config->SourceZoneId = from;
    config->DestinationZoneId = to;
    return config;
}

// Fixture for a whole HUD. Members are destroyed in reverse order of declaration, so hud goes
// before model, config and the harness under them all; keep harness declared first. The raw
// pointers are borrowed from the world and the scene and are not freed here.
struct OrdersHud {
    test::EngineHarness harness;
    game::GameWorld* world = nullptr;
    game::DashboardUIComponents* ui = nullptr;
    game::TakeOrderPanelUIComponents* take = nullptr;
    game::CarView* car = nullptr;
    // Shared with the model built in the constructor, so a test can fill Orders afterwards and the
    // HUD's panels still list them.
    std::shared_ptr<game::OrdersConfig> config = std::make_shared<game::OrdersConfig>();
    std::shared_ptr<game::OrdersDataModel> model;
    std::unique_ptr<UIController> hud;
    // The stand-in controller: takes what is requested unless refusing, and
    // completes a turn-in unless refusing.
    bool refuseTake = false;
    bool refuseTurnIn = false;

    // The order matters: the world gets its config, player data and audio first, then the scene is
    // loaded and its components looked up, then the car and the data model are published, and only
    // then is the HUD controller built and initialized on top of them.
    OrdersHud() {
        game::RegisterGameTypes();
        game::RLM::Init(game::ELanguage::English);
        world = game::GameWorld::GetOrMake();
        world->gameConfig = Assets::Load<game::GameConfig>("config/GameConfig");
        world->playerConfig = std::make_shared<game::PlayerConfig>();
        // Complete looks this table up by the current level, so levels 0 to 2 are valid indices.
        // At level 0 a player needs 1000 experience to rise to level 1.
        world->playerConfig->ExperienceLevelTable = {1000, 2000, 3000};
        world->currentGameData = std::make_shared<game::GameData>(world->gameConfig.get());
        world->IsInitialCarSpawnComplete = true;
        world->audioManager = std::make_shared<game::AudioManager>(world->gameConfig);
        world->audioManager->Initialize();

        testsupport::LoadHudScene(harness);
        ui = Object::FindObjectOfType<game::DashboardUIComponents>(true);
        take = Object::FindObjectOfType<game::TakeOrderPanelUIComponents>(true);

        GameObject* body = GameObject::Create("Car");
        body->AddComponent<Rigidbody>()->SetUseGravity(false);
        car = body->AddComponent<game::CarView>();
        car->carController = body->AddComponent<vehicle::VehicleController>();
        // The player is seated in the current car from the start, so no test has to enter it
        // before using the order panels.
        car->isPlayerInside = true;
        world->currentCarView = car;

        model = std::make_shared<game::OrdersDataModel>(config);
        world->dataModelOrders = model;
        // The handlers capture this, so the fixture must stay in place while the model can still
        // raise requests. Start runs only if Take accepted the order; with refuseTake set, Take is
        // not even called and the order stays on offer.
        model->OnOrderRequested.Subscribe([this](std::shared_ptr<Order> order) {
            if (!refuseTake && model->Take(order)) order->Start();
        });
        // Both turn-in requests end in Complete and differ only in the multiplier, so an order
        // worth 120 grants 120 through this one and 240 through the next.
        model->OnOrderTurnInRequested.Subscribe([this](std::shared_ptr<Order> order) { Complete(order, 1); });
        model->OnOrderTurnInWithDoubleRewardRequested.Subscribe([this](std::shared_ptr<Order> order) { Complete(order, 2); });

        hud = std::make_unique<UIController>(ui, Object::FindObjectOfType<game::FPSModeUIComponents>(true), take);
        hud->Initialize();
        // The driver gets a bare pointer while the unique_ptr keeps ownership, so the harness must
        // not be stepped once hud has been destroyed.
        GameObject::Create("HUD driver")->AddComponent<HudDriver>()->hud = hud.get();
        harness.Step(25);
    }
    // Dispose runs in the destructor body, while the model, the scene and the world still exist.
    // The world holds its own reference to the model, and dropping it here keeps this test's
    // orders from staying published there.
    ~OrdersHud() {
        if (hud) hud->Dispose();
        world->dataModelOrders.reset();
    }

    // Stands in for the turn-in logic: adds the multiplied reward, applies at most one level-up
    // and hands the order to the model. With 1000 at level 0 the sum meets the threshold, so
    // experience returns to 0 and the level becomes 1; any surplus over the threshold is dropped
    // as well.
    void Complete(const std::shared_ptr<Order>& order, int multiplier) {
        // An early return changes nothing: the order stays active and no reward is added. The HUD
        // therefore can't take a request for a completed turn-in and has to look at the outcome.
        if (refuseTurnIn || !order->readyToTurnIn()) return;
        game::GameData& data = *world->currentGameData;
        data.CurrentPlayerExperience += order->RewardAmount * multiplier;
        if (data.CurrentPlayerExperience >= world->playerConfig->ExperienceLevelTable[data.CurrentPlayerLevel]) {
            data.CurrentPlayerExperience = 0;
            data.CurrentPlayerLevel += 1;
        }
        // Set before TurnIn, so whatever that call reaches already sees a completed order.
        order->State = OrderState::Completed;
        model->TurnIn(order);
    }

    // Builds a live order from its config and moves it through the model's two stages, generated
    // and then available. It does not add the config to config->Orders; a test that wants the
    // order listed from there does so itself. The returned pointer is the one the model was given,
    // so tests can compare orders by identity.
    std::shared_ptr<Order> Offer(const std::shared_ptr<game::OrderConfig>& cfg) {
        auto order = std::make_shared<Order>();
        order->OrderId = cfg->OrderId;
        order->RewardAmount = cfg->RewardAmount;
        order->SourceZoneId = cfg->SourceZoneId;
        order->DestinationZoneId = cfg->DestinationZoneId;
        order->Config = cfg;
        model->AddGenerated(order);
        model->MakeAvailable(order);
        return order;
    }
    // Works for any component type with a ZoneId. The id also names the object, and the position
    // counts in the tests that sort orders by distance.
    template <class Zone>
    Zone* MakeZone(const std::string& id, Vector3 at) {
        GameObject* object = GameObject::Create(id);
        object->GetTransform().SetPosition(at);
        Zone* zone = object->AddComponent<Zone>();
        zone->ZoneId = id;
        return zone;
    }
    // Links both ways: the view knows its order and the order lists the view. Call order is
    // significant, because the tracker lines and the cargo rows are read by index: the first
    // objective added is expected at index 0. The returned view belongs to its game object.
    game::OrderObjectiveView* Objective(const std::shared_ptr<Order>& order, const std::string& id, game::ObjectiveState state) {
        auto* view = GameObject::Create(id)->AddComponent<game::OrderObjectiveView>();
        view->ObjectiveId = id;
        view->state = state;
        view->LinkedOrder = order;
        order->ObjectiveViews.emplace_back(view);
        return view;
    }
    // Sets the zone on the model directly instead of driving a car into it; nullptr means outside
    // every zone. The two steps give the HUD time to notice the change.
    void Enter(game::InteractionZone* zone) {
        model->currentInteractionZone = zone;
        harness.Step(2);
    }

    // The middle of the element on screen: a rect at x 100 with width 40 gives 120. The
    // component's object must have a RectTransform, since the result is used unchecked.
    static Vector2 Centre(const Component* c) {
        const Rect r = c->GetComponent<RectTransform>()->ScreenRect();
        return {r.x + r.width * 0.5f, r.y + r.height * 0.5f};
    }
    // Press and release fall in separate frames, because a button set and cleared within one step
    // would leave no press to see. The pointer is placed first, so the press lands on the
    // element's centre. The click goes to whatever the event system finds at that point, which is
    // why panels lying on top are closed and settled first.
    void Click(const Component* c) {
        Input::State().SetMousePosition(Centre(c));
        Input::State().SetMouseButton(0, true);
        harness.Step(1);
        Input::State().SetMouseButton(0, false);
        harness.Step(1);
    }
    // Lets fades and popup animations run out.
    void Settle() { harness.Step(20); }

    // Keeps the order of orderUIEntries, which the tests read as the order on screen. Empty
    // references and switched-off rows are skipped, so the result may be shorter than the pool or
    // empty.
    std::vector<game::OrderUIEntry*> ShownRows() const {
        std::vector<game::OrderUIEntry*> rows;
        for (const auto& row : take->orderUIEntries)
            if (row && row->GetGameObject().ActiveSelf()) rows.push_back(row.Get());
        return rows;
    }
    // Counts over everything recorded so far and resets nothing. A test that plays a sound once
    // after a refused attempt therefore expects a total of 1, not a difference.
    size_t Played(const std::string& clip) const {
        size_t n = 0;
        for (const auto& e : Runtime::Current().Audio()->Recorder()->Events())
            if (e.clip == clip) ++n;
        return n;
    }
    std::string PopupMain() const { return ui->popupComponents->txt_Main->Text(); }
    std::string PopupSub() const { return ui->popupComponents->txt_Subtext->Text(); }
};

bool Open(const GameObject& panel) { return panel.ActiveSelf(); }

} // namespace

// A take-order zone shows the take-order button, a turn-in zone the unload
// button (and no take-order button), and leaving every zone closes both panels.
TEST(HudOrders, TheContextButtonFollowsTheZone) {
    OrdersHud f;
    auto* base = f.MakeZone<game::TakeOrderZoneView>("Base_Zone1", {0, 0, 0});
    auto* yard = f.MakeZone<game::TurnInOrderZoneView>("Delivery_Zone1", {0, 0, 40});
    f.Enter(base);
    EXPECT_TRUE(f.ui->btn_OpenTakeOrderMenu->GetGameObject().ActiveSelf());
    EXPECT_FALSE(f.ui->btn_OpenUnloadCargoPanel->GetGameObject().ActiveSelf());
    // The sprite is checked too, since a visible button with the wrong icon would pass the two
    // checks above.
    EXPECT_EQ(f.ui->btn_OpenTakeOrderMenu->GetComponent<Image>()->GetSprite().Name(), "hud/icon_take_order");
    f.Click(f.ui->btn_OpenTakeOrderMenu.Get());
    EXPECT_TRUE(Open(f.take->GetGameObject()));
    // Closed and settled before moving on, so the panel does not cover the button clicked in the
    // next zone.
    f.Click(f.take->btn_closePage.Get());
    f.Settle();

    f.Enter(yard);
    EXPECT_FALSE(f.ui->btn_OpenTakeOrderMenu->GetGameObject().ActiveSelf());
    EXPECT_TRUE(f.ui->btn_OpenUnloadCargoPanel->GetGameObject().ActiveSelf());
    f.Click(f.ui->btn_OpenUnloadCargoPanel.Get());
    EXPECT_TRUE(Open(f.ui->unloadCargoUIComponents->GetGameObject()));

    // Here the unload panel is still open, so leaving has to close it. The take-order panel was
    // already closed by its own button and must simply stay closed.
    f.Enter(nullptr);
    EXPECT_FALSE(f.ui->btn_OpenUnloadCargoPanel->GetGameObject().ActiveSelf());
    EXPECT_FALSE(Open(f.ui->unloadCargoUIComponents->GetGameObject()));
    EXPECT_FALSE(Open(f.take->GetGameObject()));
}

// Five orders from the base, two on offer: every row listed, the offers
// white and takeable, the rest greyed with the destination they need; the
// filters and the available-only switch reorder and drop rows.
TEST(HudOrders, TheTakeOrderPanelListsSortsAndFiltersTheZonesOrders) {
    OrdersHud f;
    auto* base = f.MakeZone<game::TakeOrderZoneView>("Base_Zone1", {0, 0, 0});
    // Measured from the base at the origin, the destinations lie 30, 300 and 150 away, so closest
    // first means yard, village, farm. The yard's object is called "Delivery_Zone1" while the
    // orders name it "dz_loc_main_base".
    f.world->turnInOrderZones = {f.MakeZone<game::TurnInOrderZoneView>("Delivery_Zone1", {0, 0, 30}),
                                 f.MakeZone<game::TurnInOrderZoneView>("dz_loc_farm", {0, 0, 300}),
                                 f.MakeZone<game::TurnInOrderZoneView>("dz_loc_village", {0, 0, 150})};
    // The base orders use the source key "pz_loc_main_base" although the zone entered is
    // "Base_Zone1", so listing them also depends on the HUD matching the two. Their rewards all
    // differ, which leaves exactly one right order when sorting by reward.
    const auto near = Config("order_near", 100, "pz_loc_main_base", "dz_loc_main_base");
    const auto far = Config("order_far", 300, "pz_loc_main_base", "dz_loc_farm");
    const auto mid = Config("order_mid", 200, "pz_loc_main_base", "dz_loc_village");
    const auto far2 = Config("order_far2", 50, "pz_loc_main_base", "dz_loc_farm");
    const auto mid2 = Config("order_mid2", 250, "pz_loc_main_base", "dz_loc_village");
    // Starts at another zone. With 999 it would head the reward list if the panel failed to filter
    // by source.
    const auto elsewhere = Config("order_elsewhere", 999, "loc_farm", "dz_loc_main_base");
    // This sequence matches neither the distance nor the reward order, so a panel that did not
    // sort would fail both checks.
    f.config->Orders = {far, near, mid, elsewhere, far2, mid2};
    // Only these two become live orders; the other three from the base exist as configs alone and
    // must appear as locked rows.
    f.Offer(near);
    f.Offer(mid);
    f.Enter(base);
    f.Click(f.ui->btn_OpenTakeOrderMenu.Get());
    ASSERT_TRUE(Open(f.take->GetGameObject()));
    EXPECT_EQ(f.take->filterDropdown->Value(), 1);

    // Reads the rows afresh on each call, because sorting and filtering change what the same row
    // objects show.
    auto names = [&] {
        std::vector<std::string> out;
        for (auto* row : f.ShownRows()) out.push_back(row->name->Text());
        return out;
    };
    // Closest first: the base yard, then the village, then the farm.
    std::vector<std::string> shown = names();
    ASSERT_EQ(shown.size(), 5u);
    EXPECT_EQ(shown[0], "order_near");
    // Both village orders are 150 away, so distance does not separate them and either sequence is
    // accepted.
    EXPECT_TRUE((shown[1] == "order_mid" || shown[1] == "order_mid2") && (shown[2] == "order_mid" || shown[2] == "order_mid2"));
    for (auto* row : f.ShownRows()) {
        const bool offered = row->name->Text() == "order_near" || row->name->Text() == "order_mid";
        SCOPED_TRACE(row->name->Text());
        EXPECT_EQ(row->btn_TakeOrder->Interactable(), offered);
        // A locked row must carry no order, so there is nothing to take through it even apart from
        // its disabled button.
        EXPECT_EQ(row->LinkedOrder != nullptr, offered);
        EXPECT_EQ(row->lockedHint->GetGameObject().ActiveSelf(), !offered);
        EXPECT_EQ(row->name->GetColor().r, offered ? 1.0f : 0.5f);
        if (!offered) {
            EXPECT_NE(row->lockedHint->Text().find("Required: \n "), std::string::npos);
        }
    }
    // The last row may be either farm order; both lead to the same destination, so the hint is the
    // same.
    EXPECT_EQ(f.ShownRows()[4]->lockedHint->Text(), "Required: \n Farm barn");

    // Best reward first.
    f.take->filterDropdown->SetValue(2);
    EXPECT_EQ(names(), (std::vector<std::string>{"order_far", "order_mid2", "order_mid", "order_near", "order_far2"}));
    EXPECT_EQ(f.ShownRows()[0]->rewardValueText->Text(), "300 $");

    // Available only: two rows; the switch's label offers all again.
    f.Click(f.take->btn_ToggleShowAvailableOnly.Get());
    EXPECT_TRUE(f.hud->TakeOrderShowAvailableOnly());
    // The reward sort chosen earlier survives the switch: 200 comes before 100.
    EXPECT_EQ(names(), (std::vector<std::string>{"order_mid", "order_near"}));
    EXPECT_EQ(f.take->txt_ToggleShowAvailableOnlyLabel->Text(), "Show all");

    // More orders than rows: only as many as there are rows.
    f.Click(f.take->btn_ToggleShowAvailableOnly.Get());
    // Four more make nine orders from the base. Adding to the shared list tells nobody, so the
    // panel needs the notification that follows and one step to rebuild.
    for (int i = 0; i < 4; ++i) f.config->Orders.push_back(Config("order_more_" + std::to_string(i), 10, "pz_loc_main_base", "dz_loc_farm"));
    f.model->NotifyZoneUnlocked(); // a version change rebuilds the open panel
    f.harness.Step(1);
    EXPECT_EQ(f.ShownRows().size(), f.take->orderUIEntries.size());
}

// Taking: the panel closes, and the picked-up sound plays only when the order
// itself was picked up, never on a refused take. An active order keeps the
// panel shut with the finish-first message; a test-drive car gets its popup.
TEST(HudOrders, TakingPlaysThePickedUpSoundOnlyForATakenOrder) {
    OrdersHud f;
    auto* base = f.MakeZone<game::TakeOrderZoneView>("Base_Zone1", {0, 0, 0});
    const auto cfg = Config("order_near", 100, "pz_loc_main_base", "dz_loc_main_base");
    // A single listed order makes row 0 the one to press throughout this test.
    f.config->Orders = {cfg};
    const auto order = f.Offer(cfg);
    f.Enter(base);
    f.Click(f.ui->btn_OpenTakeOrderMenu.Get());
    ASSERT_EQ(f.ShownRows().size(), 1u);

    f.refuseTake = true;
    f.Click(f.ShownRows()[0]->btn_TakeOrder.Get());
    EXPECT_EQ(f.Played("order_picked_up"), 0u) << "a refused take plays no picked-up sound";
    EXPECT_TRUE(f.model->ActiveOrders.empty());
    f.Settle();
    EXPECT_FALSE(Open(f.take->GetGameObject()));

    f.refuseTake = false;
    // The refused order is still available and the zone unchanged, so the same button and row work
    // again without another Enter.
    f.Click(f.ui->btn_OpenTakeOrderMenu.Get());
    f.Click(f.ShownRows()[0]->btn_TakeOrder.Get());
    EXPECT_EQ(f.Played("order_picked_up"), 1u);
    ASSERT_EQ(f.model->ActiveOrders.size(), 1u);
    f.Settle();
    EXPECT_FALSE(Open(f.take->GetGameObject()));

    // With the order active the panel stays shut.
    f.Click(f.ui->btn_OpenTakeOrderMenu.Get());
    f.Settle();
    EXPECT_FALSE(Open(f.take->GetGameObject()));
    EXPECT_TRUE(f.hud->IsNoTrunkStylePopupOpen());
    (void)order;
}

// The tracker shows the order and one line per objective; its close button
// asks first: "no" changes nothing, "yes" fails the order without reward.
// Without the confirm popup nothing is cancelled.
TEST(HudOrders, TheQuestTrackerCancelsOnlyAfterAYes) {
    OrdersHud f;
    const auto cfg = Config("order_near", 100, "pz_loc_main_base", "dz_loc_main_base");
    f.config->Orders = {cfg};
    const auto order = f.Offer(cfg);
    // Loaded and TurnedIn side by side show that only a turned-in objective gets the tick; one
    // that is merely in the bed still reads 0/1.
    f.Objective(order, "tyre_1", game::ObjectiveState::Loaded);
    f.Objective(order, "tyre_2", game::ObjectiveState::TurnedIn);
    // Taken directly on the model, without a request, so the tracker has to react to the model's
    // state and not to a press in the take-order panel.
    ASSERT_TRUE(f.model->Take(order));
    f.Settle();
    game::QuestTrackerComponents& tracker = *f.ui->questTrackerComponents;
    ASSERT_TRUE(tracker.GetGameObject().ActiveSelf());
    EXPECT_EQ(tracker.txt_QuestName->Text(), "order_near");
    EXPECT_EQ(tracker.txt_ObjectiveName->Text(), "Deliver to Base loading yard");
    EXPECT_EQ(tracker.txt_RewardAmount->Text(), "+100");
    EXPECT_EQ(tracker.Objectives[0]->Text(), "tyre_1 0/1");
    EXPECT_EQ(tracker.Objectives[1]->Text(), "tyre_2 \u2713");
    // Two objectives fill two labels; the third must be hidden and not left with its scene text.
    EXPECT_FALSE(tracker.Objectives[2]->GetGameObject().ActiveSelf());

    game::TrialSwitchConfirmComponents& confirm = *f.ui->trialSwitchConfirmComponents;
    f.Click(tracker.btn_CloseQuestTracker.Get());
    ASSERT_TRUE(confirm.root->ActiveSelf());
    EXPECT_EQ(confirm.txt_Message->Text(), "Cancel current order? Progress will be lost.");
    // btn_Cancel is the "no" of the question: it dismisses the popup and leaves the order active.
    // btn_Confirm further down is the one that cancels the order.
    f.Click(confirm.btn_Cancel.Get());
    f.Settle();
    EXPECT_FALSE(confirm.root->ActiveSelf());
    EXPECT_EQ(f.model->ActiveOrders.size(), 1u);
    EXPECT_TRUE(tracker.GetGameObject().ActiveSelf());

    f.Click(tracker.btn_CloseQuestTracker.Get());
    f.Click(confirm.btn_Confirm.Get());
    f.Settle();
    EXPECT_TRUE(f.model->ActiveOrders.empty());
    // A cancelled order leaves the active list as Failed, not Completed, and experience stays at
    // 0.
    EXPECT_EQ(order->State, OrderState::Failed);
    EXPECT_EQ(f.world->currentGameData->CurrentPlayerExperience, 0);
    EXPECT_FALSE(tracker.GetGameObject().ActiveSelf());
    EXPECT_FALSE(confirm.root->ActiveSelf());

    // No confirm popup: the close button cancels nothing and says why.
    const auto again = f.Offer(Config("order_again", 50, "pz_loc_main_base", "dz_loc_main_base"));
    // Succeeds only because the cancel above left no active order.
    ASSERT_TRUE(f.model->Take(again));
    f.ui->trialSwitchConfirmComponents = nullptr;
    // Must exist before the call, so that the error it logs is captured. The method is called
    // directly, without a click, and has to leave the order active when there is no popup to ask
    // with.
    LogCapture log;
    f.hud->CloseQuestTracker();
    EXPECT_EQ(f.model->ActiveOrders.size(), 1u);
    EXPECT_EQ(log.Count(LogLevel::Error, "confirm popup is missing"), 1u);
}

// An order delivered to "dz_loc_main_base" unloads in the zone that key
// names ("Delivery_Zone1"); another turn-in zone has nothing to unload.
// Unloading greys the row; the turn-in button opens the choice, whose
// collect grants the reward and shows the notice once the order completed.
TEST(HudOrders, UnloadingAtAnAliasedDestinationAndCollecting) {
    OrdersHud f;
    auto* yard = f.MakeZone<game::TurnInOrderZoneView>("Delivery_Zone1", {0, 0, 30});
    auto* farm = f.MakeZone<game::TurnInOrderZoneView>("dz_loc_farm", {0, 0, 300});
    const auto cfg = Config("order_near", 120, "pz_loc_main_base", "dz_loc_main_base");
    f.config->Orders = {cfg};
    const auto order = f.Offer(cfg);
    game::OrderObjectiveView* tyre = f.Objective(order, "tyre_1", game::ObjectiveState::Loaded);
    // Spawned but not yet in the bed, so its row is listed yet cannot be unloaded. It holds the
    // whole turn-in back until it is unloaded too.
    f.Objective(order, "tyre_2", game::ObjectiveState::Spawned);
    ASSERT_TRUE(f.model->Take(order));
    order->Start();
    game::UnloadCargoUIComponents& cargo = *f.ui->unloadCargoUIComponents;

    // An order is active, but its destination is elsewhere, so the panel must show its no-cargo
    // text here and not the order's items.
    f.Enter(farm);
    f.Click(f.ui->btn_OpenUnloadCargoPanel.Get());
    EXPECT_TRUE(cargo.txt_NoCargo->ActiveSelf());
    EXPECT_FALSE(cargo.btn_UnloadCargo->Interactable());
    f.Click(cargo.btn_CloseWindow.Get());
    f.Settle();

    f.Enter(yard);
    // Compares pointers: the zone must lead to the very order that was offered, although its key
    // and the zone's id differ.
    EXPECT_EQ(f.hud->GetObjectiveDataFromZone(yard), order);
    f.Click(f.ui->btn_OpenUnloadCargoPanel.Get());
    ASSERT_GE(cargo.cargoUnloadElements.size(), 2u);
    game::CargoUnloadElement& first = *cargo.cargoUnloadElements[0];
    game::CargoUnloadElement& second = *cargo.cargoUnloadElements[1];
    EXPECT_FALSE(cargo.txt_NoCargo->ActiveSelf());
    EXPECT_TRUE(first.btn_UnloadSingleCargo->Interactable());
    EXPECT_FALSE(second.btn_UnloadSingleCargo->Interactable());
    // The pulse marks rows that can be unloaded now: one while tyre_1 is loaded, none after it has
    // been unloaded.
    EXPECT_EQ(f.hud->UnloadPulseCount(), 1u);
    EXPECT_FALSE(cargo.btn_UnloadCargo->Interactable());

    f.Click(first.btn_UnloadSingleCargo.Get());
    // Unloading changes the objective itself and hides its object in the world, besides greying
    // the row.
    EXPECT_EQ(tyre->state, game::ObjectiveState::TurnedIn);
    EXPECT_FALSE(tyre->GetGameObject().ActiveSelf());
    EXPECT_EQ(first.txt_CargoAmount->Text(), "\u2713");
    EXPECT_FALSE(first.btn_UnloadSingleCargo->Interactable());
    EXPECT_EQ(f.hud->UnloadPulseCount(), 0u);
    EXPECT_FALSE(cargo.btn_UnloadCargo->Interactable()) << "the second item is not unloaded yet";

    // The second item arrives in the bed; the panel opened again offers it.
    order->ObjectiveViews[1]->state = game::ObjectiveState::Loaded;
    f.Click(cargo.btn_CloseWindow.Get());
    f.Settle();
    f.Click(f.ui->btn_OpenUnloadCargoPanel.Get());
    f.Click(second.btn_UnloadSingleCargo.Get());
    ASSERT_TRUE(cargo.btn_UnloadCargo->Interactable());

    // The turn-in opens the choice; a refused turn-in shows no notice.
    f.Click(cargo.btn_UnloadCargo.Get());
    game::OrderCompleteChoiceComponents& choice = *f.ui->orderCompleteChoiceComponents;
    ASSERT_TRUE(choice.root->ActiveSelf());
    EXPECT_EQ(choice.txt_Reward->Text(), "Reward: 120 $");
    EXPECT_EQ(choice.txt_og_Reward->Text(), "+120");
    EXPECT_EQ(choice.txt_final_Reward->Text(), "+240");
    // The order is ready by now, so this flag alone stops the turn-in. The HUD must find the order
    // still active and hold back both the notice and the sound.
    f.refuseTurnIn = true;
    f.Click(choice.btn_Collect.Get());
    f.Settle();
    EXPECT_FALSE(f.hud->OrderCompletePopupPlaying()) << "no notice for a turn-in that did not complete";
    EXPECT_EQ(f.Played("order_completed"), 0u);
    EXPECT_EQ(f.model->ActiveOrders.size(), 1u);

    // Collecting for real: the reward once, the notice says 120.
    f.refuseTurnIn = false;
    // Opened by a direct call with the same order, which the refused attempt left active and
    // ready.
    f.hud->ShowOrderCompleteChoicePanel(order);
    f.Click(choice.btn_Collect.Get());
    f.Settle();
    EXPECT_TRUE(f.model->ActiveOrders.empty());
    // Exactly 120 shows that the refused attempt added nothing. It is also below the 1000 needed
    // for a level, so the order notice is due.
    EXPECT_EQ(f.world->currentGameData->CurrentPlayerExperience, 120);
    EXPECT_TRUE(f.hud->OrderCompletePopupPlaying());
    EXPECT_EQ(f.PopupSub(), "120");
    EXPECT_EQ(f.Played("order_completed"), 1u);
    EXPECT_FALSE(Open(cargo.GetGameObject()));
    EXPECT_FALSE(choice.root->ActiveSelf());
}

// Without an advertising manager the doubled button grants the single
// reward; a turn-in that raises the level shows no order notice.
TEST(HudOrders, TheDoubleButtonWithoutAdvertsAndALevelUpTurnIn) {
    OrdersHud f;
    auto* yard = f.MakeZone<game::TurnInOrderZoneView>("Delivery_Zone1", {0, 0, 30});
    // The reward equals the first threshold, so the single amount is enough: 1000 >= 1000 raises
    // the level to 1 and sets experience back to 0.
    const auto cfg = Config("order_big", 1000, "pz_loc_main_base", "dz_loc_main_base");
    f.config->Orders = {cfg};
    const auto order = f.Offer(cfg);
    ASSERT_TRUE(f.model->Take(order));
    order->Start();
    f.Enter(yard);
    // The order has no objectives, so nothing needs unloading and the choice can be opened
    // straight away.
    f.hud->ShowOrderCompleteChoicePanel(order);
    f.Click(f.ui->orderCompleteChoiceComponents->btn_DoubleReward.Get());
    f.Settle();
    EXPECT_TRUE(f.model->ActiveOrders.empty());
    EXPECT_EQ(f.world->currentGameData->CurrentPlayerLevel, 1);
    EXPECT_FALSE(f.hud->OrderCompletePopupPlaying());
    EXPECT_EQ(f.Played("order_completed"), 0u);
}

// The doubled reward: a watched advert turns the order in twice over and the
// notice says so; an advert that fails to show leaves the choice open and
// grants nothing.
TEST(HudOrders, TheDoubleRewardFollowsTheAdvertsAnswer) {
    for (const bool watched : {true, false}) {
        SCOPED_TRACE(watched ? "watched" : "failed to show");
        // Built inside the loop, so each pass gets a fresh HUD, model and experience count, and
        // the previous fixture is gone before the next begins.
        OrdersHud f;
        auto& service = *LocalAdService::Current();
        // Scripts the local service's answer before the button is pressed. The advert lasts 1
        // second, and the 2.5 seconds stepped after the click leave room for it to end and its
        // answer to reach the HUD.
        service.Script().rewarded = watched ? AdViewerAction::Watch : AdViewerAction::FailToShow;
        service.Script().advertSeconds = 1.0f;
        auto config = std::make_shared<game::GameConfig>();
        config->appKey = "test-key";
        auto* ads = GameObject::Create("Ads")->AddComponent<game::AdsManager>();
        // The manager gets a config made for this test, with its own key, instead of the one the
        // fixture loaded. It must be in place before Init.
        ads->config = AssetRef<game::GameConfig>("config/GameConfig", config);
        ads->Init({});
        f.harness.Step(3);
        // Without a live Instance the doubled button falls back to the single reward, so the test
        // stops here instead of checking the wrong path.
        ASSERT_EQ(game::AdsManager::Instance.Get(), ads);

        const auto cfg = Config("order_near", 120, "pz_loc_main_base", "dz_loc_main_base");
        f.config->Orders = {cfg};
        const auto order = f.Offer(cfg);
        ASSERT_TRUE(f.model->Take(order));
        order->Start();
        f.hud->ShowOrderCompleteChoicePanel(order);
        game::OrderCompleteChoiceComponents& choice = *f.ui->orderCompleteChoiceComponents;
        f.Click(choice.btn_DoubleReward.Get());
        f.harness.StepSeconds(2.5);
        f.Settle();
        if (watched) {
            EXPECT_TRUE(f.model->ActiveOrders.empty());
            // 120 x 2 = 240, still below 1000, so no level-up replaces the notice.
            EXPECT_EQ(f.world->currentGameData->CurrentPlayerExperience, 240);
            EXPECT_EQ(f.PopupSub(), "240 (x2)");
            EXPECT_FALSE(choice.root->ActiveSelf());
        } else {
            EXPECT_EQ(f.model->ActiveOrders.size(), 1u);
            EXPECT_EQ(f.world->currentGameData->CurrentPlayerExperience, 0);
            EXPECT_TRUE(choice.root->ActiveSelf()) << "the choice stays for the single reward";
            // The choice must remain usable as well as visible: with the order still active, the
            // player can collect the single reward.
            EXPECT_TRUE(choice.btn_Collect->Interactable());
        }
    }
}

// The markers that lead to the work are the HUD's own pool over the world:
// hidden with nothing to show, and never taking a tap meant for the world.
TEST(HudOrders, TheObjectiveMarkersAreAPoolThatTakesNoTap) {
    OrdersHud f;
    ASSERT_NE(f.ui->overlayIconsComponents.Get(), nullptr);
    const auto& icons = f.ui->overlayIconsComponents->icons;
    ASSERT_FALSE(icons.empty());
    // Nothing is on offer or active, so after ten steps no marker has anything to point at.
    f.harness.Step(10);
    for (const auto& icon : icons) {
        ASSERT_TRUE(icon);
        EXPECT_FALSE(icon->GetGameObject().ActiveSelf());
        EXPECT_EQ(icon->GetComponent<game::MyButton>(), nullptr);
        ASSERT_NE(icon->undercoat.Get(), nullptr);
        // A graphic that is no raycast target is skipped when the event system looks for what was
        // pressed. Together with the absent button, this lets a tap on the marker's backing pass
        // through.
        EXPECT_FALSE(icon->undercoat->RaycastTarget());
    }
}
