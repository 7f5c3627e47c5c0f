// Vehicles driving over rolling terrain, one fixed step per iteration: one
// and five test vehicles (bench_vehicles), beside a raw-Bullet baseline in the
// same program: the same chassis bodies on the same terrain with the same
// number of sphere sweeps a step (four per chassis), held up by plain springs
// instead of the vehicle model. ModelOnly times the controllers' fixed-step
// work alone (casts included), WheelCastsOnly the sweeps alone.
#include "engine/object/GameObject.h"
#include "engine/terrain/HeightfieldData.h"
#include "engine/physics/TerrainCollider.h"
#include "engine/runtime/Runtime.h"
#include "engine/time/Time.h"

#include "BenchOptions.h"
#include "tests/engine/vehicle/TestVehicles.h"

#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>
#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>

#include <cmath>
#include <memory>
#include <vector>

using namespace engine;
using namespace engine::vehicle;

namespace {

constexpr double FixedStep = 0.02;
constexpr int Samples = 257;
constexpr float Cell = 2.0f;
// 257 samples make 256 cells of 2 units, so the terrain is 512 wide and Half is 256.
constexpr float Half = (Samples - 1) * Cell * 0.5f;
// Steps driven before timing, for the vehicles to be under way.
constexpr int WarmSteps = 200;

float HeightAt(float x, float z) { return 1.2f * std::sin(x * 0.03f) * std::cos(z * 0.025f); }

// Rows run along z with x changing fastest, so sample (x, z) sits at index z * Samples + x. The
// engine's terrain and the Bullet heightfield are both fed from this one layout, which keeps the
// two grounds the same.
std::vector<float> Heights() {
    std::vector<float> h;
    for (int z = 0; z < Samples; ++z)
        for (int x = 0; x < Samples; ++x) h.push_back(HeightAt(-Half + x * Cell, -Half + z * Cell));
    return h;
}

// Where vehicle i starts: on a ring, each driving a circle of its own.
Vector3 Start(int i) {
    // 1.2566 radians is a fifth of a turn, the same 72 degrees MakeScene uses for the headings.
    // Five vehicles spread evenly round the ring; a sixth would start on top of the first.
    const float a = static_cast<float>(i) * 1.2566f;
    const float x = 60.0f * std::cos(a), z = 60.0f * std::sin(a);
    return {x, HeightAt(x, z) + 0.7f, z};
}

RuntimeOptions Options() {
    RuntimeOptions options = bench::Options();
    // The frame is as long as the fixed step, so that one RunFrame stands for one step. With
    // different lengths some frames would hold no step or several, and the timings would mix them.
    options.frameDelta = FixedStep;
    return options;
}

// Needs a live Runtime made by the caller, since the warm-up runs through Runtime::Current(). The
// fixed step must be set before the call for the same reason.
std::vector<VehicleController*> MakeScene(int count) {
    auto field = std::make_shared<HeightfieldData>();
    field->samplesX = field->samplesZ = Samples;
    field->cellSize = Cell;
    field->heights = Heights();
    field->UpdateBounds();
    GameObject* ground = GameObject::Create("Ground");
    // Heights() takes its first sample at (-Half, -Half), so the ground is moved there to put each
    // height where HeightAt gives it. Start relies on this to place vehicles just above the
    // surface.
    ground->GetTransform().SetPosition({-Half, 0, -Half});
    ground->AddComponent<TerrainCollider>()->SetHeightfield(field);
    std::vector<VehicleController*> vehicles;
    for (int i = 0; i < count; ++i) {
        VehicleController* v = testvehicles::MakeVehicle(testvehicles::Kind::Car, Start(i), i * 72.0f);
        v->input.SetThrottle(0.7f);
        v->input.SetSteering(0.35f);
        v->speedLimiter.enabled = true;
        v->speedLimiter.limit = 50.0f;
        vehicles.push_back(v);
    }
    // 200 steps of 0.02 s are 4 s of driving.
    for (int i = 0; i < WarmSteps; ++i) Runtime::Current().RunFrame(FixedStep);
    return vehicles;
}

void VehiclesStep(benchmark::State& state) {
    Runtime runtime(Options());
    Time::SetFixedDeltaTime(static_cast<float>(FixedStep));
    std::vector<VehicleController*> vehicles = MakeScene(static_cast<int>(state.range(0)));
    for (auto _ : state) runtime.RunFrame(FixedStep);
    float speed = 0.0f;
    // The speeds are read once, after the last timed frame, so the counter is the mean over the
    // vehicles at that moment and not over the run.
    for (VehicleController* v : vehicles) speed += v->SpeedKmh();
    state.counters["km/h"] = speed / static_cast<float>(vehicles.size());
    state.counters["vehicles"] = static_cast<double>(vehicles.size());
}
BENCHMARK(VehiclesStep)->Arg(1)->Arg(5)->Unit(benchmark::kMicrosecond);

// The controllers' own fixed-step work (inputs, powertrain, four casts, the
// sub-stepped wheels), per vehicle; the world does not step in between.
void ModelOnly(benchmark::State& state) {
    Runtime runtime(Options());
    Time::SetFixedDeltaTime(static_cast<float>(FixedStep));
    std::vector<VehicleController*> vehicles = MakeScene(5);
    // FixedUpdate is called directly instead of through RunFrame, which leaves the physics step
    // and the rest of the frame out of the time.
    for (auto _ : state)
        for (VehicleController* v : vehicles) v->FixedUpdate();
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(vehicles.size()));
    // kIsRate divides the count by the elapsed time and kInvert turns that over, giving seconds
    // per vehicle update: 1000 iterations of 5 vehicles in 0.01 s give 0.000002, or 2
    // microseconds.
    state.counters["us/vehicle"] = benchmark::Counter(static_cast<double>(state.iterations() * vehicles.size()),
                                                      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(ModelOnly)->Unit(benchmark::kMicrosecond);

// The four wheel sweeps of each vehicle alone.
void WheelCastsOnly(benchmark::State& state) {
    Runtime runtime(Options());
    Time::SetFixedDeltaTime(static_cast<float>(FixedStep));
    std::vector<VehicleController*> vehicles = MakeScene(5);
    for (auto _ : state) {
        for (VehicleController* v : vehicles) {
            Transform& t = v->GetTransform();
            for (const Wheel& w : v->wheels) {
                WheelHit hit;
                // The sweep starts one travel above the wheel's position, in the vehicle's own
                // frame, and is given the vehicle's down direction and the travel as its length.
                // DoNotOptimize keeps the compiler from dropping a call whose result is otherwise
                // unused.
                benchmark::DoNotOptimize(CastWheel(v->wheelCastShape, t.TransformPoint(w.position + Vector3::Up() * w.travel),
                                                   t.Rotation(), w.radius, w.width, -t.Up(), w.travel, v->wheelCastMask,
                                                   v->GetRigidbody(), hit));
            }
        }
    }
    state.counters["us/vehicle"] = benchmark::Counter(static_cast<double>(state.iterations() * vehicles.size()),
                                                      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(WheelCastsOnly)->Unit(benchmark::kMicrosecond);

// Raw Bullet: the same chassis boxes on the same heightfield, four sphere
// sweeps per chassis per step and a spring-damper force per sweep, one world
// step. Without tyres the bodies cannot drive: they stand on their springs,
// kept awake.
struct RawWorld {
    // Members are built in the order they are declared. The world takes pointers to the four
    // objects above it, and figures must come before the two shapes, which are sized from it.
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    // Bullet reads these floats in place and makes no copy, so the vector must not be resized or
    // freed while the terrain shape is in use.
    std::vector<float> heights = Heights();
    std::unique_ptr<btHeightfieldTerrainShape> terrain;
    std::unique_ptr<btCollisionObject> ground;
    testvehicles::Figures figures = testvehicles::FiguresOf(testvehicles::Kind::Car);
    btBoxShape chassisShape;
    btSphereShape wheelShape;
    // Bodies keep plain pointers to their motion states. Holding each state by unique_ptr keeps
    // its address fixed while the vector grows.
    std::vector<std::unique_ptr<btDefaultMotionState>> states;
    std::vector<std::unique_ptr<btRigidBody>> bodies;
    long hits = 0;

    // btBoxShape takes half extents, hence the halved size. One box serves all the bodies and one
    // sphere all the sweeps.
    explicit RawWorld(int count)
        : chassisShape(btVector3(figures.chassisSize.x * 0.5f, figures.chassisSize.y * 0.5f, figures.chassisSize.z * 0.5f)),
          wheelShape(figures.radius) {
        world.setGravity(btVector3(0, -9.81f, 0));
        float lo = heights[0], hi = heights[0];
        for (float h : heights) {
            lo = std::min(lo, h);
            hi = std::max(hi, h);
        }
        terrain = std::make_unique<btHeightfieldTerrainShape>(Samples, Samples, heights.data(), 1.0f, lo, hi, 1,
                                                               PHY_FLOAT, false);
        // Bullet spaces samples one unit apart and centres the grid on the shape's origin. Scaling
        // by Cell gives the 512 width, and no shift by -Half is needed as in MakeScene.
        terrain->setLocalScaling(btVector3(Cell, 1.0f, Cell));
        terrain->buildAccelerator();
        ground = std::make_unique<btCollisionObject>();
        ground->setCollisionShape(terrain.get());
        // Bullet also centres the shape vertically, halfway between lo and hi, so the object is
        // raised by that midpoint to bring the heights back to their true values. With lo -1 and
        // hi 3 the shift would be 1.
        ground->getWorldTransform().setOrigin(btVector3(0, (lo + hi) * 0.5f, 0));
        world.addCollisionObject(ground.get());
        btVector3 inertia;
        chassisShape.calculateLocalInertia(figures.mass, inertia);
        for (int i = 0; i < count; ++i) {
            const Vector3 p = Start(i);
            // Start gives the height of the vehicle's origin; chassisY lifts that to the centre of
            // the box, which is the body's origin here.
            btTransform t(btQuaternion(btVector3(0, 1, 0), i * 1.2566f), btVector3(p.x, p.y + figures.chassisY, p.z));
            states.push_back(std::make_unique<btDefaultMotionState>(t));
            btRigidBody::btRigidBodyConstructionInfo info(figures.mass, states.back().get(), &chassisShape, inertia);
            bodies.push_back(std::make_unique<btRigidBody>(info));
            // A body at rest would otherwise fall asleep, and the world step would then cost less
            // than the one being compared.
            bodies.back()->setActivationState(DISABLE_DEACTIVATION);
            world.addRigidBody(bodies.back().get());
        }
    }

    struct Sweep : btCollisionWorld::ClosestConvexResultCallback {
        const btCollisionObject* self;
        Sweep(const btVector3& a, const btVector3& b, const btCollisionObject* s)
            : ClosestConvexResultCallback(a, b), self(s) {}
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            // The wheel sweeps start close to the chassis, so without this test the closest hit
            // could be the body that casts them.
            return proxy->m_clientObject != self && ClosestConvexResultCallback::needsCollision(proxy);
        }
    };

    void Step() {
        const float hx = figures.track * 0.5f, hz = figures.wheelbase * 0.5f;
        const btVector3 corners[4] = {{-hx, 0, hz}, {hx, 0, hz}, {-hx, 0, -hz}, {hx, 0, -hz}};
        for (auto& b : bodies) {
            const btTransform& t = b->getWorldTransform();
            const btVector3 down = -t.getBasis().getColumn(1);
            for (const btVector3& c : corners) {
                // Corners are relative to the body's centre, so chassisY is taken off again. With
                // wheelY 0.35, travel 0.2 and chassisY 0.75 the sweep starts 0.2 below the centre.
                const btVector3 top = t * (c + btVector3(0, figures.wheelY + figures.travel - figures.chassisY, 0));
                btTransform from(btQuaternion::getIdentity(), top), to(btQuaternion::getIdentity(), top + down * figures.travel);
                Sweep sweep(from.getOrigin(), to.getOrigin(), b.get());
                world.convexSweepTest(&wheelShape, from, to, sweep);
                if (sweep.hasHit()) {
                    // The hit fraction is 0 at the top of the sweep and 1 at its end, so an early
                    // hit means a compressed spring: fraction 0.25 with travel 0.2 gives 0.15.
                    const float compression = figures.travel * (1.0f - sweep.m_closestHitFraction);
                    // Stiff enough for four springs to carry the weight at half travel: mass 1200
                    // and travel 0.2 give 1200 * 9.81 / 4 / 0.1 = 29430.
                    const float k = figures.mass * 9.81f / 4.0f / (0.5f * figures.travel);
                    // Damping at 0.4 of critical for a quarter of the mass; the same figures give
                    // about 2377.
                    const float c = 2.0f * 0.4f * std::sqrt(k * figures.mass / 4.0f);
                    const btVector3 arm = top - b->getCenterOfMassPosition();
                    const float closing = b->getVelocityInLocalPoint(arm).dot(down);
                    // Closing is positive while the corner moves down, which adds to the push. The
                    // clamp at zero keeps the damper from pulling the body towards the ground on
                    // rebound.
                    b->applyForce(-down * std::max(0.0f, k * compression + c * closing), arm);
                    // Crude grip: damp the sliding, so the bodies stay where they stand.
                    const btVector3 slide = b->getVelocityInLocalPoint(arm) - down * closing;
                    // Over four corners this slows sliding at a rate of 5 per second, about a
                    // tenth per 0.02 s step. Forces only add up until the world steps, so each
                    // corner still reads the velocity from the start of the step.
                    b->applyForce(-slide * (figures.mass * 0.25f * 5.0f), arm);
                    ++hits;
                }
            }
        }
        // Zero substeps makes Bullet take a single step of exactly the given time, with no
        // remainder carried over. It clears the forces afterwards, so they are applied anew in
        // each Step.
        world.stepSimulation(static_cast<btScalar>(FixedStep), 0, static_cast<btScalar>(FixedStep));
    }
};

void RawBulletBaseline(benchmark::State& state) {
    RawWorld raw(static_cast<int>(state.range(0)));
    for (int i = 0; i < WarmSteps; ++i) raw.Step();
    // Drops the warm-up's hits, which would push the grounded share above what the timed steps
    // give.
    raw.hits = 0;
    for (auto _ : state) raw.Step();
    state.counters["vehicles"] = static_cast<double>(state.range(0));
    // Share of the sweeps that found the ground: the bodies stay on it.
    state.counters["grounded"] = static_cast<double>(raw.hits) / (4.0 * state.range(0) * state.iterations());
}
BENCHMARK(RawBulletBaseline)->Arg(1)->Arg(5)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
