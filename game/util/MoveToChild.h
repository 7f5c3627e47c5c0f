#pragma once

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "game/util/DelayedMethodInvoker.h"

#include <string>

namespace game {

// Moves its object under a parent at start: the authored targetParent, or,
// with findObject, the direct child of searchArea named nameFind (any case),
// looked for delay seconds of game time after start. The object keeps its
// world rotation and scale and sits at the parent's origin.
class MoveToChild : public engine::Component {
public:
    engine::Ref<engine::Transform> targetParent;
    float delay = 0.25f;
    bool findObject = false;
    engine::Ref<engine::Transform> searchArea;
    std::string nameFind = "empty";

    void Awake() override;
    void Start() override;

    template <class V>
    void Fields(V& v) {
        v.Field("targetParent", targetParent);
        v.Field("delay", delay);
        v.Field("findObject", findObject);
        v.Field("searchArea", searchArea);
        v.Field("nameFind", nameFind);
    }

private:
    void FindAndMove();
    void Move();

    // The scene's invoker, found when the component is made.
    engine::Ref<DelayedMethodInvoker> delayedMethodInvoker;
};

} // namespace game
