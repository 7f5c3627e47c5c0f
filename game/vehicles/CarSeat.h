#pragma once

#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "game/util/FloatAndFacePlayer.h"

#include <string>

namespace game {

// One seat of a car, listed in CarView.seats.
struct CarSeat {
    // The player is put down next to it on leaving the car.
    engine::Ref<engine::Transform> seat;
    // The first seat's camera point is where the in-cabin camera sits.
    engine::Ref<engine::Transform> cameraPoint;
    engine::Vector3 OGcameraPos;
    engine::Ref<FloatAndFacePlayer> setUpCameraPointer;
    std::string playerId;
    bool Occupied = false;

    template <class V>
    void Fields(V& v) {
        v.Field("seat", seat);
        v.Field("cameraPoint", cameraPoint);
        v.Field("OGcameraPos", OGcameraPos);
        v.Field("setUpCameraPointer", setUpCameraPointer);
        v.Field("playerId", playerId);
        v.Field("Occupied", Occupied);
    }
};

} // namespace game
