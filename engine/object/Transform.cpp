/*
 * Stores a local pose for each transform and derives the world pose from it on demand. The pose
 * setters write local values and end in MarkChanged, which flags the cached world pose of the
 * whole subtree and tells observers; world getters go through UpdateWorld, which rebuilds a
 * flagged cache from the parent. World-space setters first convert into the parent's frame. Parent
 * and sibling changes go to the ObjectStore, so those calls need a transform that is in a store.
 */
#include "engine/object/Transform.h"

#include "engine/object/ObjectStore.h"

#include <algorithm>

namespace engine {

// Visits the whole subtree even when the flags are already set, because change counts and
// observers must register each change, not just the first since the last read. A transform's own
// observers run before its children are flagged, so a child's world pose may still be the old one
// during that call.
void Transform::MarkChanged() {
    worldDirty = true;
    inverseDirty = true;
    ++changeCount;
    NotifyObservers();
    for (Transform* child : children) child->MarkChanged();
}

void Transform::NotifyObservers() {
    for (Observer* o : observers) o->OnTransformChanged(*this);
}

void Transform::AddObserver(Observer* observer) {
    if (std::find(observers.begin(), observers.end(), observer) == observers.end()) observers.push_back(observer);
}

void Transform::RemoveObserver(Observer* observer) {
    observers.erase(std::remove(observers.begin(), observers.end(), observer), observers.end());
}

void Transform::UpdateWorld() const {
    if (!worldDirty) return;
    // Asking the parent for its matrix refreshes stale ancestors first, up to the nearest clean
    // one. The rotation is cached apart from the matrix, since the matrix also carries scale.
    Matrix4x4 local = Matrix4x4::TRS(localPosition, localRotation, localScale);
    if (parent) {
        localToWorld = parent->LocalToWorldMatrix() * local;
        worldRotation = (parent->Rotation() * localRotation).Normalized();
    } else {
        localToWorld = local;
        worldRotation = localRotation;
    }
    worldDirty = false;
}

const Matrix4x4& Transform::LocalToWorldMatrix() const {
    UpdateWorld();
    return localToWorld;
}

const Matrix4x4& Transform::WorldToLocalMatrix() const {
    UpdateWorld();
    // The inverse has its own flag, so it is computed only when asked for, at most once per
    // change.
    if (inverseDirty) {
        worldToLocal = localToWorld.Inverse();
        inverseDirty = false;
    }
    return worldToLocal;
}

Vector3 Transform::Position() const { return LocalToWorldMatrix().GetPosition(); }

void Transform::SetPosition(Vector3 position) {
    SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

void Transform::SetLocalPosition(Vector3 position) {
    localPosition = position;
    MarkChanged();
}

Quaternion Transform::Rotation() const {
    UpdateWorld();
    return worldRotation;
}

void Transform::SetRotation(Quaternion rotation) {
    // UpdateWorld composes parent * local, so the parent's inverse goes on the left to cancel it.
    SetLocalRotation(parent ? Quaternion::Inverse(parent->Rotation()) * rotation : rotation);
}

void Transform::SetLocalRotation(Quaternion rotation) {
    localRotation = rotation.Normalized();
    MarkChanged();
}

void Transform::SetLocalScale(Vector3 scale) {
    localScale = scale;
    MarkChanged();
}

Vector3 Transform::LossyScale() const {
    // Undo the world rotation; what is left on the diagonal is the scale.
    Matrix4x4 rs = Matrix4x4::Rotate(Quaternion::Inverse(Rotation())) * LocalToWorldMatrix();
    return {rs.m[0][0], rs.m[1][1], rs.m[2][2]};
}

// Writes both fields before a single MarkChanged, so observers are called once and never see the
// new position with the old rotation.
void Transform::SetPositionAndRotation(Vector3 position, Quaternion rotation) {
    if (parent) {
        localPosition = parent->InverseTransformPoint(position);
        localRotation = (Quaternion::Inverse(parent->Rotation()) * rotation).Normalized();
    } else {
        localPosition = position;
        localRotation = rotation.Normalized();
    }
    MarkChanged();
}

void Transform::SetLocalPositionAndRotation(Vector3 position, Quaternion rotation) {
    localPosition = position;
    localRotation = rotation.Normalized();
    MarkChanged();
}

void Transform::SetForward(Vector3 direction) { SetRotation(Quaternion::LookRotation(direction)); }
void Transform::SetRight(Vector3 direction) { SetRotation(Quaternion::FromToRotation(Vector3::Right(), direction)); }
void Transform::SetUp(Vector3 direction) { SetRotation(Quaternion::FromToRotation(Vector3::Up(), direction)); }

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    GetStore()->Reparent(*this, newParent, worldPositionStays);
}

Transform& Transform::Root() {
    Transform* t = this;
    while (t->parent) t = t->parent;
    return *t;
}

const Transform& Transform::Root() const {
    const Transform* t = this;
    while (t->parent) t = t->parent;
    return *t;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= ChildCount()) return nullptr;
    return children[static_cast<size_t>(index)];
}

// Takes one name per pass: "a/b" looks for "a" here with "b" left over, then for "b" below it with
// nothing left. The first child of that name wins without backtracking, so a second "a" that holds
// the "b" is not tried. An empty path gives nullptr.
Transform* Transform::Find(std::string_view path) const {
    const Transform* at = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view name = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        const Transform* next = nullptr;
        for (Transform* child : at->children) {
            if (child->GetGameObject().GetName() == name) {
                next = child;
                break;
            }
        }
        if (!next) return nullptr;
        at = next;
    }
    return at == this ? nullptr : const_cast<Transform*>(at);
}

bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* t = this; t; t = t->parent)
        if (t == &other) return true;
    return false;
}

int Transform::GetSiblingIndex() const {
    return GetStore()->SiblingIndex(*this);
}

void Transform::SetSiblingIndex(int index) { GetStore()->SetSiblingIndex(*this, index); }

Vector3 Transform::TransformPoint(Vector3 point) const { return LocalToWorldMatrix().MultiplyPoint3x4(point); }
Vector3 Transform::InverseTransformPoint(Vector3 point) const { return WorldToLocalMatrix().MultiplyPoint3x4(point); }
Vector3 Transform::InverseTransformDirection(Vector3 direction) const {
    return Quaternion::Inverse(Rotation()) * direction;
}
Vector3 Transform::TransformVector(Vector3 vector) const { return LocalToWorldMatrix().MultiplyVector(vector); }
Vector3 Transform::InverseTransformVector(Vector3 vector) const { return WorldToLocalMatrix().MultiplyVector(vector); }

void Transform::LookAt(Vector3 worldPosition, Vector3 worldUp) {
    Vector3 direction = worldPosition - Position();
    if (direction.SqrMagnitude() < 1e-12f) return;
    SetRotation(Quaternion::LookRotation(direction, worldUp));
}

void Transform::Rotate(Vector3 eulerDegrees, Space relativeTo) { Turn(Quaternion::Euler(eulerDegrees), relativeTo); }

void Transform::Rotate(Vector3 axis, float angleDegrees, Space relativeTo) {
    Turn(Quaternion::AngleAxis(angleDegrees, axis), relativeTo);
}

// Multiplied on the right, q turns about the object's own axes; on the left, about the world's.
void Transform::Turn(Quaternion q, Space relativeTo) {
    if (relativeTo == Space::Self)
        SetLocalRotation(localRotation * q);
    else
        SetRotation(q * Rotation());
}

void Transform::RotateAround(Vector3 point, Vector3 axis, float angleDegrees) {
    Quaternion q = Quaternion::AngleAxis(angleDegrees, axis);
    // Both arguments are computed from the old pose before it is overwritten. A position of (1, 0,
    // 0) turned 180 degrees about Y around the origin ends at (-1, 0, 0).
    SetPositionAndRotation(point + q * (Position() - point), q * Rotation());
}

void Transform::Translate(Vector3 translation, Space relativeTo) {
    // Self applies the rotation only, so scale does not stretch the distance moved.
    SetPosition(Position() + (relativeTo == Space::Self ? TransformDirection(translation) : translation));
}

} // namespace engine
