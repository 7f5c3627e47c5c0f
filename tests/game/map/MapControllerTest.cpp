// The map controller over the world scene's generated map panel: the frame
// between world and map, fog and labels by level, zoom about the pointer,
// the static and objective icons, the route graphic, the reveal, the rescue
// and the switched-off map teleport.
#include "engine/asset/Assets.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/math/Rect.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Label.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/ElementGroup.h"
#include "engine/ui/ScrollView.h"
#include "engine/vehicle/VehicleController.h"
#include "game/core/GameTypes.h"
#include "game/core/GameWorld.h"
#include "game/data/GameData.h"
#include "game/map/MapController.h"
#include "game/map/MapRouteLineGraphic.h"
#include "game/orders/Order.h"
#include "game/orders/OrderObjectiveView.h"
#include "game/orders/OrdersDataModel.h"
#include "game/orders/TakeOrderZoneView.h"
#include "game/orders/TurnInOrderZoneView.h"
#include "game/orders/UnlockableZoneView.h"
#include "game/services/RLM.h"
#include "game/ui/ColorPingPong.h"
#include "game/ui/DashboardUIComponents.h"
#include "game/vehicles/CarView.h"
#include "game/world/ChunkStreamingSystem.h"
#include "support/HudScene.h"
#include "support/EngineHarness.h"
#include "tools/worldgen/HudScene.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace engine;
using game::MapController;

namespace {

// Loads the HUD scene with the map panel and holds the controller under test. Construction stops
// short of creating the controller, so that a test can first place the zones, cars and orders that
// Start will read. The usual order is: place things, Start, Open, then Run.
struct MapFixture {
    test::EngineHarness harness;
    game::GameWorld* world = nullptr;
    game::MapPanelComponents* panel = nullptr;
    game::CarView* car = nullptr;
    std::unique_ptr<MapController> map;

    MapFixture() {
        // The types and the language are set up before the scene is loaded, and the config is
        // loaded before the game data that is built from it.
        game::RegisterGameTypes();
        game::RLM::Init(game::ELanguage::English);
        world = game::GameWorld::GetOrMake();
        world->gameConfig = Assets::Load<game::GameConfig>("config/GameConfig");
        world->currentGameData = std::make_shared<game::GameData>(world->gameConfig.get());
        testsupport::LoadHudScene(harness);
        // The search includes inactive objects, so the panel is found even while the dashboard is
        // hidden.
        panel = Object::FindObjectOfType<game::DashboardUIComponents>(true)->mapPanelComponents.Get();
    }
    ~MapFixture() {
        // Disposed in the destructor body, while the harness and the scene's objects still exist.
        // The map is null in a test that never called Start.
        if (map) map->Dispose();
    }
    // Makes a car that the player is driving and that is the world's current one. It is not added
    // to allCarViews; a test that needs it there adds it itself. The box is 1 m high, so a car
    // resting on a floor has its centre 0.5 m above it.
    game::CarView* MakeCar(Vector3 at) {
        GameObject* body = GameObject::Create("Car");
        body->GetTransform().SetPosition(at);
        body->AddComponent<BoxCollider>()->SetSize({2, 1, 4});
        body->AddComponent<Rigidbody>()->SetMass(1200.0f);
        auto* vehicle = body->AddComponent<vehicle::VehicleController>();
        car = body->AddComponent<game::CarView>();
        car->carController = vehicle;
        car->isPlayerInside = true;
        world->currentCarView = car;
        return car;
    }
    // Creates the zone but does not register it. The caller adds it to the list for its kind, or
    // hands it to an order.
    template <class Zone>
    Zone* MakeZone(const std::string& id, Vector3 at) {
        GameObject* o = GameObject::Create(id);
        o->GetTransform().SetPosition(at);
        auto* z = o->AddComponent<Zone>();
        z->ZoneId = id;
        return z;
    }
    game::UnlockableZoneView* MakeRegionGate(const std::string& id, int region, int level, Vector3 at) {
        auto* z = MakeZone<game::UnlockableZoneView>(id, at);
        z->region = region;
        z->RequiredLevel = level;
        // Registered at once, unlike the other zones, because the fog is worked out from this
        // list.
        world->unlockableZones.emplace_back(z);
        return z;
    }
    // What Initialize reads from the world must be in place by now; several tests check its
    // results straight after this call, with no frame between.
    void Start() {
        map = std::make_unique<MapController>(panel);
        map->Initialize();
    }
    // The panel is activated and given one frame before the refresh, so that its components have
    // started.
    void Open() {
        panel->GetGameObject().SetActive(true);
        harness.Step();
        map->RefreshMapStateOnOpen(true);
    }
    // Runs of the controller, one a frame.
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) {
            // The step comes first, so each Execute sees the input and physics of a finished
            // frame.
            harness.Step();
            map->Execute();
        }
    }
};

} // namespace

TEST(MapController, WorldAndMapMeetAtTheCornersAndCentreAndIconsGlideAndClamp) {
    MapFixture f;
    f.Start();
    // The authored frame: the 640 by 1440 m world over a content of one unit a metre.
    struct Case {
        Vector3 world;
        Vector2 map;
    } cases[] = {{{0, 5, 0}, {-320, -720}}, {{640, 0, 1440}, {320, 720}}, {{320, 0, 720}, {0, 0}}, {{640, 0, 0}, {320, -720}}};
    // The mapping is a shift by half the world's size: map x is x - 320 and map y is z - 720, so
    // (640, 1440) becomes (320, 720). The height of 5 in the first case shows that y plays no
    // part, which is also why the way back compares just x and z.
    for (const Case& c : cases) {
        const Vector2 m = f.map->WorldToMapPosition(c.world);
        EXPECT_NEAR(m.x, c.map.x, 1e-3f);
        EXPECT_NEAR(m.y, c.map.y, 1e-3f);
        const Vector3 back = f.map->MapToWorldPosition(m);
        EXPECT_NEAR(back.x, c.world.x, 1e-3f);
        EXPECT_NEAR(back.z, c.world.z, 1e-3f);
    }
    // Outside the world: clamped to the content's edge (the icon offset lifts it by 15 first).
    const Vector2 outside = f.map->GetMapAnchoredPosition({-100, 0, 2000});
    // Unclamped, this would be x = -100 - 320 = -420 and y = 2000 - 720 + 15 = 1295, both beyond
    // the edges.
    EXPECT_FLOAT_EQ(outside.x, -320.0f);
    EXPECT_FLOAT_EQ(outside.y, 720.0f);
    // Twice toward the same target from the centre: three quarters of the way.
    game::OrderObjectiveOverlayIcon* icon = f.panel->objectiveIcons[0].Get();
    // Starting from a known place makes the glide predictable, since each call covers half of the
    // remaining distance.
    icon->RT->SetAnchoredPosition({0, 0});
    f.map->SetIconTransform(icon, {480, 0, 720}, 1.0f, 0.0f);
    f.map->SetIconTransform(icon, {480, 0, 720}, 1.0f, 0.0f);
    // The target is (480 - 320, 0 + 15) = (160, 15). Two halvings give x 80 then 120, and y 7.5
    // then 11.25.
    EXPECT_NEAR(icon->RT->AnchoredPosition().x, 120.0f, 1e-3f);
    EXPECT_NEAR(icon->RT->AnchoredPosition().y, 11.25f, 1e-3f);
}

TEST(MapController, FogLabelsAndEligibleColourFollowTheLevelAndUnlocking) {
    MapFixture f;
    // The level and all the gates are set before Start, because the first fog state is checked
    // right after it.
    f.world->currentGameData->CurrentPlayerLevel = 3;
    f.MakeRegionGate("Valley_A", 1, 5, {100, 0, 900});
    game::UnlockableZoneView* valleyB = f.MakeRegionGate("Valley_B", 1, 3, {200, 0, 900});
    f.MakeRegionGate("River", 2, 4, {300, 0, 600});
    f.MakeRegionGate("Start", 0, 9, {300, 0, 1300});
    f.Start();
    // The fog elements are indexed by region number.
    auto fog = [&](int r) { return f.panel->zoneFogElements[static_cast<size_t>(r)].Get(); };
    const Color eligible = f.world->gameConfig->MapEligibleZoneFogColor;
    EXPECT_FALSE(fog(0)->img_FogOfWar) << "the start region has no fog";
    EXPECT_EQ(fog(0)->txt_zoneLevel->Text(), "");
    EXPECT_EQ(fog(1)->txt_zoneLevel->Text(), "Level 3") << "the lowest level of its zones";
    EXPECT_TRUE(fog(1)->img_FogOfWar->GetGameObject().ActiveSelf());
    // The region's level of 3 equals the player's, so reaching a level exactly is enough for the
    // eligible colour.
    EXPECT_EQ(fog(1)->img_FogOfWar->GetColor(), eligible);
    EXPECT_NE(fog(2)->img_FogOfWar->GetColor(), eligible) << "level 4 is not reached";
    EXPECT_TRUE(fog(3)->img_FogOfWar->GetGameObject().ActiveSelf()) << "a region without zones stays fogged";
    EXPECT_EQ(fog(3)->txt_zoneLevel->Text(), "");

    // The flag is set before the event is raised, so the handler finds the zone already open.
    // Valley_A stays locked: one open zone is enough to clear the fog of the whole region.
    valleyB->IsUnlocked = true;
    f.world->OnZoneUnlocked.Invoke(valleyB);
    EXPECT_FALSE(fog(1)->img_FogOfWar->GetGameObject().ActiveSelf());
    EXPECT_FALSE(fog(1)->img_Outline->GetGameObject().ActiveSelf());
    EXPECT_TRUE(fog(2)->img_FogOfWar->GetGameObject().ActiveSelf());
}

TEST(MapController, TheWheelAndAPinchZoomAboutThePointerWithinTheLimits) {
    MapFixture f;
    f.MakeCar({320, 0, 720});
    f.Start();
    f.Open();
    f.Run(8);
    // The opening zoom, reached after the eight runs. The numbers that follow build on it.
    ASSERT_NEAR(f.map->Zoom(), 1.8f, 1e-4f);
    // Free panning, so only the zoom moves the content.
    auto* scroll = f.panel->GetComponentInChildren<ScrollView>(true);
    // With bounded scrolling the view could pull the content back after a zoom and shift the point
    // under the pointer.
    scroll->SetMovementType(ScrollMovement::Unrestricted);
    Transform& content = f.panel->contentRect->GetTransform();
    const Vector3 pointer{900, 400, 0};
    // The content's local point beneath the pointer, taken before zooming. It must still lie
    // beneath the pointer afterwards.
    const Vector3 under = content.InverseTransformPoint(pointer);
    Input::State().SetMousePosition({pointer.x, pointer.y});
    Input::State().AddMouseWheel({0, 1});
    f.map->HandleZoom();
    f.harness.Step();
    // One notch up multiplies the zoom by 1.1: 1.8 * 1.1 = 1.98.
    EXPECT_NEAR(f.map->Zoom(), 1.98f, 1e-4f);
    const Vector3 still = content.TransformPoint(under);
    EXPECT_NEAR(still.x, pointer.x, 0.05f);
    EXPECT_NEAR(still.y, pointer.y, 0.05f);

    // At the largest zoom a notch up changes nothing.
    content.SetLocalScale({3, 3, 3});
    const Vector3 before = content.Position();
    Input::State().AddMouseWheel({0, 1});
    f.map->HandleZoom();
    f.harness.Step();
    EXPECT_FLOAT_EQ(f.map->Zoom(), 3.0f);
    // The position is compared too: a zoom held at the limit must not slide the content towards
    // the pointer.
    EXPECT_EQ(content.Position(), before);

    // Two fingers 6 px apart never zoom; a new pair starts a pinch without zooming; spreading zooms.
    content.SetLocalScale({2, 2, 2});
    Input::State().BeginTouch(1, {600, 400});
    // The fingers are too close for a pinch to zoom, yet two touches are enough to take the drag
    // away from the scroll view.
    Input::State().BeginTouch(2, {606, 400});
    f.map->HandleZoom();
    f.harness.Step();
    EXPECT_FLOAT_EQ(f.map->Zoom(), 2.0f);
    EXPECT_FALSE(scroll->IsEnabled()) << "the pinch holds the drag";
    // Now 100 px apart. This run records the spread to compare with; zooming at once from the
    // earlier 6 px would make the map jump.
    Input::State().MoveTouch(2, {700, 400});
    f.map->HandleZoom();
    f.harness.Step();
    EXPECT_FLOAT_EQ(f.map->Zoom(), 2.0f) << "the first run of a pinch only starts it";
    // The spread grows from 100 to 200 px, so this run has a previous distance to measure against
    // and zooms in.
    Input::State().MoveTouch(1, {560, 400});
    Input::State().MoveTouch(2, {760, 400});
    f.map->HandleZoom();
    f.harness.Step();
    EXPECT_GT(f.map->Zoom(), 2.0f);
    // The scroll view is enabled again by HandleZoom, not by the lifted finger itself, hence the
    // call before the check.
    Input::State().EndTouch(2);
    f.harness.Step();
    f.map->HandleZoom();
    EXPECT_TRUE(scroll->IsEnabled()) << "one finger drags again";
    // Lifts the last finger, so no touch is left down in the input state.
    Input::State().EndTouch(1);
}

TEST(MapController, TakeOrderIconsGoToTheLowestLevelsFirstInOrdinalOrder) {
    MapFixture f;
    const size_t icons = f.panel->availableOrderIcons.size();
    // More zones than icons: the highest-level zone is left without one.
    for (size_t i = 0; i < icons; ++i) {
        // "a" is added before "B" although it sorts after it, so the order expected below cannot
        // come from insertion alone. Both have level 1, which leaves the id to decide. "B" lies at
        // x = 10 + 10 * 1 = 20.
        auto* z = f.MakeZone<game::TakeOrderZoneView>(i == 0 ? "a" : i == 1 ? "B" : "Zone" + std::to_string(i),
                                                      {10.0f + 10.0f * i, 0, 100});
        z->RequiredLevel = i < 2 ? 1 : 2;
        z->IsUnlocked = true;
        f.world->takeOrderZones.emplace_back(z);
    }
    // One zone more than there are icons, with the highest level, so it sorts to the end.
    auto* last = f.MakeZone<game::TakeOrderZoneView>("Far", {600, 0, 100});
    last->RequiredLevel = 9;
    f.world->takeOrderZones.emplace_back(last);
    f.Start();
    // Start sorts the world's own list, so its indices now match those of the icons. In ordinal
    // order 'B' (66) comes before 'a' (97).
    EXPECT_EQ(f.world->takeOrderZones[0]->ZoneId, "B") << "ordinal: capitals first";
    EXPECT_EQ(f.world->takeOrderZones[1]->ZoneId, "a");
    EXPECT_EQ(f.world->takeOrderZones.back()->ZoneId, "Far");
    for (auto& icon : f.panel->availableOrderIcons) EXPECT_TRUE(icon->GetGameObject().ActiveSelf());
    // The first icon is half way from the centre to "B" (x 20, z 100).
    const Vector2 target = f.map->GetMapAnchoredPosition({20, 0, 100});
    // The target x is 20 - 320 = -300, so after a single glide step from the centre the icon
    // stands at -150.
    EXPECT_NEAR(f.panel->availableOrderIcons[0]->RT->AnchoredPosition().x, target.x * 0.5f, 1e-3f);
}

TEST(MapController, ObjectivesShowTheirDistanceThenTheirDestinationFlashing) {
    MapFixture f;
    f.MakeCar({320, 0, 720});
    auto* turnIn = f.MakeZone<game::TurnInOrderZoneView>("Yard", {400, 0, 800});
    GameObject* crate = GameObject::Create("Crate");
    // The crate is 12.3 m from the car along z and at the same height, which gives the distance
    // text below.
    crate->GetTransform().SetPosition({320, 0, 732.3f});
    auto* objective = crate->AddComponent<game::OrderObjectiveView>();
    objective->state = game::ObjectiveState::Spawned;
    auto order = std::make_shared<game::Order>();
    order->ObjectiveViews.emplace_back(objective);
    order->SetTurnInOrderZone(turnIn);
    f.world->dataModelOrders = std::make_shared<game::OrdersDataModel>();
    f.world->dataModelOrders->ActiveOrders.push_back(order);
    // MakeCar leaves the car out of this list, and the car icon checked at the end depends on it.
    f.world->allCarViews.emplace_back(f.car);
    f.Start();
    f.Open();
    f.map->UpdateObjectiveIcons();
    game::OrderObjectiveOverlayIcon* icon = f.panel->objectiveIcons[0].Get();
    EXPECT_TRUE(icon->GetGameObject().ActiveSelf()) << "the player drives the car: no icon for it, so the crate has slot 0";
    EXPECT_EQ(icon->text->Text(), "12.3 m");
    EXPECT_EQ(icon->icon->GetColor(), Color::White());
    EXPECT_FALSE(f.panel->objectiveIcons[1]->GetGameObject().ActiveSelf());

    objective->state = game::ObjectiveState::Loaded;
    // The icon is put on its destination beforehand, so the glide has nothing left to cover and
    // one update can be compared exactly.
    icon->RT->SetAnchoredPosition(f.map->GetMapAnchoredPosition({400, 0, 800}));
    f.map->UpdateObjectiveIcons();
    const Vector2 at = icon->RT->AnchoredPosition();
    // Once the crate is loaded its icon stands for the turn-in zone and no longer for the crate's
    // own position.
    const Vector2 yard = f.map->GetMapAnchoredPosition({400, 0, 800});
    EXPECT_NEAR(at.x, yard.x, 1e-3f);
    EXPECT_NEAR(at.y, yard.y, 1e-3f);
    auto* pulse = icon->icon->GetComponent<game::ColorPingPong>();
    ASSERT_NE(pulse, nullptr);
    EXPECT_TRUE(pulse->isOn);
    EXPECT_EQ(pulse->colorA, f.world->gameConfig->MapDestinationPingpongColorA);

    // On foot beside the car: the car gets an icon with its name.
    f.car->isPlayerInside = false;
    f.map->UpdateObjectiveIcons();
    EXPECT_EQ(f.panel->objectiveIcons[0]->text->Text(), "Car");
    EXPECT_TRUE(f.panel->objectiveIcons[1]->GetGameObject().ActiveSelf());
}

TEST(MapRouteLineGraphic, SegmentsAreSeparateQuadsAndCoincidentPointsMakeNone) {
    test::EngineHarness harness;
    auto* line = GameObject::Create("Route")->AddComponent<game::MapRouteLineGraphic>();
    line->lineThickness = 4.0f;
    // Four points make three segments, but the middle one joins two equal points and has no
    // direction to build a quad from. Two quads remain: 8 vertices and 12 indices.
    const Vector3 points[] = {{0, 0, 0}, {10, 0, 0}, {10, 0, 0}, {10, 10, 0}};
    line->SetRoutePoints(points, 4, 4);
    const UiMesh& mesh = line->Mesh();
    ASSERT_EQ(mesh.vertices.size(), 8u);
    ASSERT_EQ(mesh.indices.size(), 12u);
    // The first segment runs along x, so its corners are set off by half the thickness along y: 4
    // / 2 = 2 to either side.
    EXPECT_EQ(mesh.vertices[0].position, Vector2(0, 2));
    EXPECT_EQ(mesh.vertices[1].position, Vector2(0, -2));
    // Vertices 0 and 1 are the start of the segment and 2 and 3 its end. The two triangles share
    // the edge between 1 and 2.
    EXPECT_EQ(std::vector<uint32_t>(mesh.indices.begin(), mesh.indices.begin() + 6), (std::vector<uint32_t>{0, 2, 1, 2, 3, 1}));
    // The third argument is the number of points to use. One point makes no segment, and the
    // earlier mesh must be cleared.
    line->SetRoutePoints(points, 4, 1);
    EXPECT_TRUE(line->Mesh().vertices.empty());
    line->SetRoutePoints(points, 2, 9);
    EXPECT_EQ(line->PointCount(), 2) << "the count is held to the array";
}

TEST(MapController, TheRevealGlidesToTheRegionsThenFlickersAndShowsTheirArrows) {
    MapFixture f;
    f.MakeCar({320, 0, 1300});
    game::UnlockableZoneView* a = f.MakeRegionGate("Valley_A", 1, 2, {200, 0, 1000});
    game::UnlockableZoneView* b = f.MakeRegionGate("Valley_B", 1, 2, {300, 0, 1000});
    game::UnlockableZoneView* c = f.MakeRegionGate("River", 2, 2, {300, 0, 700});
    f.Start();
    f.panel->GetGameObject().SetActive(true);
    f.harness.Step();
    // Three of the four entries belong to region 1, one of them a repeated zone. Each region is
    // kept once and gets one focus point.
    f.map->PlayUnlockRevealSequence({a, b, a, c});
    EXPECT_EQ(f.map->RevealRegions(), (std::vector<int32_t>{1, 2}));
    ASSERT_EQ(f.map->RevealFocusPoints().size(), 2u);
    EXPECT_NEAR(f.map->Zoom(), 1.0f, 1e-4f) << "the start zoom 0.7 held to the smallest zoom";
    ASSERT_TRUE(f.map->RevealRunning());
    f.Run(3);
    // The glide is still under way after three frames, so the arrow must not show yet.
    EXPECT_FALSE(f.panel->unlockRevealArrows[1]->ActiveSelf());
    // Long enough for the glide and the flicker to end. The arrows are active by then, and their
    // fade-in is checked after another half second.
    f.harness.StepSeconds(2.2);
    EXPECT_FALSE(f.map->RevealRunning());
    EXPECT_NEAR(f.map->Zoom(), 1.0f, 1e-4f) << "two regions: the smallest zoom";
    EXPECT_TRUE(f.panel->unlockRevealArrows[1]->ActiveSelf());
    EXPECT_TRUE(f.panel->unlockRevealArrows[2]->ActiveSelf());
    EXPECT_FALSE(f.panel->unlockRevealArrows[3]->ActiveSelf());
    f.harness.StepSeconds(0.5);
    // Activation and opacity are separate: the arrow is active first and reaches full alpha later.
    EXPECT_NEAR(f.panel->unlockRevealArrows[1]->GetComponent<ElementGroup>()->Alpha(), 1.0f, 1e-3f);

    // One region: the target zoom; closing 0.05 s in: no flicker, no arrows.
    f.map->ResetUnlockRevealVisuals();
    // Stopped almost at once. The long wait afterwards proves that nothing from the cancelled
    // sequence still runs and switches an arrow on or moves the zoom.
    f.map->PlayUnlockRevealSequence({c});
    f.harness.StepSeconds(0.05);
    f.map->ResetUnlockRevealVisuals();
    f.harness.StepSeconds(2.5);
    EXPECT_FALSE(f.panel->unlockRevealArrows[2]->ActiveSelf());
    EXPECT_NEAR(f.map->Zoom(), 1.0f, 1e-4f);
    // The same single region, this time left to finish, ends at the closer zoom of 1.8 where two
    // regions ended at 1.0.
    f.map->PlayUnlockRevealSequence({c});
    f.harness.StepSeconds(2.5);
    EXPECT_NEAR(f.map->Zoom(), 1.8f, 1e-3f);
}

TEST(MapController, TheRescueLandsOnTheGroundAtTheNearestOpenZoneAndWaitsWithoutGround) {
    LogCapture log;
    MapFixture f;
    GameObject* floor = GameObject::Create("Floor");
    // The box is 2 m high around y = 9, so its top is at 10. The car's centre then lands at 10 +
    // 0.5 = 10.5.
    floor->GetTransform().SetPosition({100, 9, 100});
    floor->AddComponent<BoxCollider>()->SetSize({40, 2, 40});
    floor->SetLayer(8); // the ground layer the rescue searches
    auto* near = f.MakeZone<game::TakeOrderZoneView>("Near", {100, 10, 100});
    near->IsUnlocked = true;
    auto* locked = f.MakeZone<game::TakeOrderZoneView>("Locked", {50, 10, 50});
    auto* bare = f.MakeZone<game::TakeOrderZoneView>("Bare", {400, 10, 400});
    // All three are registered, so the choice between them rests on distance and on whether they
    // are unlocked.
    for (auto* z : {near, locked, bare}) f.world->takeOrderZones.emplace_back(z);
    game::CarView* car = f.MakeCar({60, -49, 60});
    Rigidbody* body = car->GetComponent<Rigidbody>();
    // Without gravity the car stays exactly where the test puts it between the steps.
    body->SetUseGravity(false);
    f.harness.Step();
    near->IsUnlocked = true; // the zones' start set-up has run
    f.Start();
    f.map->Execute();
    EXPECT_FLOAT_EQ(car->GetTransform().Position().y, -49.0f) << "above the rescue height";

    // Body and transform are moved together, so that neither still holds the old position. The
    // move from -49 to -51 crosses the height at which the rescue begins.
    body->SetPosition({60, -51, 60});
    car->GetTransform().SetPosition({60, -51, 60});
    f.map->Execute();
    // From (60, 60) the locked zone is about 14 m away and the open one about 57 m.
    EXPECT_NEAR(car->GetTransform().Position().x, 100.0f, 1e-3f) << "the locked zone is nearer but shut";
    EXPECT_NEAR(car->GetTransform().Position().y, 10.5f, 1e-3f);

    // A second fall within the cooldown waits for it.
    car->GetTransform().SetPosition({90, -80, 90});
    body->SetPosition({90, -80, 90});
    // One second after the rescue is still within the cooldown. With the further 1.2 s the total
    // is 2.2 s, which is past it.
    f.harness.StepSeconds(1.0);
    f.map->Execute();
    EXPECT_FLOAT_EQ(car->GetTransform().Position().y, -80.0f);
    f.harness.StepSeconds(1.2);
    f.map->Execute();
    EXPECT_NEAR(car->GetTransform().Position().y, 10.5f, 1e-3f);

    // No ground under the nearest zone: the car is left, a warning, and a retry after the cooldown.
    near->IsUnlocked = false;
    bare->IsUnlocked = true;
    // The cooldown has run out before the check, so it cannot be what keeps the car in place.
    f.harness.StepSeconds(2.5);
    car->GetTransform().SetPosition({390, -60, 390});
    body->SetPosition({390, -60, 390});
    f.map->Execute();
    EXPECT_FLOAT_EQ(car->GetTransform().Position().y, -60.0f);
    EXPECT_TRUE(log.Has(LogLevel::Warning, "no ground"));

    // Switched off: never moved.
    f.world->gameConfig->FallThroughProtectionEnabled = false;
    // Waits once more, so that the switch alone explains why the car is not moved.
    f.harness.StepSeconds(2.5);
    f.map->Execute();
    EXPECT_FLOAT_EQ(car->GetTransform().Position().y, -60.0f);
    // The flag was changed on the loaded config itself and not on a copy, so it is put back.
    f.world->gameConfig->FallThroughProtectionEnabled = true;
}

namespace {

// The map open over a car at the world's centre, a take-order zone far from
// it on a floor of the ground layer and a second zone near the car; the
// teleport switched on unless asked otherwise.
struct TeleportFixture : MapFixture {
    game::TakeOrderZoneView* far = nullptr;
    Rigidbody* body = nullptr;

    explicit TeleportFixture(bool enabled = true) {
        // Works on a copy of the config, so the teleport and chunk settings changed by these tests
        // stay out of the loaded one.
        world->gameConfig = std::make_shared<game::GameConfig>(*world->gameConfig);
        world->gameConfig->MapDebugTeleportEnabled = enabled;
        GameObject* floor = GameObject::Create("Floor");
        floor->GetTransform().SetPosition({500, 9, 1200});
        floor->AddComponent<BoxCollider>()->SetSize({40, 2, 40});
        floor->SetLayer(8);
        far = MakeZone<game::TakeOrderZoneView>("Far", {500, 10, 1200}); // locked: the teleport takes it all the same
        auto* near = MakeZone<game::TakeOrderZoneView>("Near", {300, 0, 700});
        // "Near" is registered first, so a teleport that simply took the first zone would end at
        // the wrong place.
        world->takeOrderZones.emplace_back(near);
        world->takeOrderZones.emplace_back(far);
        MakeCar({320, 0, 720});
        body = car->GetComponent<Rigidbody>();
        body->SetUseGravity(false);
        Start();
        Open();
        // Lets the opening zoom settle, because the screen positions used for the taps depend on
        // it.
        Run(8);
    }
    // Where a world point's map point lies on the screen.
    Vector2 ScreenOf(Vector3 p) {
        // WorldToMapPosition counts from the content's centre, while TransformPoint wants a local
        // point, so the rect's centre is added first. The result holds just for the current zoom
        // and scroll; after a change of either it must be worked out again.
        RectTransform& content = *panel->contentRect;
        const Vector2 local = map->WorldToMapPosition(p) + content.GetRect().Center();
        const Vector3 s = content.GetTransform().TransformPoint({local.x, local.y, 0});
        return {s.x, s.y};
    }
    void Click(Vector2 at) {
        Input::State().SetMousePosition(at);
        Input::State().SetMouseButton(0, true);
        // Called while the press is fresh, before the step moves on to the next frame. The release
        // gets a frame of its own, so that a second Click counts as a new press.
        map->HandleDebugMapTeleport();
        harness.Step();
        Input::State().SetMouseButton(0, false);
        harness.Step();
    }
    std::string Status() const {
        Label* label = panel->teleportStatusText.Get();
        // A hidden label reads as empty text, so a test can tell "no message" without looking at
        // the object.
        return label->GetGameObject().ActiveSelf() ? label->Text() : "";
    }
    Vector3 CarAt() const { return car->GetTransform().Position(); }
};

} // namespace

TEST(MapTeleport, ADoubleTapMovesTheCarToTheZoneNearestThePointAndOneTapOrAnOffSwitchDoNot) {
    {
        TeleportFixture off(false);
        // About 14 m from "Far" at (500, 1200), and much farther from "Near". The tap picks the
        // closest zone, and the car goes to that zone, not to the tapped point.
        const Vector2 at = off.ScreenOf({490, 0, 1190});
        off.Click(at);
        off.Click(at);
        EXPECT_EQ(off.Status(), "") << "switched off: nothing happens";
        EXPECT_NEAR(off.CarAt().x, 320.0f, 1e-3f);
    }
    // The good case stays within both limits. Each of the others breaks exactly one of them, time
    // or distance, so a failure points to the rule concerned.
    struct Case {
        const char* what;
        double gap;     // seconds between the taps
        float apartPx;  // distance between them on the screen
        bool moved;
    } cases[] = {
        {"a quick second tap close by", 0.3, 20.0f, true},
        {"a second tap too late", 1.0, 0.0f, false},
        {"a second tap too far away", 0.3, 200.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LogCapture log;
        // A new fixture for each case, so a tap noted in one cannot count as the first tap of the
        // next.
        TeleportFixture f;
        const Vector2 at = f.ScreenOf({490, 0, 1190});
        f.Click(at);
        EXPECT_EQ(f.Status(), "Tap again to teleport");
        EXPECT_TRUE(f.map->TeleportTapNoted());
        f.harness.StepSeconds(c.gap);
        // Shifted in screen pixels and not in map units, so the zoom does not change the distance
        // between the taps.
        f.Click(at + Vector2{0, c.apartPx});
        if (c.moved) {
            // No chunk streamer: the chunk callback runs at once and the car is settled on the floor.
            EXPECT_EQ(f.Status(), "3. Done. Teleported to (500, 10.5, 1200)");
            EXPECT_TRUE(log.Has(LogLevel::Info, "nearest take-order zone at (500.0, 1200.0)"));
            EXPECT_NEAR(f.CarAt().x, 500.0f, 1e-3f);
            EXPECT_NEAR(f.CarAt().y, 10.5f, 1e-3f);
            // The body must be handed back to physics once the car has been settled.
            EXPECT_FALSE(f.body->IsKinematic());
            EXPECT_FALSE(f.map->TeleportInProgress());
            // The pair of taps is used up: a third tap would be a first one again.
            EXPECT_FALSE(f.map->TeleportTapNoted());
        } else {
            EXPECT_EQ(f.Status(), "Tap again to teleport") << "the second tap is a new first one";
            EXPECT_NEAR(f.CarAt().x, 320.0f, 1e-3f);
        }
    }
}

TEST(MapTeleport, TapsOutsideTheMapAndTouchesHeldTooLongAreNoTeleport) {
    LogCapture log;
    TeleportFixture f;
    // A fixed scale of 1 is set before the rectangle is read, so that the rectangle matches what
    // the click is tested against.
    f.panel->contentRect->GetTransform().SetLocalScale({1, 1, 1});
    const Rect screen = f.panel->contentRect->ScreenRect();
    // Five pixels beyond the right edge, at mid height, so the click misses on one side only.
    f.Click({screen.XMax() + 5, screen.Center().y});
    EXPECT_EQ(f.Status(), "Teleport: click outside map");
    EXPECT_TRUE(log.Has(LogLevel::Warning, "[MapTeleport] Click OUTSIDE content rect."));
    EXPECT_FALSE(f.map->TeleportTapNoted());

    // A touch held for 0.6 s is no tap; a quick one is.
    const Vector2 at = f.ScreenOf({490, 0, 1190});
    // The controller is called once on contact and once on release, since the length of the touch
    // is not known until it ends. The second call comes before the step, while the release can
    // still be seen.
    auto touch = [&](double held) {
        Input::State().BeginTouch(7, at);
        f.map->HandleDebugMapTeleport();
        f.harness.StepSeconds(held);
        Input::State().EndTouch(7);
        f.map->HandleDebugMapTeleport();
        f.harness.Step();
    };
    touch(0.6);
    EXPECT_FALSE(f.map->TeleportTapNoted());
    // Held for 0.1 s, this is short enough, and it is noted as a first tap. The earlier long touch
    // left nothing behind that would pair with it.
    touch(0.1);
    EXPECT_TRUE(f.map->TeleportTapNoted());
}

TEST(MapTeleport, TheWaitForTheChunkEndsOnItsCallbackOrAfterFifteenSeconds) {
    // The three ways the wait can end. The last status is checked together with the body's state,
    // which must be free again in each of them.
    struct Case {
        const char* what;
        bool chunkLoads;
        bool carLeaves;
        const char* status;
    } cases[] = {
        {"the chunk loads", true, false, "3. Done. Teleported to (500, 10.5, 1200)"},
        {"the car is gone when it does", true, true, "Teleport: car no longer valid"},
        {"it never loads", false, false, "Teleport: timeout"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LogCapture log;
        TeleportFixture f;
        f.world->gameConfig->chunkStreamingChunksPerRow = 1;
        // A single chunk, so the streamer has just one scene to load, and that load can be held
        // back by the switch below.
        f.world->gameConfig->chunkStreamingInitialChunkIndex = 0;
        auto* streamer = GameObject::Create("Streamer")->AddComponent<game::ChunkStreamingSystem>();
        streamer->chunkSceneNames = {"C0"};
        streamer->chunkCenters = {{320, 0, 720}};
        streamer->debugDisableChunks = true; // held back until the case lets it load
        // An empty scene under the name listed in chunkSceneNames, which gives the streamer
        // something to load.
        f.harness.DefineScene("C0", [](Scene) {});
        // The names, centres and switch are all filled in before Init is called.
        streamer->Init();
        f.harness.Step(3);

        const Vector2 at = f.ScreenOf({490, 0, 1190});
        f.Click(at);
        f.Click(at);
        EXPECT_EQ(f.Status(), "2. Moved. Waiting for chunk at (500, 1200)...");
        EXPECT_TRUE(f.map->TeleportInProgress());
        // With the ground not loaded yet, the kinematic body keeps the car from falling while it
        // waits.
        EXPECT_TRUE(f.body->IsKinematic());
        EXPECT_NEAR(f.CarAt().y, 10.5f, 1e-3f) << "moved at once, held still";

        f.harness.StepSeconds(14.0);
        // The time limit is checked in Execute, so passing time alone would not end the wait.
        f.map->Execute();
        EXPECT_TRUE(f.map->TeleportInProgress()) << "14 s: still waiting";
        // An inactive car object counts as gone, although the object itself still exists.
        if (c.carLeaves) f.car->GetGameObject().SetActive(false);
        if (c.chunkLoads) {
            streamer->debugDisableChunks = false;
            streamer->UpdateTargetMask();
            // Execute is not called in this branch, so the end of the teleport comes from the
            // streamer's callback and not from the time limit.
            ASSERT_TRUE(f.harness.StepUntil([&] { return !f.map->TeleportInProgress(); }, 200));
        } else {
            // 14.0 + 1.1 = 15.1 s, just past the limit of fifteen.
            f.harness.StepSeconds(1.1);
            f.map->Execute();
        }
        EXPECT_FALSE(f.map->TeleportInProgress());
        EXPECT_EQ(f.Status(), c.status);
        // The body is released in the failing cases as well; otherwise the car would stay frozen
        // after a teleport that gave up.
        EXPECT_FALSE(f.body->IsKinematic());
        if (!c.chunkLoads) {
            // The streamer's own answer, long after: the ended teleport ignores it.
            f.harness.AdvanceRealtime(60.0);
            ASSERT_TRUE(f.harness.StepUntil([&] { return log.Has(LogLevel::Warning, "did not load within"); }, 20));
            // Leaves time for a late callback to act. The status must still be the timeout message
            // and not a later stage of the teleport.
            f.harness.StepSeconds(1.0);
            EXPECT_EQ(f.Status(), c.status);
        }
    }
}
