// A car stuck in the deep mud is winched out to a tree from the driver's
// seat; a car stuck in a ditch is winched out to a tree on the bank, and by a
// heavier car standing on the bank.
#include "WinchTestSupport.h"

#include "game/mud/MudDriveFixture.h"

#include <cmath>

using namespace winchtest;

namespace {

// Firm ground at y = 0 with a ditch across the track: 1.1 m deep from z = -8
// to z = 2, its far bank a 60-degree wall the wheels cannot climb.
constexpr float DitchDepth = 1.1f;
constexpr float BankZ = 2.0f;

float DitchHeight(float, float z) {
    if (z < -9.0f || z > BankZ + 0.65f) return 0.0f;
    if (z < -8.0f) return -DitchDepth * (z + 9.0f);
    if (z <= BankZ) return -DitchDepth;
    return -DitchDepth + DitchDepth * (z - BankZ) / 0.65f;
}

void MakeDitch() { MakeField("Ditch", {-20.0f, 0, -30.0f}, 161, 241, 0.25f, DitchHeight); }

bool OnFirmGround(const CarView* car) {
    const engine::Vector3 p = car->GetTransform().Position();
    // Its rear axle past the top of the bank, standing level (an unattended
    // car, its vehicle physics off, sits lower on its springs' stops).
    return p.z > BankZ + 2.0f && p.y > -0.45f && car->GetTransform().Up().y > 0.95f;
}

void HoldPull(WinchWorld& s, bool on) { s.world->PlayerInputs.tryRopePulling = on; }

} // namespace

TEST(WinchScenes, ACarStuckInTheDitchIsWinchedToATreeFromTheDriversSeat) {
    WinchWorld s;
    MakeDitch();
    CarView* car = s.Car("LadaNiva", {0, -DitchDepth + 0.55f, -2.0f}, true);
    ASSERT_NE(car, nullptr);
    engine::GameObject* tree = WinchWorld::Tree({0.5f, 0, 9.5f});
    s.w.Run(1.5);

    // Full throttle does not get it up the bank.
    car->carController->input.SetThrottle(1.0f);
    s.w.Run(6.0);
    car->carController->input.SetThrottle(0.0f);
    ASSERT_FALSE(OnFirmGround(car)) << car->GetTransform().Position().z;

    WinchController* winch = WinchWorld::Winch(car);
    ASSERT_NE(winch, nullptr);
    winch->StartSelection();
    ASSERT_EQ(winch->CurrentState(), WinchState::SelectingFirstPoint);
    const std::vector<engine::Transform*> offered = winch->GetCurrentTargets();
    ASSERT_NE(std::find(offered.begin(), offered.end(), &tree->GetTransform()), offered.end());
    winch->OnIconClicked(&tree->GetTransform());
    ASSERT_EQ(winch->CurrentState(), WinchState::SelectingSecondPoint);
    winch->OnIconClicked(WinchWorld::Point(car));
    ASSERT_EQ(winch->CurrentState(), WinchState::Active);
    ASSERT_EQ(winch->Connections().size(), 1u);

    HoldPull(s, true);
    const bool out = s.w.harness.StepUntil([&] { return OnFirmGround(car); }, 600);
    s.w.Run(1.0);
    HoldPull(s, false);
    EXPECT_TRUE(out) << car->GetTransform().Position().z;
    s.w.Run(2.0);
    // Out on the bank it stays there, upright, held by the rope.
    EXPECT_TRUE(OnFirmGround(car)) << car->GetTransform().Position().z << " " << car->GetTransform().Position().y;
    EXPECT_LT(engine::Vector3::Distance(WinchWorld::Point(car)->Position(), tree->GetTransform().Position()), 6.0f);

    winch->DestroyConnection(WinchWorld::Point(car));
    EXPECT_FALSE(winch->HasActiveConnections());
}

TEST(WinchScenes, AHeavierCarOnTheBankWinchesTheStuckCarOutAndHoldsItsGround) {
    WinchWorld s;
    MakeDitch();
    // The stuck car's nose is against the bank; the truck stands on the bank
    // facing it, its winch at the front. The player takes the truck's hook to
    // the stuck car on foot, then pulls from the truck's seat.
    CarView* stuck = s.Car("LadaNiva", {0, -DitchDepth + 0.55f, 0.2f}, false);
    CarView* truck = s.Car("GAZ66", {0, 0.7f, 20.0f}, false, 180.0f);
    ASSERT_NE(stuck, nullptr);
    ASSERT_NE(truck, nullptr);
    s.world->currentCarView = truck;
    s.w.Run(1.5);
    ASSERT_GT(truck->GetVehicleRigidbody()->Mass(), 3.0f * stuck->GetVehicleRigidbody()->Mass());
    stuck->carController->input.SetHandbrake(1.0f);
    ASSERT_FALSE(OnFirmGround(stuck));

    WinchController* winch = WinchWorld::Winch(truck);
    winch->SetOnFootPlayer(&s.Player());
    s.Player().MoveTo(WinchWorld::Point(truck)->Position() + engine::Vector3{1.5f, 0, -1.0f});
    winch->StartOnFootPickupSelection();
    winch->OnIconClicked(WinchWorld::Point(truck));
    ASSERT_EQ(winch->CurrentState(), WinchState::CarryingWinch);
    s.Player().MoveTo(WinchWorld::Point(stuck)->Position() + engine::Vector3{1.5f, 0.5f, 1.0f});
    s.w.Run(0.2);
    winch->OnIconClicked(WinchWorld::Point(stuck));
    ASSERT_EQ(winch->CurrentState(), WinchState::Active);
    // The hooked car rolls free: neutral, no handbrake, brakes released.
    EXPECT_EQ(stuck->carController->input.Handbrake(), 0.0f);
    EXPECT_EQ(stuck->carController->brakes.TorqueModifier(), 0.0f);

    // Back in the truck's seat.
    s.Player().onFoot = false;
    truck->isPlayerInside = true;
    const engine::Vector3 truckStart = truck->GetTransform().Position();
    HoldPull(s, true);
    bool pulledCarToCar = false;
    const bool out = s.w.harness.StepUntil([&] {
        pulledCarToCar = pulledCarToCar || winch->IsCarBeingActivelyPulledCarToCar(stuck);
        return OnFirmGround(stuck);
    }, 600);
    EXPECT_TRUE(pulledCarToCar);
    HoldPull(s, false);
    EXPECT_TRUE(out) << stuck->GetTransform().Position().z;
    // The heavier puller held its ground while it pulled.
    engine::Vector3 moved = truck->GetTransform().Position() - truckStart;
    moved.y = 0.0f;
    EXPECT_LT(moved.Magnitude(), 0.5f);

    // Out, the rope comes off and the freed car has its handbrake back, so
    // it stays on the bank.
    winch->DestroyConnection(WinchWorld::Point(truck));
    EXPECT_EQ(stuck->carController->input.Handbrake(), 1.0f);
    EXPECT_EQ(stuck->carController->brakes.TorqueModifier(), 1.0f);
    s.w.Run(2.0);
    EXPECT_TRUE(OnFirmGround(stuck)) << stuck->GetTransform().Position().z;
}

TEST(WinchScenes, ACarStuckInTheDeepMudIsWinchedToATreeFromTheDriversSeat) {
    WinchWorld s;
    MakeFlatGround(60.0f, -100.0f, 400.0f);
    game::GroundPaint* strip = mudtest::MakeStrip(mudtest::DeepMud, 20.0f, 300.0f);
    CarView* car = s.Car("LadaNiva", {0, 0.05f, 0}, true);
    ASSERT_NE(car, nullptr);
    s.w.Run(1.5);

    // Full throttle into the mud until it stays under 1 km/h for 3 s.
    car->carController->input.SetThrottle(1.0f);
    float slow = 0.0f;
    const bool stuck = s.w.harness.StepUntil([&] {
        slow = car->carController->Speed() < 0.28f && car->GetTransform().Position().z > 20.0f ? slow + 0.02f : 0.0f;
        return slow >= 3.0f;
    }, 6000);
    car->carController->input.SetThrottle(0.0f);
    ASSERT_TRUE(stuck);
    const float stuckZ = car->GetTransform().Position().z;
    ASSERT_GT(car->GetMudSink01(), 0.3f);

    // The mud ends 3 m ahead of the stuck car; a tree stands on the firm
    // ground beyond.
    const float mudEnd = stuckZ + 3.0f;
    engine::Transform& t = strip->GetTransform();
    t.SetPosition({0, t.Position().y, 0.5f * (20.0f + mudEnd)});
    strip->GetComponent<engine::BoxCollider>()->SetSize({40.0f, 0.2f, mudEnd - 20.0f});
    engine::GameObject* tree = WinchWorld::Tree({0.5f, 0, stuckZ + 9.0f});
    s.w.harness.Step(2);

    WinchController* winch = WinchWorld::Winch(car);
    winch->StartSelection();
    winch->OnIconClicked(&tree->GetTransform());
    winch->OnIconClicked(WinchWorld::Point(car));
    ASSERT_EQ(winch->CurrentState(), WinchState::Active);

    // Rear wheels out of the mud: the car's centre past its end by more
    // than half the wheelbase.
    auto out = [&] { return car->GetTransform().Position().z > mudEnd + 1.6f; };
    HoldPull(s, true);
    EXPECT_TRUE(s.w.harness.StepUntil(out, 900)) << car->GetTransform().Position().z << " of " << mudEnd;
    EXPECT_TRUE(s.world->HasActiveWinchInvolvingCar(car));
    HoldPull(s, false);
    winch->DestroyConnection(WinchWorld::Point(car));
    s.w.Run(2.0);
    EXPECT_TRUE(out());
    EXPECT_GT(car->GetTransform().Up().y, 0.95f);
}
