/*
 * Places a flag at its start height, then lets the first accepted trigger contact start a
 * coroutine that raises it. isFlagRaising is set before anything else and is not cleared here, so
 * later contacts are ignored.
 */
#include "game/util/EventFlag.h"

#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/time/Time.h"
#include "engine/time/Wait.h"

namespace game {

void EventFlag::SetFlagHeight(float y) {
    engine::Vector3 position = targetFlag->LocalPosition();
    position.y = y;
    targetFlag->SetLocalPosition(position);
}

void EventFlag::Start() {
    if (targetFlag) SetFlagHeight(startPosY);
}

void EventFlag::OnTriggerEnter(engine::Collider& other) {
    const int layer = other.GetTransform().Root().GetGameObject().GetLayer();
    // Each layer is one bit: layer 3 tests mask 8. The shift needs a layer from 0 to 31.
    if ((layerContact & (1u << layer)) == 0 || isFlagRaising) return;
    isFlagRaising = true;
    if (auto* own = GetComponent<engine::Collider>()) own->SetEnabled(false);
    if (auto* picture = GetComponent<engine::MeshRenderer>()) picture->SetEnabled(false);
    for (const engine::Ref<engine::GameObject>& object : objectDisable)
        if (object) object->SetActive(false);
    StartCoroutine(Raise());
}

engine::Routine EventFlag::Raise() {
    if (targetFlag) {
        const float y0 = targetFlag->LocalPosition().y;
        // The flag is checked again after each wait because it may be gone by then. A timeAnim of
        // 0 skips the loop, and with it the division.
        for (float elapsed = 0.0f; elapsed < timeAnim && targetFlag;) {
            SetFlagHeight(y0 + (endPosY - y0) * engine::Mathf::Clamp01(elapsed / timeAnim));
            elapsed += engine::Time::DeltaTime();
            co_await engine::Wait::NextFrame();
        }
        // The last looped height falls short of the end, so the exact value is set here.
        if (targetFlag) SetFlagHeight(endPosY);
    }
    if (victoryEffect) victoryEffect->SetActive(true);
}

} // namespace game
