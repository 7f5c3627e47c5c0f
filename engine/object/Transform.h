#pragma once

#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {

enum class Space { World, Self };

// Position, rotation and scale of an object, local to its parent, with the
// world pose computed on demand and cached. Children are ordered.
class Transform final : public Component {
public:
    Vector3 Position() const;
    void SetPosition(Vector3 position);
    Vector3 LocalPosition() const { return localPosition; }
    void SetLocalPosition(Vector3 position);
    Quaternion Rotation() const;
    void SetRotation(Quaternion rotation);
    Quaternion LocalRotation() const { return localRotation; }
    void SetLocalRotation(Quaternion rotation);
    Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
    void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
    Vector3 LocalEulerAngles() const { return localRotation.EulerAngles(); }
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }
    Vector3 LocalScale() const { return localScale; }
    void SetLocalScale(Vector3 scale);
    // The world scale as far as a scale can describe it (exact without skew).
    Vector3 LossyScale() const;
    void SetPositionAndRotation(Vector3 position, Quaternion rotation);
    void SetLocalPositionAndRotation(Vector3 position, Quaternion rotation);

    Vector3 Forward() const { return Rotation() * Vector3::Forward(); }
    Vector3 Right() const { return Rotation() * Vector3::Right(); }
    Vector3 Up() const { return Rotation() * Vector3::Up(); }
    // Turns the object so that its +Z (+X, +Y) points along the direction.
    void SetForward(Vector3 direction);
    void SetRight(Vector3 direction);
    void SetUp(Vector3 direction);

    Transform* Parent() const { return parent; }
    // Appends the object to the new parent's children (nullptr: a root of its
    // scene). With worldPositionStays the world pose is kept, else the local
    // pose. Parenting to itself or to one of its children is refused.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    Transform& Root();
    const Transform& Root() const;
    int ChildCount() const { return static_cast<int>(children.size()); }
    // nullptr for an index out of range.
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& Children() const { return children; }
    // A direct child by name, or a path of names "a/b/c" below this transform.
    Transform* Find(std::string_view path) const;
    // True for this transform itself and for anything below the other.
    bool IsChildOf(const Transform& other) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(1 << 30); }

    Vector3 TransformPoint(Vector3 point) const;
    Vector3 InverseTransformPoint(Vector3 point) const;
    // Rotation only.
    Vector3 TransformDirection(Vector3 direction) const { return Rotation() * direction; }
    Vector3 InverseTransformDirection(Vector3 direction) const;
    // Rotation and scale, no translation.
    Vector3 TransformVector(Vector3 vector) const;
    Vector3 InverseTransformVector(Vector3 vector) const;

    void LookAt(Vector3 worldPosition, Vector3 worldUp = Vector3::Up());
    void LookAt(const Transform& target, Vector3 worldUp = Vector3::Up()) { LookAt(target.Position(), worldUp); }
    void Rotate(Vector3 eulerDegrees, Space relativeTo = Space::Self);
    void Rotate(Vector3 axis, float angleDegrees, Space relativeTo = Space::Self);
    void RotateAround(Vector3 point, Vector3 axis, float angleDegrees);
    void Translate(Vector3 translation, Space relativeTo = Space::Self);

    const Matrix4x4& LocalToWorldMatrix() const;
    const Matrix4x4& WorldToLocalMatrix() const;

    // Goes up whenever the world pose changes: its own, a parent's, or by
    // reparenting. Compare with the value seen last time.
    uint32_t ChangeCount() const { return changeCount; }
    // Goes up whenever the makeup of this object or of anything below it
    // changes: a component or child made, freed, enabled or disabled, an
    // object activated or deactivated, reparented or moved among its
    // siblings. Caches of a subtree (a canvas's elements, a renderer's
    // sibling components) compare it with the value they were built at.
    uint32_t StructureCount() const { return structureCount; }

    // Observers are told at each change of the world pose (as ChangeCount
    // counts them) and when the object's layer changes, so that a system can
    // keep a list of what moved instead of looking at everything. An observer
    // must not add or remove observers from the call, and removes itself
    // before it goes.
    class Observer {
    public:
        virtual void OnTransformChanged(Transform& transform) = 0;

    protected:
        ~Observer() = default;
    };
    void AddObserver(Observer* observer);
    void RemoveObserver(Observer* observer);

private:
    friend class ObjectStore;
    friend class GameObject;

    void MarkChanged();
    void NotifyObservers();
    void UpdateWorld() const;
    void Turn(Quaternion rotation, Space relativeTo);

    Vector3 localPosition;
    Quaternion localRotation;
    Vector3 localScale = Vector3::One();
    Transform* parent = nullptr;
    std::vector<Transform*> children;
    std::vector<Observer*> observers;

    mutable Matrix4x4 localToWorld;
    mutable Matrix4x4 worldToLocal;
    mutable Quaternion worldRotation;
    mutable bool worldDirty = true;
    mutable bool inverseDirty = true;
    uint32_t changeCount = 0;
    uint32_t structureCount = 0;
};

} // namespace engine
