#pragma once

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/render/DecalProjector.h"

#include <cstdint>

namespace game {

// Where a dirt decal sits on the car; a label for the content.
enum class EDecalType : int32_t {
    Hood = 0,
    Trunk = 1,
    BottomL = 2,
    BottomR = 3,
    WingFL = 4,
    WingFR = 5,
    WingRL = 6,
    WingRR = 7,
    DoorFL = 8,
    DoorFR = 9,
    DoorRL = 10,
    DoorRR = 11,
    BumperFront = 12,
    BumperBack = 13,
};

// One dirt decal of a car: its projector's fade factor shows how dirty this
// part of the car is, its material carries the dirt colour.
class DecalView : public engine::Component {
public:
    engine::Ref<engine::DecalProjector> projectionRenderer;
    EDecalType type = EDecalType::Hood;
    // 0..1; values above 1 are limited when applied.
    float dirtiness = 0.0f;

    template <class V>
    void Fields(V& v) {
        v.Field("projectionRenderer", projectionRenderer);
        v.Field("type", type);
        v.Field("dirtiness", dirtiness);
    }
};

} // namespace game
