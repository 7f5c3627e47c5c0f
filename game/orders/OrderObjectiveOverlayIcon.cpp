/*
 * Completes an icon's references on waking; those already set are kept, so authored links win over
 * the search.
 */
#include "game/orders/OrderObjectiveOverlayIcon.h"

#include "engine/object/GameObject.h"

namespace game {

void OrderObjectiveOverlayIcon::Awake() {
    engine::GameObject& self = GetGameObject();
    if (!RT) RT = self.GetComponent<engine::RectTransform>();
    if (!button) button = self.GetComponentInChildren<MyButton>(true);
    if (!text) text = self.GetComponentInChildren<engine::Label>(true);
    if (!icon) icon = self.GetComponent<engine::Image>();
    if (!canvasGroup) canvasGroup = self.GetComponent<engine::ElementGroup>();
    // The added group guarantees that canvasGroup is set before the calls below use it.
    if (!canvasGroup) canvasGroup = self.AddComponent<engine::ElementGroup>();
    // Without a button, touches pass through to whatever lies beneath.
    if (!button) {
        canvasGroup->SetInteractable(false);
        canvasGroup->SetBlocksRaycasts(false);
    }
}

} // namespace game
