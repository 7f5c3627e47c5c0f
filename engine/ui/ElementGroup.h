#pragma once

#include "engine/object/Component.h"

namespace engine {

class GameObject;

// Settings shared by an element and everything below it: an alpha that
// multiplies their drawn alpha, whether the selectables below may be used,
// and whether pointers stop at the graphics below (when not, they pass
// through to what lies underneath). Groups nest: alphas multiply and the
// switches must all be on, up to a group that ignores its parents.
class ElementGroup : public Component {
public:
    float Alpha() const { return alpha; }
    void SetAlpha(float value) { alpha = value; }
    bool Interactable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }
    bool BlocksRaycasts() const { return blocksRaycasts; }
    void SetBlocksRaycasts(bool value) { blocksRaycasts = value; }
    bool IgnoreParentGroups() const { return ignoreParentGroups; }
    void SetIgnoreParentGroups(bool value) { ignoreParentGroups = value; }

    // What the enabled groups on the object and its parents add up to.
    struct Effect {
        float alpha = 1.0f;
        bool interactable = true;
        bool blocksRaycasts = true;
    };
    static Effect EffectAt(const GameObject& object);
    // Folds the group into the effect of its parents (starting afresh when it
    // ignores them).
    void Apply(Effect& effect) const;

    template <class V>
    void Fields(V& v) {
        v.Field("alpha", alpha);
        v.Field("interactable", interactable);
        v.Field("blocksRaycasts", blocksRaycasts);
        v.Field("ignoreParentGroups", ignoreParentGroups);
    }

private:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;
};

} // namespace engine
