#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/time/Routine.h"
#include "engine/ui/Image.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <stop_token>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace game {

// General helpers for numbers, text, lists and scene objects.
class MiscUtils {
public:
    template <class T>
    using Condition = std::function<bool(T)>;

    // Short display text: "9,999", "12.34k", "250k", "1.5M" (invariant culture).
    static std::string FormatNumber(int num);
    static std::string ShortConvert(int value) { return FormatNumber(value); }
    // Orders ids so that "name_2" comes before "name_10": ids whose last "_"
    // segments are both numbers and whose other text matches ignoring case
    // compare by those numbers; others compare as text.
    static int CompareIds(std::string_view id1, std::string_view id2);
    // Degrees: wraps once from beyond +-360, then clamps.
    static float ClampAngle(float currentAngle, float minAngle, float maxAngle);
    // Uniform between limits.x and limits.y, both included.
    static float RandomInVec(engine::Vector2 limits);
    // limits.x + (limits.y - limits.x) * t, t clamped to 0..1.
    static float LerpVec(engine::Vector2 limits, float t);
    // A random integer in [min, max) other than except, giving up after ten draws.
    static int GetRandom(int min, int max, int except);
    static float Square(float value) { return value * value; }
    // Clamps each axis's half-angle form to +-bounds degrees; w becomes 1 and
    // the result is not normalised.
    static engine::Quaternion ClampQuaternion(engine::Quaternion q, engine::Vector3 bounds);
    static void ClampLocalRotation(engine::Transform& transform, engine::Vector3 bounds);

    // A random element, avoiding prevIndex (ten draws at most); the default
    // value for an empty list.
    template <class T>
    static T GetRandom(const std::vector<T>& list, int prevIndex = -1);
    template <class List>
    static void Shuffle(engine::Random& random, List& array);
    // Elements are pointers, references or handles; "null" is their false state.
    template <class List>
    static bool ContainsNull(const List& list);
    template <class List>
    static List& RemoveNulls(List& list);
    // The same for component handles, which read as null once destroyed.
    template <class List>
    static List& RemoveNullsComp(List& list) {
        return RemoveNulls(list);
    }
    // Moves obj to the end (adding it when absent).
    template <class T>
    static std::vector<T>& SafeAdd(std::vector<T>& list, const T& obj);
    // Element lvl, the last element when lvl is past the end, the default for an empty list.
    template <class T>
    static T SafeGetFromList(const std::vector<T>& list, int lvl);
    template <class T>
    static bool IsValidIndex(const std::vector<T>& list, int index) {
        return index >= 0 && static_cast<size_t>(index) < list.size();
    }
    template <class T>
    static std::vector<T> AddToArray(const std::vector<T>& array, const T& nextItem);
    template <class T>
    static std::vector<T> CopyFromArray(const std::vector<T>& array, const std::vector<T>& from);
    template <class T>
    static std::vector<T> ExtendAndCopy(const std::vector<T>& array, int addedLength);

    // The nearest point (squared distance); the earliest wins a tie, none for no points.
    static engine::Transform* FindClosestPoint(const std::vector<engine::Transform*>& points, engine::Vector3 center);
    // The nearest transform or component (at its transform); the latest wins a tie.
    template <class List>
    static auto FindClosestTo(const List& collection, engine::Vector3 center);
    // Whether parent is a proper ancestor of obj.
    static bool IsChildOf(const engine::Transform* obj, const engine::Transform* parent);
    // The first descendant (depth first, a child before its children) that satisfies condition.
    static engine::GameObject* FindInChildren(const engine::Transform& parent,
                                              const Condition<engine::GameObject*>& condition);
    // The parent's own T components, then those of every descendant, depth first.
    template <class T>
    static std::vector<T*> GetFromAllChildren(const engine::Transform& parent, const Condition<T*>& condition = {});
    template <class T>
    static std::vector<T*>& GetFromAllChildrenInPlace(std::vector<T*>& list, const engine::Transform& parent,
                                                      const Condition<T*>& condition = {});
    // The T components of the descendants only, depth first.
    template <class T>
    static void GetFromChildrenAndAdd(std::vector<T*>& list, const engine::Transform& parent,
                                      const Condition<T*>& condition = {});
    // Renames each direct child "<name>_<index>" and returns them.
    static std::vector<engine::Transform*> GetAllChildrenAndRename(engine::Transform& parent, std::string_view name);
    // "Null" for a missing or destroyed object, else its name.
    template <class T>
    static std::string GetName(const engine::Ref<T>& obj);
    template <class T>
    static T* GetOrAdd(engine::GameObject& root);
    // The AT component, or a new AB component when there is none.
    template <class AT, class AB>
    static AT* GetOrAdd(engine::GameObject& root);
    template <class T>
    static bool TryGetComponentInParent(const engine::GameObject& root, T*& obj);
    template <class T>
    static bool TryGetComponentInParent(const engine::Component& root, T*& obj) {
        return TryGetComponentInParent(root.GetGameObject(), obj);
    }
    static engine::GameObject* Spawn(const engine::GameObject& original, engine::Transform* parent);
    template <class T>
    static T* Spawn(const T& original, engine::Transform* parent) {
        return engine::Object::Instantiate(original, parent);
    }
    static void Destroy(engine::GameObject* obj) { engine::Object::Destroy(obj); }

    // Sets the colour's alpha, keeping red, green and blue; returns the image.
    static engine::Image* SetAlpha(engine::Image* image, float alpha);
    static void CopyToClipboard(std::string_view text);
    static std::string PasteFromClipboard();
    // The content folder (with every "StreamingAssets" taken out of the path).
    static std::string GetPathToAssets();

    // Routines that end once this much game time has passed, or at once when
    // the token is cancelled; they make no progress while the time scale is 0.
    static engine::Routine WaitGameTime(float timeSec, std::stop_token token = {});
    static engine::Routine WaitGameTime(int timeMs, std::stop_token token = {});

private:
    template <class T>
    static void CollectDepthFirst(std::vector<T*>& list, const engine::Transform& parent,
                                  const Condition<T*>& condition);
    template <class T>
    static void AddComponentsOf(std::vector<T*>& list, const engine::GameObject& object,
                                const Condition<T*>& condition);
};

template <class T>
T MiscUtils::GetRandom(const std::vector<T>& list, int prevIndex) {
    if (list.empty()) return T{};
    const int count = static_cast<int>(list.size());
    engine::Random& random = engine::Random::Shared();
    if (prevIndex == -1 || count == 1) return list[static_cast<size_t>(random.Range(0, count))];
    for (int draw = 0; draw < 10; ++draw) {
        int index = random.Range(0, count);
        if (index != prevIndex) return list[static_cast<size_t>(index)];
    }
    return list[static_cast<size_t>(prevIndex)];
}

template <class List>
void MiscUtils::Shuffle(engine::Random& random, List& array) {
    using std::swap;
    for (int n = static_cast<int>(array.size()); n >= 2; --n) {
        int k = random.Next(n);
        swap(array[static_cast<size_t>(n - 1)], array[static_cast<size_t>(k)]);
    }
}

template <class List>
bool MiscUtils::ContainsNull(const List& list) {
    return std::any_of(list.begin(), list.end(), [](const auto& element) { return !element; });
}

template <class List>
List& MiscUtils::RemoveNulls(List& list) {
    for (size_t i = list.size(); i-- > 0;)
        if (!list[i]) list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
    return list;
}

template <class T>
std::vector<T>& MiscUtils::SafeAdd(std::vector<T>& list, const T& obj) {
    auto it = std::find(list.begin(), list.end(), obj);
    if (it != list.end()) list.erase(it);
    list.push_back(obj);
    return list;
}

template <class T>
T MiscUtils::SafeGetFromList(const std::vector<T>& list, int lvl) {
    if (list.empty()) return T{};
    if (lvl < 0) lvl = 0;
    if (static_cast<size_t>(lvl) >= list.size()) return list.back();
    return list[static_cast<size_t>(lvl)];
}

template <class T>
std::vector<T> MiscUtils::AddToArray(const std::vector<T>& array, const T& nextItem) {
    std::vector<T> result;
    result.reserve(array.size() + 1);
    result.insert(result.end(), array.begin(), array.end());
    result.push_back(nextItem);
    return result;
}

template <class T>
std::vector<T> MiscUtils::CopyFromArray(const std::vector<T>& array, const std::vector<T>& from) {
    std::vector<T> result;
    result.reserve(array.size() + from.size());
    result.insert(result.end(), array.begin(), array.end());
    result.insert(result.end(), from.begin(), from.end());
    return result;
}

template <class T>
std::vector<T> MiscUtils::ExtendAndCopy(const std::vector<T>& array, int addedLength) {
    std::vector<T> result(array);
    result.resize(array.size() + static_cast<size_t>(std::max(addedLength, 0)));
    return result;
}

template <class List>
auto MiscUtils::FindClosestTo(const List& collection, engine::Vector3 center) {
    using Element = std::remove_cvref_t<decltype(&**collection.begin())>;
    Element closest = nullptr;
    float best = 0.0f;
    for (const auto& element : collection) {
        if (!element) continue;
        engine::Vector3 position;
        if constexpr (std::is_same_v<std::remove_cv_t<std::remove_pointer_t<Element>>, engine::Transform>)
            position = element->Position();
        else
            position = element->GetTransform().Position();
        const float distance = (position - center).SqrMagnitude();
        if (!closest || distance <= best) {
            closest = &*element;
            best = distance;
        }
    }
    return closest;
}

template <class T>
void MiscUtils::AddComponentsOf(std::vector<T*>& list, const engine::GameObject& object,
                                const Condition<T*>& condition) {
    for (T* component : object.GetComponents<T>())
        if (!condition || condition(component)) list.push_back(component);
}

template <class T>
void MiscUtils::CollectDepthFirst(std::vector<T*>& list, const engine::Transform& parent,
                                  const Condition<T*>& condition) {
    for (const engine::Transform* child : parent.Children()) {
        AddComponentsOf(list, child->GetGameObject(), condition);
        CollectDepthFirst(list, *child, condition);
    }
}

template <class T>
std::vector<T*> MiscUtils::GetFromAllChildren(const engine::Transform& parent, const Condition<T*>& condition) {
    std::vector<T*> list;
    return GetFromAllChildrenInPlace(list, parent, condition);
}

template <class T>
std::vector<T*>& MiscUtils::GetFromAllChildrenInPlace(std::vector<T*>& list, const engine::Transform& parent,
                                                      const Condition<T*>& condition) {
    AddComponentsOf(list, parent.GetGameObject(), condition);
    CollectDepthFirst(list, parent, condition);
    return list;
}

template <class T>
void MiscUtils::GetFromChildrenAndAdd(std::vector<T*>& list, const engine::Transform& parent,
                                      const Condition<T*>& condition) {
    CollectDepthFirst(list, parent, condition);
}

template <class T>
std::string MiscUtils::GetName(const engine::Ref<T>& obj) {
    if (!obj) return "Null";
    return obj->GetName();
}

template <class T>
T* MiscUtils::GetOrAdd(engine::GameObject& root) {
    return GetOrAdd<T, T>(root);
}

template <class AT, class AB>
AT* MiscUtils::GetOrAdd(engine::GameObject& root) {
    if (AT* existing = root.GetComponent<AT>()) return existing;
    return root.AddComponent<AB>();
}

template <class T>
bool MiscUtils::TryGetComponentInParent(const engine::GameObject& root, T*& obj) {
    obj = root.GetComponentInParent<T>(true);
    return obj != nullptr;
}

} // namespace game
