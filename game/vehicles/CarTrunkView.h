#pragma once

#include "engine/core/Event.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"

#include <vector>

namespace engine {
class Collider;
struct Collision;
} // namespace engine

namespace game {

class PickableObject;

// A car's cargo bed in the scene: the slot points and the colliders that
// notice a pickable object landing on the bed.
class CarTrunkView : public engine::Component {
public:
    // The slots in their authored order; each transform once.
    std::vector<engine::Ref<engine::Transform>> cargoPositions;
    engine::Event<PickableObject*> OnItemDetected;

    template <class V>
    void Fields(V& v) {
        v.Field("cargoPositions", cargoPositions);
    }

    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnTriggerEnter(engine::Collider& other) override;

    // Authoring: the slots become the bed object's direct children in order.
    void GetCargoPositions();

private:
    void Detect(engine::GameObject* other);
};

} // namespace game
