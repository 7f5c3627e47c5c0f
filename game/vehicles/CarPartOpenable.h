#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace game {

class CarView;
class GameWorld;

// A door or hood that swings between the rotation it starts with (closed) and
// OpenedAngle (an absolute local rotation, Euler degrees). Each frame it moves
// OpenSpeed x dt of the remaining way and snaps the last degree. Opening any
// part makes the car enterable (its enter trigger object goes active); the
// trigger goes off again only when the car's last open part has closed.
class CarPartOpenable : public engine::Component {
public:
    // A swing within this many degrees of its target snaps onto it.
    static constexpr float SnapAngle = 1.0f;

    engine::Vector3 OpenedAngle;
    // Share of the remaining rotation per second.
    float OpenSpeed = 0.25f;
    // The part has finished opening.
    bool IsOpen = false;
    bool isTryOpen = false;
    bool isTryClose = false;
    engine::Quaternion closedRotation;
    engine::Quaternion openedRotation;
    GameWorld* gameWorld = nullptr;
    engine::Ref<CarView> carView;
    // Shown from outside by the tutorial; hidden when the part starts.
    engine::Ref<engine::GameObject> outsidePointer;
    // Visible while the part is open.
    engine::Ref<engine::GameObject> insidePointer;

    void Open();
    void Close();

    void Start() override;
    void Update() override;

    // Twice the arc cosine of |dot|, in degrees; 0 for nearly equal rotations.
    static float AngleBetween(engine::Quaternion a, engine::Quaternion b);

    template <class V>
    void Fields(V& v) {
        v.Field("OpenedAngle", OpenedAngle);
        v.Field("OpenSpeed", OpenSpeed);
        v.Field("IsOpen", IsOpen);
        v.Field("isTryOpen", isTryOpen);
        v.Field("isTryClose", isTryClose);
        v.Field("closedRotation", closedRotation);
        v.Field("openedRotation", openedRotation);
        v.Field("carView", carView);
        v.Field("outsidePointer", outsidePointer);
        v.Field("insidePointer", insidePointer);
    }

private:
    // Moves towards target; true once it has arrived (and snapped).
    bool SwingTowards(engine::Quaternion target, float delta);
    bool IsLookedAt() const;
    void SetTriggerActive(bool active);
};

} // namespace game
