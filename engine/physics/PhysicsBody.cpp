/*
 * Wraps one Bullet rigid body whose shape is put together from the attached colliders. Bullet
 * places a body by its centre of mass and principal axes, callers by the object's own pose;
 * UserTransform and SetUserTransform convert between the two. Shape changes queue the body as
 * dirty and Rebuild derives mass, shape, flags and motion settings in one go, while mass changes
 * try the cheaper UpdateMass. PreStep hands stored targets and forces to Bullet, and PostStep
 * limits the spin and notes a body that fell asleep.
 */
#include "engine/physics/PhysicsBody.h"

#include "engine/log/Log.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/PaddedShape.h"
#include "engine/physics/PhysicsCollider.h"
#include "engine/physics/PhysicsJoint.h"
#include "engine/physics/PhysicsWorld.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Sleep only when nearly still: a slow crawl is still motion.
constexpr float SleepLinearSpeed = 0.1f;
constexpr float SleepAngularSpeed = 0.1f;
// Bullet takes mass 0 for a body that cannot move, so a dynamic one keeps at least this much.
constexpr float MinMass = 1e-7f;

// Bullet's damping d scales the velocity by (1 - d)^dt; we want 1 / (1 + drag dt).
float BulletDamping(float drag, float dt) {
    if (drag <= 0.0f) return 0.0f;
    // Solves (1 - d)^dt = 1 / (1 + drag dt) for d. With drag 1 and dt 0.02, d = 1 - 1.02^-50,
    // about 0.63; Bullet's 0.37^0.02 then gives back 1 / 1.02.
    return std::clamp(1.0f - std::pow(1.0f + drag * dt, -1.0f / dt), 0.0f, 1.0f);
}

} // namespace

// The body starts with mass 0, an empty compound and no place in the world; Rebuild gives it its
// shape and mass and adds it.
PhysicsBody::PhysicsBody(PhysicsWorld& w, uint32_t i, BodyType t, Vector3 position, Quaternion rotation)
    : world(&w), id(i), type(t) {
    compound = std::make_unique<btCompoundShape>(false, 0);
    btRigidBody::btRigidBodyConstructionInfo info(0.0f, nullptr, compound.get(), btVector3(0, 0, 0));
    rigid = std::make_unique<btRigidBody>(info);
    rigid->setUserPointer(this);
    rigid->setUserIndex(BodyObjectTag);
    SetUserTransform(ToBullet(position, rotation));
    ClearHistory();
}

PhysicsBody::~PhysicsBody() = default;

// The centre of mass and principal axes as a pose on the body. The user's pose times this is
// Bullet's pose; Bullet's pose times its inverse is the user's.
btTransform PhysicsBody::CenterOfMassFrame() const { return ToBullet(comPosition, comRotation); }

btTransform PhysicsBody::ChildTransform(size_t i) const {
    const btTransform& centre = rigid->getWorldTransform();
    // A direct shape sits exactly at the centre, so it has no child offset to apply.
    return direct ? centre : centre * compound->getChildTransform(static_cast<int>(i));
}

btTransform PhysicsBody::UserTransform() const {
    return rigid->getWorldTransform() * CenterOfMassFrame().inverse();
}

void PhysicsBody::SetUserTransform(const btTransform& t) {
    btTransform centre = t * CenterOfMassFrame();
    rigid->setWorldTransform(centre);
    // Bullet derives a kinematic body's velocity from this older pose. Moving it along makes the
    // change a teleport instead of a very fast motion.
    rigid->setInterpolationWorldTransform(centre);
    rigid->updateInertiaTensor();
}

void PhysicsBody::MarkDirty() { world->QueueDirty(this); }

void PhysicsBody::Rebuild() {
    // Taken before ComputeMassProperties changes the centre: Bullet's pose can be converted back
    // only with the centre it was set with.
    btTransform user = UserTransform();
    children.clear();
    layerBits = 0;
    collideMask = 0;
    for (PhysicsCollider* c : colliders)
        if (c->enabled && !c->trigger) {
            children.push_back(c);
            layerBits |= LayerBit(c->layer);
            collideMask |= world->LayerCollisionMask(c->layer);
        }
    // Must come before the children are placed, since their transforms are relative to the new
    // centre.
    ComputeMassProperties();
    // Above 8 children the compound gets Bullet's bounds tree; with fewer, testing them one by one
    // is enough.
    auto fresh = std::make_unique<btCompoundShape>(children.size() > 8, static_cast<int>(children.size()));
    btTransform toCentre = CenterOfMassFrame().inverse();
    for (PhysicsCollider* c : children)
        fresh->addChildShape(toCentre * ToBullet(c->localPosition, c->localRotation) * c->ShapeOffset(),
                             c->shape.get());
    direct = false;
    if (children.size() == 1 && children[0]->shape->isConvex()) {
        const btTransform& t = fresh->getChildTransform(0);
        btQuaternion q = t.getRotation();
        // True when the child coincides with the centre frame, so the compound around it can be
        // left out. The outer fabs is needed because q and -q are the same rotation: w near -1 is
        // no turn either.
        direct = t.getOrigin().length2() < 1e-12f && std::fabs(std::fabs(q.w()) - 1.0f) < 1e-6f;
    }
    rigid->setCollisionShape(direct ? children[0]->shape.get() : static_cast<btCollisionShape*>(fresh.get()));
    // The old compound dies here, after the body has been given its new shape, so the body does
    // not point at a freed one.
    compound = std::move(fresh);
    // With the new centre in place, the object goes back to the pose read at the start.
    SetUserTransform(user);
    ApplyMassProperties();
    ApplyMotionSettings();
    if (!inWorld) {
        world->AddObject(rigid.get(), type == BodyType::Static);
        inWorld = true;
    } else {
        // In place: the pairs stay, only what was made for the old shape goes.
        world->RefreshPairs(rigid.get(), true);
    }
    if (type == BodyType::Static) rigid->forceActivationState(ISLAND_SLEEPING);
    else rigid->activate(true);
    resting = false;
    dirty = false;
    // No step length equals -1, so the next PreStep of a dynamic body works out its damping
    // afresh.
    dampingStep = -1.0f;
    // Bullet's constraints hold their frames relative to the centre of mass, which may just have
    // moved.
    RefitJoints();
}

// Takes over a new mass or centre without making a new shape, so the contacts survive where
// possible.
void PhysicsBody::UpdateMass() {
    // A queued Rebuild computes the mass anyway, and a body outside the world needs one first.
    if (dirty || !inWorld) {
        MarkDirty();
        return;
    }
    Vector3 oldPosition = comPosition;
    Quaternion oldRotation = comRotation;
    Vector3 oldInertia = inertia;
    btTransform oldCentre = rigid->getWorldTransform();
    btTransform user = UserTransform();
    ComputeMassProperties();
    bool moved = !(comPosition == oldPosition) || !(comRotation == oldRotation);
    if (moved) {
        // The children keep their place on the body; the centre they hang from moves.
        if (direct) {
            // A lone convex shape is the body's shape only while it sits at the centre.
            MarkDirty();
            return;
        }
        btTransform toCentre = CenterOfMassFrame().inverse();
        for (size_t i = 0; i < children.size(); ++i) {
            PhysicsCollider* c = children[i];
            // Only the last child asks Bullet to recompute the compound's bounds, which saves a
            // pass for each of the others.
            compound->updateChildTransform(static_cast<int>(i),
                                           toCentre * ToBullet(c->localPosition, c->localRotation) * c->ShapeOffset(),
                                           i + 1 == children.size());
        }
        // The centre has moved within the body, so Bullet's pose changes while the object stays
        // where it is.
        SetUserTransform(user);
        // Contact points are held in the centre's frame: they stay where they are on the body.
        world->ShiftContacts(rigid.get(), oldCentre, rigid->getWorldTransform());
        world->dynamics->updateSingleAabb(rigid.get());
        RefitJoints();
    } else if (inertia == oldInertia && rigid->getInvMass() * mass == 1.0f && type == BodyType::Dynamic) {
        // Bullet's inverse mass times the new mass is 1 when the mass is unchanged; going from 2
        // to 4 gives 0.5 * 4 = 2. Should rounding miss the 1, the same values are merely applied
        // again.
        return; // the same body as before
    }
    ApplyMassProperties();
    if (type == BodyType::Dynamic) rigid->activate(true);
}

void PhysicsBody::RefitJoints() {
    for (PhysicsJoint* j : joints) j->Build();
}

// Fills comPosition, comRotation and inertia. Only convex shapes count: a mesh has no share in the
// mass. A single solid and a body without solids have short answers; otherwise the solids' tensors
// are summed about the centre and diagonalised.
void PhysicsBody::ComputeMassProperties() {
    std::vector<PhysicsCollider*> solids;
    float totalVolume = 0.0f;
    for (PhysicsCollider* c : children)
        if (c->valid && IsConvex(c->Type())) {
            solids.push_back(c);
            totalVolume += c->Volume();
        }
    comRotation = Quaternion::Identity();
    if (solids.size() == 1 && !comOverride) {
        // Its own axes are the principal ones.
        PhysicsCollider* c = solids[0];
        // Taking the collider's own pose as the centre frame also cancels its child transform,
        // which is what lets Rebuild use a lone convex shape directly.
        comPosition = c->localPosition;
        comRotation = c->localRotation;
        btVector3 local;
        c->shape->calculateLocalInertia(mass, local);
        inertia = FromBullet(local);
        return;
    }
    if (solids.empty()) {
        comPosition = comOverride.value_or(Vector3{});
        inertia = Vector3::One() * (0.1f * mass);
        return;
    }
    // Uniform density: each collider takes the share of the mass its volume has.
    std::vector<float> shares;
    // Volumes 1 and 3 give shares 0.25 and 0.75, so a mass of 8 splits into 2 and 6. Without any
    // volume the shares are equal, which avoids dividing by zero.
    for (PhysicsCollider* c : solids)
        shares.push_back(totalVolume > 0.0f ? c->Volume() / totalVolume : 1.0f / solids.size());
    Vector3 centre;
    for (size_t i = 0; i < solids.size(); ++i) centre += solids[i]->localPosition * shares[i];
    // A set centre replaces the computed one, and the offsets below are measured from it, so the
    // inertia is taken about the set point.
    comPosition = comOverride.value_or(centre);

    btMatrix3x3 tensor(0, 0, 0, 0, 0, 0, 0, 0, 0);
    for (size_t i = 0; i < solids.size(); ++i) {
        float m = mass * shares[i];
        btVector3 local;
        solids[i]->shape->calculateLocalInertia(m, local);
        btMatrix3x3 r(ToBullet(solids[i]->localRotation));
        btMatrix3x3 diag(local.x(), 0, 0, 0, local.y(), 0, 0, 0, local.z());
        // Turns the collider's diagonal inertia from its own axes into the body's before adding
        // it.
        tensor = tensor + r * diag * r.transpose();
        // Parallel axis: m (|d|^2 E - d d^T).
        btVector3 d = ToBullet(solids[i]->localPosition - comPosition);
        // A mass of 2 at d = (3, 0, 0) adds 2 * 9 = 18 about Y and Z and nothing about X.
        float dd = d.length2();
        for (int row = 0; row < 3; ++row)
            for (int col = 0; col < 3; ++col)
                tensor[row][col] += m * ((row == col ? dd : 0.0f) - d[row] * d[col]);
    }
    btMatrix3x3 axes;
    axes.setIdentity();
    // Bullet accepts only a diagonal inertia. This leaves the principal moments on the diagonal
    // and the axes they belong to in axes, which becomes comRotation.
    tensor.diagonalize(axes, 1e-5f, 20);
    // The floor keeps rounding from leaving a zero or negative moment, which would lock or upset
    // the spin about that axis.
    inertia = {std::max(tensor[0][0], 1e-9f), std::max(tensor[1][1], 1e-9f), std::max(tensor[2][2], 1e-9f)};
    btQuaternion q;
    axes.getRotation(q);
    comRotation = FromBullet(q).Normalized();
}

void PhysicsBody::ApplyMassProperties() {
    // The type bits are cleared so that the body can change from any type to another; other flags,
    // such as the contact softness, stay.
    int flags = rigid->getCollisionFlags() & ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT);
    // Bullet calls its contact-added callback only for objects with this flag.
    flags |= btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
    if (type == BodyType::Dynamic) {
        rigid->setMassProps(mass, ToBullet(inertia));
    } else {
        rigid->setMassProps(0.0f, btVector3(0, 0, 0));
        flags |= type == BodyType::Kinematic ? btCollisionObject::CF_KINEMATIC_OBJECT
                                             : btCollisionObject::CF_STATIC_OBJECT;
    }
    // Written after setMassProps, which sets or clears the static flag by itself: a kinematic
    // body, having mass 0, would otherwise be marked static as well.
    rigid->setCollisionFlags(flags);
    rigid->updateInertiaTensor();
    if (type == BodyType::Dynamic && useGravity) {
        rigid->setFlags(rigid->getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        rigid->setGravity(ToBullet(world->gravity));
    } else {
        // Without this flag Bullet would put the world's gravity back over the zero when the body
        // is added or the world's gravity changes.
        rigid->setFlags(rigid->getFlags() | BT_DISABLE_WORLD_GRAVITY);
        rigid->setGravity(btVector3(0, 0, 0));
    }
}

void PhysicsBody::ApplyMotionSettings() {
    // A factor of 0 cancels what forces and impulses do along that world axis, which is how a
    // frozen axis holds.
    auto factor = [&](BodyConstraints x, BodyConstraints y, BodyConstraints z) {
        return btVector3(HasConstraint(constraints, x) ? 0.0f : 1.0f, HasConstraint(constraints, y) ? 0.0f : 1.0f,
                         HasConstraint(constraints, z) ? 0.0f : 1.0f);
    };
    rigid->setLinearFactor(factor(BodyConstraints::FreezePositionX, BodyConstraints::FreezePositionY,
                                  BodyConstraints::FreezePositionZ));
    rigid->setAngularFactor(factor(BodyConstraints::FreezeRotationX, BodyConstraints::FreezeRotationY,
                                   BodyConstraints::FreezeRotationZ));
    rigid->setSleepingThresholds(SleepLinearSpeed, SleepAngularSpeed);
    float smallest = 0.0f;
    if (!children.empty()) {
        btVector3 mn, mx;
        rigid->getCollisionShape()->getAabb(btTransform::getIdentity(), mn, mx);
        btVector3 size = mx - mn;
        size.setY(std::max(0.0f, size.y() - 2.0f * BoundsPadding)); // the convex shapes' padding
        smallest = std::min({size.x(), size.y(), size.z()});
    }
    bool sweep = type == BodyType::Dynamic && detectionMode != CollisionDetectionMode::Discrete && smallest > 0.0f;
    // The sweep starts once a step moves the body more than half its thinnest side, using a sphere
    // of a fifth of that side: 0.4 gives 0.2 and 0.08. A threshold of 0 turns it off.
    rigid->setCcdMotionThreshold(sweep ? smallest * 0.5f : 0.0f);
    rigid->setCcdSweptSphereRadius(sweep ? smallest * 0.2f : 0.0f);
}

void PhysicsBody::SetType(BodyType value) {
    if (type == value) return;
    if (value != BodyType::Dynamic) {
        // A body that stops being dynamic loses its motion, so the old momentum does not come back
        // with a later switch.
        rigid->setLinearVelocity(btVector3(0, 0, 0));
        rigid->setAngularVelocity(btVector3(0, 0, 0));
    }
    // Bullet keeps static bodies in other lists than moving ones: those switches re-add it.
    bool relist = type == BodyType::Static || value == BodyType::Static;
    type = value;
    if (relist && inWorld) {
        world->RemoveObject(rigid.get());
        inWorld = false;
        for (PhysicsCollider* c : colliders) c->MarkDirty();
    }
    // A body just taken out of the world also goes this way: Rebuild adds it again under its new
    // type.
    if (dirty || !inWorld) {
        MarkDirty();
        return;
    }
    ApplyMassProperties();
    ApplyMotionSettings();
    // Which pairs may touch depends on the type; the contacts of the others stay.
    world->RefreshPairs(rigid.get(), false);
    for (PhysicsCollider* c : colliders)
        if (c->inWorld) world->RefreshPairs(c->object.get(), false);
    rigid->activate(true);
    resting = false;
}

void PhysicsBody::SetMass(float value) {
    float fresh = std::max(value, MinMass);
    if (fresh == mass) return;
    mass = fresh;
    UpdateMass();
}

void PhysicsBody::SetCenterOfMass(Vector3 local) {
    // Setting the same centre again changes nothing and so does not wake the body.
    if (comOverride && *comOverride == local) return;
    comOverride = local;
    UpdateMass();
}

void PhysicsBody::ResetCenterOfMass() {
    if (!comOverride) return;
    comOverride.reset();
    UpdateMass();
}

Vector3 PhysicsBody::CenterOfMass() const {
    // A queued Rebuild may still change the centre, so pending work is done before reading it. The
    // other mass getters do the same.
    world->Flush();
    return comPosition;
}

Vector3 PhysicsBody::InertiaTensor() const {
    world->Flush();
    return inertia;
}

Quaternion PhysicsBody::InertiaTensorRotation() const {
    world->Flush();
    return comRotation;
}

Vector3 PhysicsBody::WorldCenterOfMass() const {
    world->Flush();
    return FromBullet(rigid->getCenterOfMassPosition());
}

void PhysicsBody::SetDrag(float value) {
    drag = std::max(0.0f, value);
    // Bullet's damping depends on the step length, unknown here, so it is only marked stale for
    // PreStep to compute.
    dampingStep = -1.0f;
}

void PhysicsBody::SetAngularDrag(float value) {
    angularDrag = std::max(0.0f, value);
    dampingStep = -1.0f;
}

void PhysicsBody::SetUseGravity(bool value) {
    if (useGravity == value) return;
    useGravity = value;
    // A dirty body picks the setting up in Rebuild, which applies them all.
    if (!dirty) ApplyMassProperties();
}

// A lower limit takes hold at the next clamp, not here: in SetAngularVelocity or around the next
// step.
void PhysicsBody::SetMaxAngularVelocity(float radiansPerSecond) { maxAngularVelocity = std::max(0.0f, radiansPerSecond); }

void PhysicsBody::SetDetectionMode(CollisionDetectionMode mode) {
    detectionMode = mode;
    if (!dirty) ApplyMotionSettings();
}

void PhysicsBody::SetConstraints(BodyConstraints value) {
    constraints = value;
    if (!dirty) ApplyMotionSettings();
}

PhysicsPose PhysicsBody::InterpolatedPose(float alpha) const {
    // Alpha 0 is the pose PreStep kept, 1 the current one. With x going from 2 to 4, alpha 0.25
    // gives 2.5.
    return {Vector3::Lerp(previousPose.position, Position(), alpha),
            Quaternion::Slerp(previousPose.rotation, Rotation(), alpha)};
}

void PhysicsBody::SetContactSoftness(float stiffness, float damping) {
    // Written as !(x > 0) so that NaN is refused along with zero and negative values.
    if (!(stiffness > 0.0f) || !(damping > 0.0f) || !std::isfinite(stiffness) || !std::isfinite(damping)) {
        Log::Error("Physics: contact softness needs a positive stiffness and damping; left as it was");
        return;
    }
    rigid->setContactStiffnessAndDamping(stiffness, damping);
}

void PhysicsBody::ClearContactSoftness() {
    rigid->setCollisionFlags(rigid->getCollisionFlags() & ~btCollisionObject::CF_HAS_CONTACT_STIFFNESS_DAMPING);
}

bool PhysicsBody::HasContactSoftness() const {
    return (rigid->getCollisionFlags() & btCollisionObject::CF_HAS_CONTACT_STIFFNESS_DAMPING) != 0;
}

Vector3 PhysicsBody::Velocity() const { return FromBullet(rigid->getLinearVelocity()); }

void PhysicsBody::SetVelocity(Vector3 value) {
    rigid->setLinearVelocity(ToBullet(value));
    if (type == BodyType::Dynamic) rigid->activate(true);
}

Vector3 PhysicsBody::AngularVelocity() const { return FromBullet(rigid->getAngularVelocity()); }

void PhysicsBody::SetAngularVelocity(Vector3 radiansPerSecond) {
    rigid->setAngularVelocity(ToBullet(radiansPerSecond));
    ClampAngularVelocity();
    if (type == BodyType::Dynamic) rigid->activate(true);
}

Vector3 PhysicsBody::PointVelocity(Vector3 worldPoint) const {
    // Bullet wants the offset from the centre in world axes and returns v + w x r. Spinning at 2
    // about Y, a point at (1, 0, 0) from the centre of a body that stands still moves at (0, 0,
    // -2).
    return FromBullet(rigid->getVelocityInLocalPoint(ToBullet(worldPoint) - rigid->getCenterOfMassPosition()));
}

bool PhysicsBody::IsSleeping() const { return rigid->getActivationState() == ISLAND_SLEEPING; }

void PhysicsBody::Sleep() {
    // Static bodies are left alone here and in WakeUp; Rebuild already put them to sleep.
    if (type == BodyType::Static) return;
    rigid->setLinearVelocity(btVector3(0, 0, 0));
    rigid->setAngularVelocity(btVector3(0, 0, 0));
    rigid->forceActivationState(ISLAND_SLEEPING);
    SyncTriggers();
}

void PhysicsBody::WakeUp() {
    if (type == BodyType::Static) return;
    rigid->activate(true);
    SyncTriggers();
}

Vector3 PhysicsBody::Position() const { return FromBullet(UserTransform().getOrigin()); }

Quaternion PhysicsBody::Rotation() const { return FromBullet(UserTransform().getRotation()); }

void PhysicsBody::SetPosition(Vector3 value) { SetPose(value, Rotation()); }

void PhysicsBody::SetRotation(Quaternion value) { SetPose(Position(), value); }

// A teleport. Waiting move targets and the history are dropped, so neither the next step nor
// interpolation leads back to the old pose; the velocity is kept.
void PhysicsBody::SetPose(Vector3 position, Quaternion rotation) {
    SetUserTransform(ToBullet(position, rotation));
    targetPosition.reset();
    targetRotation.reset();
    ClearHistory();
    if (type != BodyType::Static) rigid->activate(true);
    // Bounds are refreshed at once so that a query before the next step finds the body in its new
    // place.
    if (inWorld) world->dynamics->updateSingleAabb(rigid.get());
    SyncTriggers();
}

// Held until the next PreStep; a second call before then replaces the first.
void PhysicsBody::MovePosition(Vector3 value) { targetPosition = value; }

void PhysicsBody::MoveRotation(Quaternion value) { targetRotation = value.Normalized(); }

// Sums the value in the slot for its mode, so several calls before a step add up. Bullet sees none
// of it until PreStep, when the step length is known.
void PhysicsBody::Accumulate(Vector3 value, ForceMode mode, Vector3& asForce, Vector3& asAcceleration,
                             Vector3& asImpulse, Vector3& asVelocityChange) {
    switch (mode) {
    case ForceMode::Force: asForce += value; break;
    case ForceMode::Acceleration: asAcceleration += value; break;
    case ForceMode::Impulse: asImpulse += value; break;
    case ForceMode::VelocityChange: asVelocityChange += value; break;
    }
    hasPendingForces = true;
    if (type == BodyType::Dynamic) rigid->activate();
}

void PhysicsBody::AddForce(Vector3 value, ForceMode mode) {
    Accumulate(value, mode, force, acceleration, impulse, velocityChange);
}

void PhysicsBody::AddForceAtPosition(Vector3 value, Vector3 worldPoint, ForceMode mode) {
    AddForce(value, mode);
    Vector3 arm = worldPoint - WorldCenterOfMass();
    // The turning part of a mass-free mode still scales with the body's mass.
    bool massFree = mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange;
    // With mass 2, an acceleration of (0, 3, 0) at arm (1, 0, 0) turns like the force (0, 6, 0): a
    // torque of (0, 0, 6).
    Vector3 turn = Vector3::Cross(arm, massFree ? value * mass : value);
    if (mode == ForceMode::Force || mode == ForceMode::Acceleration) torque += turn;
    else angularImpulse += turn;
}

void PhysicsBody::AddTorque(Vector3 value, ForceMode mode) {
    Accumulate(value, mode, torque, angularAcceleration, angularImpulse, angularVelocityChange);
}

void PhysicsBody::ApplyPendingForces(float dt) {
    // Bullet takes forces and impulses only, so the mass-free kinds are multiplied by the mass it
    // will divide by.
    rigid->applyCentralForce(ToBullet(force + acceleration * mass));
    rigid->applyTorque(ToBullet(torque));
    rigid->applyCentralImpulse(ToBullet(impulse + velocityChange * mass));
    rigid->applyTorqueImpulse(ToBullet(angularImpulse));
    // Mass-free spin goes straight into the velocity, past the inertia. Bullet's own calls apply
    // the angular factor; here it has to be done by hand, or frozen axes would turn.
    btVector3 spin = ToBullet(angularAcceleration * dt + angularVelocityChange) * rigid->getAngularFactor();
    rigid->setAngularVelocity(rigid->getAngularVelocity() + spin);
}

void PhysicsBody::ClampAngularVelocity() {
    btVector3 w = rigid->getAngularVelocity();
    float len = w.length();
    // Scales the whole vector, so the axis of spin stays: a speed of 10 with limit 7 is multiplied
    // by 0.7.
    if (len > maxAngularVelocity && len > 0.0f) rigid->setAngularVelocity(w * (maxAngularVelocity / len));
}

// Triggers are not part of the body's shape, so Bullet does not carry them along; their own
// objects are brought up to date here after the body moves, sleeps or wakes.
void PhysicsBody::SyncTriggers() {
    for (PhysicsCollider* c : colliders)
        if (c->trigger) c->SyncObject();
}

void PhysicsBody::ClearHistory() {
    btTransform t = UserTransform();
    previousPose = {FromBullet(t.getOrigin()), FromBullet(t.getRotation())};
}

void PhysicsBody::PreStep(float dt) {
    if (resting) {
        if (!IsSleeping() || hasPendingForces || targetPosition || targetRotation) {
            resting = false;
        } else {
            // Still and unchanged since it fell asleep: nothing to do.
            return;
        }
    }
    // The pose is kept before any target moves the body, so interpolation runs from the old place
    // to the new one.
    ClearHistory();
    preStepVelocity = Velocity();
    if (targetPosition || targetRotation) {
        // Starting from the current pose lets a lone position target keep the rotation, and the
        // other way round.
        btTransform user = UserTransform();
        if (targetPosition) user.setOrigin(ToBullet(*targetPosition));
        if (targetRotation) user.setRotation(ToBullet(*targetRotation));
        targetPosition.reset();
        targetRotation.reset();
        if (type == BodyType::Kinematic) {
            // Only the pose moves: Bullet derives the velocity from the
            // previous pose it still holds, and pushes what is in the way.
            rigid->setWorldTransform(user * CenterOfMassFrame());
        } else {
            SetUserTransform(user);
        }
        if (type != BodyType::Static) rigid->activate(true);
        world->dynamics->updateSingleAabb(rigid.get());
    }
    if (type == BodyType::Dynamic) {
        // The power function behind the damping runs only when the step length or a drag has
        // changed.
        if (dampingStep != dt) {
            rigid->setDamping(BulletDamping(drag, dt), BulletDamping(angularDrag, dt));
            dampingStep = dt;
        }
        if (hasPendingForces) ApplyPendingForces(dt);
        // After the forces, so that what they added to the spin is limited before the step too.
        ClampAngularVelocity();
    }
    // Bodies that are not dynamic drop their stored forces here as well, so these do not act later
    // if the type changes.
    if (hasPendingForces) {
        force = torque = impulse = angularImpulse = Vector3{};
        acceleration = angularAcceleration = velocityChange = angularVelocityChange = Vector3{};
        hasPendingForces = false;
    }
    SyncTriggers();
}

void PhysicsBody::PostStep() {
    if (resting) {
        if (IsSleeping()) return;
        resting = false; // woken in the step by what touched it
    }
    // Contacts and joints may have added spin during the step, so the limit is applied again.
    if (type == BodyType::Dynamic) ClampAngularVelocity();
    SyncTriggers();
    if (IsSleeping()) {
        // Asleep it does not move: its history is its pose and it stands still.
        ClearHistory();
        preStepVelocity = Vector3{};
        // From here on PreStep and PostStep return early until the body wakes; PreStep also
        // resumes for a stored force or target.
        resting = true;
    }
}

} // namespace engine
