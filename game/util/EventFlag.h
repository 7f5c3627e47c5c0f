#pragma once

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"

#include <cstdint>
#include <vector>

namespace game {

// A flag that rises once when an object of the right layers enters its
// trigger: its own collider and mesh renderer switch off, the listed objects
// hide, the flag climbs from its local height to endPosY over timeAnim
// seconds of game time, then the victory effect shows.
class EventFlag : public engine::Component {
public:
    engine::Ref<engine::Transform> targetFlag;
    // The layers whose objects (by the root of the touching collider) raise the flag.
    uint32_t layerContact = 0;
    float startPosY = 0.2f;
    float endPosY = 0.55f;
    float timeAnim = 3.0f;
    engine::Ref<engine::GameObject> victoryEffect;
    std::vector<engine::Ref<engine::GameObject>> objectDisable;
    bool isFlagRaising = false;

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;

    template <class V>
    void Fields(V& v) {
        v.Field("targetFlag", targetFlag);
        v.Field("layerContact", layerContact);
        v.Field("startPosY", startPosY);
        v.Field("endPosY", endPosY);
        v.Field("timeAnim", timeAnim);
        v.Field("victoryEffect", victoryEffect);
        v.Field("objectDisable", objectDisable);
        v.Field("isFlagRaising", isFlagRaising);
    }

private:
    void SetFlagHeight(float y);
    engine::Routine Raise();
};

} // namespace game
