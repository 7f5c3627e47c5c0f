/*
 * Checks the order rules that need no world: the state machine of one order, the lists and version
 * counter of the model, the alias tables for zone ids and the level filter. An order runs from
 * Generated through Available and Taken to InProgress, and the model moves it between lists along
 * the way, raising events after the move. The version lets a reader compare one number to learn
 * that its copy is out of date. Request methods just announce a wish, and a subscriber has to
 * carry it out.
 */
#include "engine/log/Log.h"
#include "game/orders/OrderGenerationFilter.h"
#include "game/orders/OrdersDataModel.h"

#include <gtest/gtest.h>

#include <memory>

namespace game {
namespace {

using OrderPtr = std::shared_ptr<Order>;

// The source is the alias key and not a scene id, which is why a query for Base_Zone3 finds these
// orders later on.
OrderPtr MakeOrder(const std::string& id, OrderState state = OrderState::Available) {
    auto order = std::make_shared<Order>();
    order->OrderId = id;
    order->SourceZoneId = "pz_loc_main_base";
    order->State = state;
    return order;
}

std::shared_ptr<OrdersConfig> Config(int maxSimultaneous) {
    auto config = std::make_shared<OrdersConfig>();
    config->MaxSimultaneousOrders = maxSimultaneous;
    return config;
}

TEST(Order, StateMachineMovesOnlyAlongItsEdges) {
    engine::LogCapture log;
    struct Case {
        OrderState from;
        // A member pointer lets one loop run Take, Start and Fail through the same checks.
        void (Order::*op)();
        OrderState to;
        bool warns;
    };
    // A refused Take or Start leaves the state alone and warns. Fail is different: it goes through
    // even from Completed, and its warning records the change instead of refusing it.
    const Case cases[] = {
        {OrderState::Available, &Order::Take, OrderState::Taken, false},
        {OrderState::Generated, &Order::Take, OrderState::Generated, true},
        {OrderState::Taken, &Order::Take, OrderState::Taken, true},
        {OrderState::InProgress, &Order::Take, OrderState::InProgress, true},
        {OrderState::Taken, &Order::Start, OrderState::InProgress, false},
        {OrderState::Available, &Order::Start, OrderState::Available, true},
        {OrderState::Completed, &Order::Fail, OrderState::Failed, true},
        {OrderState::Generated, &Order::Fail, OrderState::Failed, true},
    };
    for (const Case& c : cases) {
        // Without this, a warning from an earlier case would be counted for the next one.
        log.Clear();
        Order order;
        order.OrderId = "o";
        order.State = c.from;
        (order.*c.op)();
        EXPECT_EQ(order.State, c.to) << ToString(c.from);
        EXPECT_EQ(log.Count(engine::LogLevel::Warning) > 0, c.warns) << ToString(c.from);
    }
    Order failed;
    failed.OrderId = "x";
    failed.State = OrderState::Completed;
    failed.Fail();
    EXPECT_TRUE(log.Has(engine::LogLevel::Warning, "[Order] Fail() - x, State: Completed \u2192 Failed"));
    Order taken;
    taken.OrderId = "y";
    // State was never set, so the message shows that a new order begins as Generated.
    taken.Take();
    EXPECT_TRUE(log.Has(engine::LogLevel::Warning,
                        "[Order] Cannot take order y - current state is Generated (expected Available)"));
}

TEST(Order, WithoutObjectivesIsReadyToTurnIn) {
    // With no objectives there is nothing left to wait for. An order whose views have not been
    // attached yet reads as ready in the same way.
    Order order;
    EXPECT_TRUE(order.readyToTurnIn());
}

TEST(OrdersDataModel, ListOperationsCountVersionsAndRaiseEvents) {
    engine::LogCapture log;
    // The limit of 1 lets a single active order block the next take.
    OrdersDataModel model(Config(1));
    int generated = 0, picked = 0, turnedIn = 0;
    model.OnNewOrderGenerated.Subscribe([&](OrderPtr) { ++generated; });
    model.OnOrderPickedUp.Subscribe([&](OrderPtr o) {
        // The subscriber already sees the order active and taken.
        EXPECT_EQ(o->State, OrderState::Taken);
        EXPECT_TRUE(model.IsActive(o.get()));
        ++picked;
    });
    model.OnOrderTurnedIn.Subscribe([&](OrderPtr o) {
        // The order has already left the active list when this is raised, so a subscriber may look
        // for a new one at once.
        EXPECT_FALSE(model.IsActive(o.get()));
        ++turnedIn;
    });

    OrderPtr a = MakeOrder("a", OrderState::Generated);
    model.AddGenerated(a);
    // Adding the same order twice, or null, is ignored: the version stays at 1 and the event is
    // raised once.
    model.AddGenerated(a);
    model.AddGenerated(nullptr);
    EXPECT_EQ(model.Version(), 1);
    EXPECT_EQ(generated, 1);

    // Removal from GeneratedOrders plus the append: two.
    model.MakeAvailable(a);
    EXPECT_EQ(model.Version(), 3);
    EXPECT_EQ(a->State, OrderState::Available);
    EXPECT_TRUE(model.GeneratedOrders.empty());
    model.MakeAvailable(a);
    EXPECT_TRUE(log.Has(engine::LogLevel::Warning, "Cannot make order a available - current state is Available"));
    EXPECT_EQ(model.Version(), 3);

    EXPECT_TRUE(model.Take(a));
    // A take counts as one change, from 3 to 4, although the order leaves one list and joins
    // another.
    EXPECT_EQ(model.Version(), 4);
    EXPECT_EQ(picked, 1);
    EXPECT_TRUE(model.AvailableOrders.empty());

    // Max simultaneous 1: the second is refused and stays offered.
    OrderPtr b = MakeOrder("b");
    EXPECT_FALSE(model.Take(b));
    EXPECT_TRUE(log.Has(engine::LogLevel::Warning, "[OrdersDataModel] Cannot take order b - max simultaneous reached"));
    // The limit is checked before the state is touched, so b can still be taken once there is
    // room.
    EXPECT_EQ(b->State, OrderState::Available);
    EXPECT_EQ(model.Version(), 4);
    // The limit is still reached here because a is active, yet the warning is about the state. The
    // state check therefore comes first.
    OrderPtr c = MakeOrder("c", OrderState::Generated);
    EXPECT_FALSE(model.Take(c));
    EXPECT_TRUE(log.Has(engine::LogLevel::Warning, "Cannot take order c - state Generated (expected Available)"));

    model.TurnIn(a);
    EXPECT_EQ(model.Version(), 5);
    EXPECT_EQ(turnedIn, 1);
    // Not active: still counted and raised.
    model.TurnIn(b);
    EXPECT_EQ(model.Version(), 6);
    EXPECT_EQ(turnedIn, 2);
    // A null order is logged with an empty id, but neither counted nor announced.
    model.TurnIn(nullptr);
    EXPECT_TRUE(log.Has(engine::LogLevel::Info, "[OrdersDataModel] Complete() - "));
    EXPECT_EQ(model.Version(), 6);

    // Once however many lists held it; not at all when none did.
    model.GeneratedOrders.push_back(b);
    model.ActiveOrders.push_back(b);
    model.RemoveFromAllLists(b);
    EXPECT_EQ(model.Version(), 7);
    // The order is in no list by now, so the removal changes nothing and the version stays at 7.
    model.Remove(b);
    EXPECT_EQ(model.Version(), 7);

    // A consumer that remembered the old version rebuilds.
    const int32_t seen = model.Version();
    model.NotifyZoneUnlocked();
    EXPECT_NE(model.Version(), seen);
}

TEST(OrdersDataModel, RequestsOnlyRaiseTheirEvents) {
    OrdersDataModel model(Config(1));
    std::vector<std::string> raised;
    model.OnOrderRequested.Subscribe([&](OrderPtr o) { raised.push_back("take " + o->OrderId); });
    model.OnOrderTurnInRequested.Subscribe([&](OrderPtr o) { raised.push_back("turn in " + o->OrderId); });
    model.OnOrderTurnInWithDoubleRewardRequested.Subscribe([&](OrderPtr o) { raised.push_back("double " + o->OrderId); });
    OrderPtr a = MakeOrder("a");
    model.RequestOrder(a);
    model.RequestTurnIn(a);
    model.RequestTurnInWithDoubleReward(a);
    // A null request is dropped, so subscribers need not expect one from here.
    model.RequestOrder(nullptr);
    EXPECT_EQ(raised, (std::vector<std::string>{"take a", "turn in a", "double a"}));
    // Requests leave lists and version untouched; the change comes later, when a subscriber calls
    // Take or TurnIn.
    EXPECT_EQ(model.Version(), 0);
    EXPECT_TRUE(model.ActiveOrders.empty());
}

TEST(OrdersDataModel, LooksOrdersUpByIdAndZone) {
    OrdersDataModel model(Config(1));
    OrderPtr a = MakeOrder("a", OrderState::Generated);
    model.AddGenerated(a);
    // The zone lookup below reads the available orders, so both orders have to pass through this
    // step.
    model.MakeAvailable(a);
    OrderPtr other = MakeOrder("b", OrderState::Generated);
    other->SourceZoneId = "loc_farm";
    model.AddGenerated(other);
    model.MakeAvailable(other);
    EXPECT_EQ(model.GetOrderById("a"), a);
    // Ids are compared with case, so A does not find a.
    EXPECT_EQ(model.GetOrderById("A"), nullptr);
    // Base_Zone3 is translated to pz_loc_main_base before comparing. loc_farm has no alias and is
    // compared as it stands.
    auto base = model.GetAvailableOrdersForZone("Base_Zone3");
    ASSERT_EQ(base.size(), 1u);
    EXPECT_EQ(base[0], a);
    EXPECT_EQ(model.GetAvailableOrdersForZone("loc_farm").size(), 1u);
}

TEST(OrdersDataModel, ZoneKeysResolveByExactAlias) {
    struct Case {
        const char* id;
        const char* source;
        const char* dest;
    };
    // Sources and destinations use separate tables, and an id missing from a table comes back
    // unchanged. Base_Zone1 is translated as a source but not as a destination, and Delivery_Zone1
    // the other way round. The match is exact, with no rule on prefixes: Base_Zone5 and the
    // lower-case forms stay as they are. Several ids may share one key, as Delivery_Zone4 and
    // Delivery_Zone5 do.
    const Case cases[] = {
        {"loc_main_base", "pz_loc_main_base", "loc_main_base"},
        {"Base_Zone1", "pz_loc_main_base", "Base_Zone1"},
        {"Base_Zone4", "pz_loc_main_base", "Base_Zone4"},
        {"base_zone1", "base_zone1", "base_zone1"},
        {"Base_Zone5", "Base_Zone5", "Base_Zone5"},
        {"", "", ""},
        {"Delivery_Zone1", "Delivery_Zone1", "dz_loc_main_base"},
        {"Delivery_Zone2", "Delivery_Zone2", "dz_loc_mud_spot"},
        {"Delivery_Zone3", "Delivery_Zone3", "dz_loc_sawmill"},
        {"Delivery_Zone4", "Delivery_Zone4", "dz_loc_mountain_edge"},
        {"Delivery_Zone5", "Delivery_Zone5", "dz_loc_mountain_edge"},
        {"Delivery_Zone6", "Delivery_Zone6", "dz_loc_main_base"},
        {"delivery_zone3", "delivery_zone3", "delivery_zone3"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(OrdersDataModel::ResolveOrderConfigSourceKey(c.id), c.source) << c.id;
        EXPECT_EQ(OrdersDataModel::ResolveOrderConfigDestKey(c.id), c.dest) << c.id;
    }
}

TEST(OrderGenerationFilter, NeedsBothZonesOpenAndBothLevels) {
    // The arguments are an open flag and a required level for each of the two zones, then the
    // player's level. Level 3 meets the requirements 2 and 3, so being equal is enough.
    EXPECT_TRUE(OrderGenerationFilter::IsOrderAvailableForPlayer(true, 2, true, 3, 3));
    EXPECT_FALSE(OrderGenerationFilter::IsOrderAvailableForPlayer(true, 2, true, 3, 2));
    // Here the first zone is the one out of reach, 4 against 3, so the levels are checked
    // separately for both zones.
    EXPECT_FALSE(OrderGenerationFilter::IsOrderAvailableForPlayer(true, 4, true, 0, 3));
    // A closed zone rules the order out however high the player's level is.
    EXPECT_FALSE(OrderGenerationFilter::IsOrderAvailableForPlayer(false, 0, true, 0, 9));
    EXPECT_FALSE(OrderGenerationFilter::IsOrderAvailableForPlayer(true, 0, false, 0, 9));
}

} // namespace
} // namespace game
