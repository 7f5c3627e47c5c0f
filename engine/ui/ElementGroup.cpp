/*
 * Combines the groups on an object and its ancestors by collecting them upward and then applying
 * them from the outermost down.
 */
#include "engine/ui/ElementGroup.h"

#include "engine/object/GameObject.h"

#include <vector>

namespace engine {

void ElementGroup::Apply(Effect& effect) const {
    // Drops what the outer groups added: after an outer 0.5, an own alpha of 0.8 gives 0.8, not
    // 0.4.
    if (ignoreParentGroups) effect = Effect{};
    effect.alpha *= alpha;
    effect.interactable = effect.interactable && interactable;
    effect.blocksRaycasts = effect.blocksRaycasts && blocksRaycasts;
}

ElementGroup::Effect ElementGroup::EffectAt(const GameObject& object) {
    // Nearest group first; folded from the outermost one that counts.
    std::vector<const ElementGroup*> chain;
    for (const Transform* t = &object.GetTransform(); t; t = t->Parent()) {
        bool stop = false;
        for (const ElementGroup* group : t->GetGameObject().GetComponents<ElementGroup>()) {
            // A disabled group neither counts nor ends the walk.
            if (!group->IsEnabled()) continue;
            chain.push_back(group);
            stop = stop || group->ignoreParentGroups;
        }
        // Tested after the inner loop, so the other groups on the same object still count.
        if (stop) break;
    }
    Effect effect;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) (*it)->Apply(effect);
    return effect;
}

} // namespace engine
