/*
 * Awake looks up the invoker that Start may need to queue a delayed search. Start either queues
 * FindAndMove or calls Move at once. FindAndMove stores its match in targetParent, so both paths
 * end in Move.
 */
#include "game/util/MoveToChild.h"

#include "engine/log/Log.h"
#include "engine/object/Object.h"
#include "engine/text/TextCase.h"

namespace game {

void MoveToChild::Awake() {
    delayedMethodInvoker = engine::Object::FindObjectOfType<DelayedMethodInvoker>();
    if (!delayedMethodInvoker) engine::Log::Error("DelayedMethodInvoker not found");
}

void MoveToChild::Start() {
    // With findObject set but no searchArea, the authored targetParent is used instead.
    if (findObject && searchArea) {
        if (!delayedMethodInvoker) return;
        // The callback holds a handle and tests it, so nothing runs if this component is destroyed
        // during the delay.
        engine::Ref<MoveToChild> self(this);
        delayedMethodInvoker->StartMethodDelayed(
            [self] {
                if (self) self->FindAndMove();
            },
            delay);
    } else if (targetParent) {
        Move();
    } else {
        engine::Log::Error("Target parent is not set.");
    }
}

void MoveToChild::FindAndMove() {
    if (!searchArea) return;
    for (engine::Transform* child : searchArea->Children()) {
        // The first match in child order wins.
        if (engine::TextCase::EqualsIgnoreCase(child->GetName(), nameFind)) {
            targetParent = child;
            Move();
            return;
        }
    }
    engine::Log::Warning("Object with name '" + nameFind + "' not found. Found objects:");
    for (engine::Transform* child : searchArea->Children()) engine::Log::Info("Found object: " + child->GetName());
    engine::Log::Error("Object with name '" + nameFind + "' not found in the specified search area.");
}

void MoveToChild::Move() {
    if (!targetParent) {
        engine::Log::Error("Target parent is null");
        return;
    }
    // Parent first: the zero position is then measured from the new parent, not the old one.
    GetTransform().SetParent(targetParent.Get(), true);
    GetTransform().SetLocalPosition(engine::Vector3());
}

} // namespace game
