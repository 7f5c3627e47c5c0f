/*
 * Keeps Rigidbody and Collider components in step with their counterparts in a PhysicsWorld.
 * Components that join get a simulated body or collider, and their later transform changes are
 * queued through Moved until SyncTransforms pushes them into the world. A fixed step syncs, steps
 * the world, writes the results back to transforms, then delivers the contact events gathered by
 * Record. Between steps, interpolated poses may be shown on the transforms, and OnFrameBegin puts
 * the stepped poses back. Transform change counts tie this together: each write made here is
 * marked as seen, so that it is not taken for a move from code.
 */
#include "engine/physics/PhysicsSystem.h"

#include "engine/asset/AssetStore.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/GuardedCall.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/terrain/HeightfieldData.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/time/Clock.h"
#include "engine/time/Clock.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

namespace {

// Differences below these are rounding, not moves.
constexpr float PositionTolerance = 1e-5f;
// The dot product is the cosine of half the angle between the rotations, so this lets through
// about 0.0009 radians, or 0.05 degrees.
constexpr float RotationTolerance = 1e-7f; // on 1 - |dot|
constexpr float ScaleTolerance = 1e-5f;    // relative

bool SamePosition(Vector3 a, Vector3 b) { return (a - b).SqrMagnitude() <= PositionTolerance * PositionTolerance; }

// A quaternion and its negation are the same rotation, hence the absolute value of the dot
// product.
bool SameRotation(Quaternion a, Quaternion b) { return 1.0f - std::fabs(Quaternion::Dot(a, b)) <= RotationTolerance; }

// The tolerance follows b, with a floor of 1: against 200 a difference of 0.002 passes, against
// 0.5 only 0.00001 does.
bool SameScale(Vector3 a, Vector3 b) {
    for (int i = 0; i < 3; ++i)
        if (std::fabs(a[i] - b[i]) > ScaleTolerance * std::max(1.0f, std::fabs(b[i]))) return false;
    return true;
}

// Signs are dropped, so mirroring an object from (2, 1, 1) to (-2, 1, 1) does not count as a
// change of scale.
Vector3 AbsScale(const Transform& t) {
    Vector3 s = t.LossyScale();
    return {std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)};
}

// Number of parents above the transform: 0 for a root, 2 for a child of a child.
int Depth(const Transform& t) {
    int depth = 0;
    for (const Transform* p = t.Parent(); p; p = p->Parent()) ++depth;
    return depth;
}

// The cast is unchecked: it relies on Build storing a Collider as the owner. A collider without an
// owner gives null, which callers skip.
Collider* OwnerOf(const PhysicsCollider* c) { return c ? static_cast<Collider*>(c->Owner()) : nullptr; }

// The lists of components in the simulation: each knows its index, so that
// leaving is a swap with the last.
template <class T>
void Insert(std::vector<T*>& list, T& item, int T::*slot) {
    item.*slot = static_cast<int>(list.size());
    list.push_back(&item);
}

template <class T>
void Erase(std::vector<T*>& list, T& item, int T::*slot) {
    // Erasing A from [A, B, C] gives [C, B], so the list's order is not kept. When the item is
    // itself the last one, the writes below hit its own slot, which is why -1 is stored at the
    // very end.
    int index = item.*slot;
    T* last = list.back();
    list[static_cast<size_t>(index)] = last;
    last->*slot = index;
    list.pop_back();
    item.*slot = -1;
}

std::shared_ptr<HeightfieldData> LoadHeightfield(AssetStore& store, const std::string& name) {
    const std::string file = name + ".height";
    std::optional<std::string> bytes = store.Content().Read(file);
    // A missing file is returned as null without a log entry; only a file that fails to parse is
    // reported.
    if (!bytes) return nullptr;
    auto parsed = HeightfieldData::Parse(
        std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes->data()), bytes->size()));
    if (!parsed) {
        Log::Error("Heightfield " + file + " is unusable: " + parsed.Error());
        return nullptr;
    }
    return std::make_shared<HeightfieldData>(std::move(parsed).Value());
}

// Calls each enabled component of the object that takes the message
// (components added meanwhile included).
template <class F>
void CallComponents(GameObject& object, int message, const char* callback, const F& call) {
    const std::vector<Component*>& components = object.Components();
    // Goes by index and reads the size each time, since a callback may add components and growth
    // would invalidate iterators.
    for (size_t i = 0; i < components.size(); ++i) {
        Component* c = components[i];
        if (!c->IgnoresContactMessage(message) && c->IsActiveAndEnabled()) GuardedCall(*c, callback, [&] { call(*c); });
    }
}

// Uses the same two conditions as CallComponents, so Deliver can drop an event before it builds
// anything for it. A null object takes no message.
bool TakesMessage(const GameObject* object, int message) {
    if (!object) return false;
    for (const Component* c : object->Components())
        if (!c->IgnoresContactMessage(message) && c->IsActiveAndEnabled()) return true;
    return false;
}

} // namespace

// Only a pointer to the clock is kept, so the clock must outlive the system.
PhysicsSystem::PhysicsSystem(AssetStore& assets, const Clock& frameClock)
    : clock(&frameClock), world(std::make_unique<PhysicsWorld>()) {
    world->SetContactListener(this);
    assets.SetLoader<HeightfieldData>(&LoadHeightfield);
}

PhysicsSystem::~PhysicsSystem() {
    // Components that outlive the system must not reach into the world.
    for (Rigidbody* b : bodies) {
        b->GetTransform().RemoveObserver(b);
        b->body = nullptr;
        b->system = nullptr;
        b->slot = -1;
        b->movedSlot = -1;
    }
    for (Collider* c : colliders) {
        c->GetTransform().RemoveObserver(c);
        c->simulated = nullptr;
        c->attached = nullptr;
        c->system = nullptr;
        c->slot = -1;
        c->movedSlot = -1;
    }
    // Cleared before the world member is destroyed, so that the world no longer holds a pointer to
    // this system by then.
    world->SetContactListener(nullptr);
}

// ---------------------------------------------------------------- membership

void PhysicsSystem::Add(Rigidbody& rb) {
    // A slot of 0 or more means the component is already in the simulation, which makes a second
    // Add harmless.
    if (rb.slot >= 0) return;
    Transform& t = rb.GetTransform();
    rb.body = world->CreateBody(rb.Type(), t.Position(), t.Rotation());
    rb.body->SetOwner(&rb);
    rb.ApplySettings();
    // The body was created at the current pose, so the transform's changes up to now count as
    // seen.
    rb.seenChange = t.ChangeCount();
    rb.moveRequested = false;
    // Starts as true so that WriteBack writes a non-kinematic body after its first step even if
    // that step leaves it asleep.
    rb.awakeLastStep = true;
    Insert(bodies, rb, &Rigidbody::slot);
    rb.system = this;
    t.AddObserver(&rb);
    // Comes after rb.body is set, because Place only considers Rigidbodies that have a body.
    ReattachBelow(rb);
}

void PhysicsSystem::Remove(Rigidbody& rb) {
    if (rb.slot < 0) return;
    Erase(bodies, rb, &Rigidbody::slot);
    rb.GetTransform().RemoveObserver(&rb);
    rb.system = nullptr;
    // The entry is nulled rather than erased, so the movedSlot indices of the other queued bodies
    // stay right; SyncTransforms skips nulls.
    if (rb.movedSlot >= 0) movedBodies[static_cast<size_t>(rb.movedSlot)] = nullptr;
    rb.movedSlot = -1;
    std::erase_if(interpolated, [&](const Shown& s) { return s.body == &rb; });
    PhysicsBody* body = rb.body;
    // Must be null before the colliders are placed again, or Place would find this Rigidbody and
    // attach them to the body about to be destroyed.
    rb.body = nullptr;
    // Its colliders go to the next body up, or stay as static ones.
    std::vector<PhysicsCollider*> attached = body->Colliders();
    // Walks a copy of the list, as Place may move each collider to another body during the loop.
    for (PhysicsCollider* c : attached)
        if (Collider* owner = OwnerOf(c)) Place(*owner);
    world->DestroyBody(body);
}

void PhysicsSystem::Add(Collider& c) {
    if (c.slot >= 0) return;
    Insert(colliders, c, &Collider::slot);
    c.system = this;
    c.GetTransform().AddObserver(&c);
    Build(c);
}

void PhysicsSystem::Remove(Collider& c) {
    if (c.slot < 0) return;
    Erase(colliders, c, &Collider::slot);
    c.GetTransform().RemoveObserver(&c);
    c.system = nullptr;
    if (c.movedSlot >= 0) movedColliders[static_cast<size_t>(c.movedSlot)] = nullptr;
    c.movedSlot = -1;
    if (c.simulated) world->DestroyCollider(c.simulated);
    c.simulated = nullptr;
    c.attached = nullptr;
}

// Replaces the simulated collider while the component keeps its slot and its observer. Events
// already queued hold the old collider's id, so StillLive drops them.
void PhysicsSystem::Rebuild(Collider& c) {
    if (c.simulated) world->DestroyCollider(c.simulated);
    c.simulated = nullptr;
    c.attached = nullptr;
    Build(c);
}

void PhysicsSystem::Build(Collider& c) {
    Transform& t = c.GetTransform();
    // The scale goes into the geometry, so it is remembered for SyncCollider to see when the
    // geometry no longer fits.
    c.builtScale = AbsScale(t);
    c.seenChange = t.ChangeCount();
    std::optional<ColliderGeometry> geometry = c.MakeGeometry(c.builtScale);
    // Without geometry the component stays a member with a null simulated collider. SyncCollider
    // passes over it, so a later transform change does not build it; only Rebuild tries again.
    if (!geometry) return;
    c.simulated = world->CreateCollider(*geometry);
    c.simulated->SetOwner(&c);
    c.simulated->SetTrigger(c.isTrigger);
    c.simulated->SetMaterial(c.material);
    Place(c);
}

void PhysicsSystem::Place(Collider& c) {
    // The nearest Rigidbody in the simulation, on the object or above it.
    Rigidbody* rb = nullptr;
    // The climb begins at the collider's own object and stops at the first Rigidbody with a body.
    // Those not in the simulation are passed over, so the collider can belong to one further up.
    for (Transform* t = &c.GetTransform(); t && !rb; t = t->Parent())
        for (Component* component : t->GetGameObject().Components())
            if (auto* candidate = dynamic_cast<Rigidbody*>(component); candidate && candidate->body) {
                rb = candidate;
                break;
            }
    c.attached = rb;
    const Transform& t = c.GetTransform();
    Vector3 position = t.TransformPoint(c.Offset());
    Quaternion rotation = t.Rotation();
    if (rb) {
        const Transform& frame = rb->GetTransform();
        // Brings the world pose into the body's frame: with an unrotated body at (10, 0, 0), a
        // collider at (12, 1, 0) gets the local position (2, 1, 0). Scale is not undone, because
        // the geometry is already built at world scale.
        Quaternion inverse = Quaternion::Inverse(frame.Rotation());
        position = inverse * (position - frame.Position());
        rotation = (inverse * rotation).Normalized();
    }
    PhysicsCollider& simulated = *c.simulated;
    // With no body the pose stays in world space, and the collider is a static one.
    PhysicsBody* body = rb ? rb->body : nullptr;
    if (simulated.Body() != body)
        simulated.AttachTo(body, position, rotation);
    else if (!SamePosition(simulated.LocalPosition(), position) || !SameRotation(simulated.LocalRotation(), rotation))
        simulated.SetLocalPose(position, rotation);
    // The layer is compared on every placement, as it can change without the pose changing.
    int layer = c.GetGameObject().GetLayer();
    if (simulated.Layer() != layer) simulated.SetLayer(layer);
}

// Each collider looks for its nearest body afresh, so one below a deeper Rigidbody in the
// simulation stays with that one.
void PhysicsSystem::ReattachBelow(Rigidbody& rb) {
    for (Collider* c : rb.GetComponentsInChildren<Collider>())
        if (c->simulated) Place(*c);
}

// ---------------------------------------------------------------- the step

void PhysicsSystem::SyncBody(Rigidbody& rb) {
    Transform& t = rb.GetTransform();
    // The cheap test: an unchanged count means nothing has touched the transform since it was last
    // in line with the body.
    if (t.ChangeCount() == rb.seenChange) return;
    rb.seenChange = t.ChangeCount();
    PhysicsBody& body = *rb.body;
    Vector3 position = t.Position();
    Quaternion rotation = t.Rotation();
    // The count may have risen without a real move, for example when the same pose was written
    // again; the body is then left alone.
    if (SamePosition(position, body.Position()) && SameRotation(rotation, body.Rotation())) return;
    // A non-kinematic body is put at the new pose directly. A kinematic one gets it as a move,
    // unless a move was already requested, which then stands and is not replaced by the
    // transform's pose.
    if (!rb.isKinematic) {
        body.SetPose(position, rotation);
    } else if (!rb.moveRequested) {
        body.MovePosition(position);
        body.MoveRotation(rotation);
    }
}

void PhysicsSystem::SyncCollider(Collider& c) {
    if (!c.simulated) return;
    Transform& t = c.GetTransform();
    // The layer is tested next to the count, so that a change of layer alone still gets through to
    // Place.
    if (t.ChangeCount() == c.seenChange && c.simulated->Layer() == c.GetGameObject().GetLayer()) return;
    c.seenChange = t.ChangeCount();
    // The simulated geometry has its scale built in, so a new scale needs a rebuild, which also
    // places the collider.
    if (!SameScale(AbsScale(t), c.builtScale)) {
        Rebuild(c);
        return;
    }
    Place(c);
}

void PhysicsSystem::Moved(Rigidbody& rb) {
    // A queued component is not added again, so many transform changes between two syncs cost one
    // entry.
    if (rb.movedSlot >= 0) return;
    rb.movedSlot = static_cast<int>(movedBodies.size());
    movedBodies.push_back(&rb);
}

void PhysicsSystem::Moved(Collider& c) {
    if (c.movedSlot >= 0) return;
    c.movedSlot = static_cast<int>(movedColliders.size());
    movedColliders.push_back(&c);
}

void PhysicsSystem::SyncTransforms() {
    // Bodies first, then colliders, as placing a collider looks for its body.
    for (Rigidbody* rb : movedBodies)
        if (rb) {
            rb->movedSlot = -1;
            SyncBody(*rb);
        }
    movedBodies.clear();
    // Goes by index, so colliders queued while this loop runs are handled in the same pass.
    for (size_t i = 0; i < movedColliders.size(); ++i)
        if (Collider* c = movedColliders[i]) {
            c->movedSlot = -1;
            SyncCollider(*c);
        }
    movedColliders.clear();
}

// The order matters: WriteBack fills the moved list that CollectInterpolated reads, and Dispatch
// comes last so that callbacks see the transforms of the finished step.
void PhysicsSystem::OnFixedStep() {
    SyncTransforms();
    world->Step(clock->FixedDeltaTime());
    WriteBack();
    CollectInterpolated();
    Dispatch();
}

// ---------------------------------------------------------------- interpolation

void PhysicsSystem::InLine(Rigidbody& rb) {
    // If a write raises the count from 7 to 8, storing 8 here makes the next SyncBody return at
    // once. The body's colliders are marked too, since their transforms move along with it.
    rb.seenChange = rb.GetTransform().ChangeCount();
    for (PhysicsCollider* pc : rb.body->Colliders())
        if (Collider* c = OwnerOf(pc)) c->seenChange = c->GetTransform().ChangeCount();
}

void PhysicsSystem::CollectInterpolated() {
    // Only what the step moved: a sleeping or code-driven body has nothing to blend.
    interpolated.clear();
    // The moved list has parents before children, and this keeps that order for the pose writes
    // that follow.
    for (const auto& [depth, rb] : moved)
        if (rb->body->IsInterpolated()) interpolated.push_back({rb, 0, false});
}

void PhysicsSystem::OnFixedStepsDone() {
    if (!interpolated.empty()) ShowInterpolated();
}

void PhysicsSystem::ShowInterpolated() {
    // A body whose transform was moved from code keeps the move until the
    // next step takes it up.
    float alpha = clock->FixedStepFraction();
    // Says how far the frame lies between fixed steps; each body blends its pose by it.
    for (const Shown& s : interpolated) {
        if (s.keep) continue;
        PhysicsPose pose = s.body->body->InterpolatedPose(alpha);
        s.body->GetTransform().SetPositionAndRotation(pose.position, pose.rotation);
    }
    // Counts are read once every pose is written: writing a parent moves its children.
    for (Shown& s : interpolated) {
        if (s.keep) continue;
        InLine(*s.body);
        // Remembered so that RestoreInterpolated can tell whether code moved the transform while
        // the blended pose was showing.
        s.change = s.body->GetTransform().ChangeCount();
    }
    showing = true;
}

void PhysicsSystem::OnFrameBegin() {
    if (showing) RestoreInterpolated();
}

void PhysicsSystem::RestoreInterpolated() {
    showing = false;
    // Read every count before writing: putting a parent back moves its children.
    for (Shown& s : interpolated) s.keep = s.keep || s.body->GetTransform().ChangeCount() != s.change;
    // Puts back the pose the simulation really holds, so the blended one is not read as the body's
    // position during the frame.
    for (const Shown& s : interpolated)
        if (!s.keep) s.body->GetTransform().SetPositionAndRotation(s.body->body->Position(), s.body->body->Rotation());
    for (const Shown& s : interpolated)
        if (!s.keep) InLine(*s.body);
}

void PhysicsSystem::WriteBack() {
    moved.clear();
    bool nested = false;
    for (Rigidbody* rb : bodies) {
        // A body awake in step 5 and asleep after step 6 is still written in step 6, through
        // awakeLastStep, and skipped from step 7 on. A kinematic body is written only when a move
        // was requested.
        bool awake = !rb->body->IsSleeping();
        // The step a body falls asleep in still moved it.
        bool write = rb->moveRequested || (!rb->isKinematic && (awake || rb->awakeLastStep));
        rb->awakeLastStep = awake;
        rb->moveRequested = false;
        if (!write) continue;
        int depth = Depth(rb->GetTransform());
        // With every moved body at the root the order does not matter, and the sort is skipped.
        nested = nested || depth > 0;
        moved.emplace_back(depth, rb);
    }
    // Parents first: writing a parent moves its children's transforms.
    if (nested)
        std::stable_sort(moved.begin(), moved.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
    for (const auto& [depth, rb] : moved)
        rb->GetTransform().SetPositionAndRotation(rb->body->Position(), rb->body->Rotation());
    // What moved with the bodies is in line already.
    for (const auto& [depth, rb] : moved) InLine(*rb);
}

// ---------------------------------------------------------------- contacts

void PhysicsSystem::Record(Phase phase, bool trigger, const ContactPair& pair) {
    Collider* a = OwnerOf(pair.colliderA);
    Collider* b = OwnerOf(pair.colliderB);
    // Pairs in which either side has no component behind it are dropped, as there is nobody to
    // report as the other side.
    if (!a || !b) return;
    Event e;
    e.phase = phase;
    e.trigger = trigger;
    e.a = a;
    e.b = b;
    // The ids are stored next to the pointers because a rebuilt component keeps its address but
    // gets a new simulated collider.
    e.idA = pair.colliderA->Id();
    e.idB = pair.colliderB->Id();
    // All events share one point list and refer to it by index, since growth may move the list in
    // memory. A first event with 3 points takes indices 0 to 2, and the next begins at 3.
    e.firstPoint = static_cast<uint32_t>(eventPoints.size());
    e.pointCount = static_cast<uint32_t>(pair.points.size());
    e.impulse = pair.impulse;
    e.relativeVelocity = pair.relativeVelocity;
    eventPoints.insert(eventPoints.end(), pair.points.begin(), pair.points.end());
    events.push_back(e);
}

// Both sides must still have the simulated collider they had when the event was recorded; having
// just any collider is not enough.
bool PhysicsSystem::StillLive(const Event& e) const {
    return e.a->simulated && e.a->simulated->Id() == e.idA && e.b->simulated && e.b->simulated->Id() == e.idB;
}

void PhysicsSystem::Dispatch() {
    // A collider that an earlier callback disabled or rebuilt takes no
    // further part; the components themselves live until the end of the frame.
    for (size_t i = 0; i < events.size(); ++i) {
        if (!StillLive(events[i])) continue;
        Deliver(events[i], true);
        // Tested again, because the callbacks on side A may have disabled or rebuilt either
        // collider.
        if (StillLive(events[i])) Deliver(events[i], false);
    }
    events.clear();
    eventPoints.clear();
}

void PhysicsSystem::Deliver(const Event& e, bool sideA) {
    Collider& self = sideA ? *e.a : *e.b;
    Collider& other = sideA ? *e.b : *e.a;
    GameObject* receivers[2] = {&self.GetGameObject(), nullptr};
    // The body's object is added only when it differs from the collider's, so that a component is
    // not called twice for one event.
    if (Rigidbody* own = self.attached; own && &own->GetGameObject() != receivers[0])
        receivers[1] = &own->GetGameObject();
    // Triggers use messages 0 to 2 and collisions 3 to 5, in the order Enter, Stay, Exit; a
    // collision Stay is 3 + 1 = 4. The phase also indexes the name tables, so its values must keep
    // that order.
    const int message = (e.trigger ? 0 : 3) + static_cast<int>(e.phase);
    if (!TakesMessage(receivers[0], message) && !TakesMessage(receivers[1], message)) return;

    if (e.trigger) {
        static constexpr const char* Names[] = {"OnTriggerEnter", "OnTriggerStay", "OnTriggerExit"};
        for (GameObject* object : receivers) {
            if (!object) continue;
            CallComponents(*object, message, Names[static_cast<int>(e.phase)], [&](Component& c) {
                if (e.phase == Phase::Enter) c.OnTriggerEnter(other);
                else if (e.phase == Phase::Stay) c.OnTriggerStay(other);
                else c.OnTriggerExit(other);
            });
        }
        return;
    }

    Collision collision;
    collision.collider = &other;
    collision.rigidbody = other.attached;
    // When the other collider is attached to a body this is the body's transform, while gameObject
    // remains the collider's own.
    collision.transform = other.attached ? &other.attached->GetTransform() : &other.GetTransform();
    collision.gameObject = &other.GetGameObject();
    std::span<const ContactPoint> points(eventPoints.data() + e.firstPoint, e.pointCount);
    if (sideA) {
        collision.contacts = points;
        collision.impulse = e.impulse;
        collision.relativeVelocity = e.relativeVelocity;
    } else {
        // The pair's normals point towards A.
        flippedPoints.assign(points.begin(), points.end());
        // Side B gets the contact seen from its own end: normals, impulse and relative velocity
        // change sign. An impulse of (0, 5, 0) for A arrives as (0, -5, 0). The copy leaves the
        // recorded points as they were.
        for (ContactPoint& p : flippedPoints) p.normal = -p.normal;
        collision.contacts = flippedPoints;
        collision.impulse = -e.impulse;
        collision.relativeVelocity = -e.relativeVelocity;
    }
    static constexpr const char* Names[] = {"OnCollisionEnter", "OnCollisionStay", "OnCollisionExit"};
    for (GameObject* object : receivers) {
        if (!object) continue;
        CallComponents(*object, message, Names[static_cast<int>(e.phase)], [&](Component& c) {
            if (e.phase == Phase::Enter) c.OnCollisionEnter(collision);
            else if (e.phase == Phase::Stay) c.OnCollisionStay(collision);
            else c.OnCollisionExit(collision);
        });
    }
}

// ---------------------------------------------------------------- queries

int PhysicsSystem::ComputePenetrations(const QueryShape& shape, Vector3 position, Quaternion rotation,
                                       std::span<ColliderPenetration> results, const QueryFilter& filter) {
    // The scratch list only grows, so repeated calls of the same size do not allocate here. The
    // world sees just the first results.size() entries, which keeps its count within the caller's
    // span.
    if (penetrationScratch.size() < results.size()) penetrationScratch.resize(results.size());
    int found = world->ComputePenetrations(shape, position, rotation,
                                           std::span<Penetration>(penetrationScratch.data(), results.size()),
                                           ToWorldFilter(filter));
    int written = 0;
    for (int i = 0; i < found; ++i) {
        const Penetration& p = penetrationScratch[static_cast<size_t>(i)];
        // Colliders without a component are left out and the rest closed up, so the returned count
        // can be lower than what the world found.
        if (Collider* c = OwnerOf(p.collider))
            results[static_cast<size_t>(written++)] = {c, p.direction, p.depth, p.point};
    }
    return written;
}

PhysicsHit PhysicsSystem::ToHit(const RaycastHit& hit) {
    PhysicsHit out;
    out.point = hit.point;
    out.normal = hit.normal;
    out.distance = hit.distance;
    out.textureCoord = hit.textureCoord;
    out.triangleIndex = hit.triangleIndex;
    // A hit on a collider without a component keeps its point, normal and distance but gets no
    // collider, rigidbody or transform from here.
    if (Collider* c = OwnerOf(hit.collider)) {
        out.collider = c;
        out.rigidbody = c->attached;
        out.transform = c->attached ? &c->attached->GetTransform() : &c->GetTransform();
    }
    return out;
}

PhysicsQueryFilter PhysicsSystem::ToWorldFilter(const QueryFilter& filter) {
    PhysicsQueryFilter out;
    out.layerMask = filter.layerMask;
    out.triggers = filter.triggers;
    // A body to ignore that is not in the simulation gives null, and so excludes nothing.
    out.ignoreBody = filter.ignoreBody ? filter.ignoreBody->Body() : nullptr;
    if (!filter.ignoreColliders.empty() || filter.accept) {
        // The callback holds the filter by reference, so the result must not outlive the filter it
        // was made from; the queries here use it within a single call. The ignore list is checked
        // first, so accept is not asked about an ignored collider.
        out.accept = [&filter](const PhysicsCollider& simulated) {
            const Collider* c = OwnerOf(&simulated);
            if (!c) return true; // not a component's: nothing to ask about
            for (const Collider* ignored : filter.ignoreColliders)
                if (ignored == c) return false;
            return !filter.accept || filter.accept(*c);
        };
    }
    return out;
}

int PhysicsSystem::OverlapSphere(Vector3 center, float radius, std::span<Collider*> results,
                                 const QueryFilter& filter) {
    // Works like ComputePenetrations: the world fills a scratch list no longer than the caller's
    // span, then the entries with a component are packed to the front.
    if (overlapScratch.size() < results.size()) overlapScratch.resize(results.size());
    int found = world->OverlapSphere(center, radius, std::span<PhysicsCollider*>(overlapScratch.data(), results.size()),
                                     ToWorldFilter(filter));
    int written = 0;
    for (int i = 0; i < found; ++i)
        if (Collider* c = OwnerOf(overlapScratch[static_cast<size_t>(i)])) results[static_cast<size_t>(written++)] = c;
    return written;
}

} // namespace engine
