/*
 * Start hooks the click relay to the button that Awake found and OnDestroy unhooks it, while
 * presses and releases arrive through the pointer handler for the two kinds reported here.
 */
#include "game/player/RemappingEventTrigger.h"

#include "engine/object/GameObject.h"

namespace game {

void RemappingEventTrigger::Awake() { button = GetComponent<engine::Button>(); }

void RemappingEventTrigger::Start() {
    if (button) clickToken = button->OnClick().Subscribe([this] { OnClickRelay(); });
}

void RemappingEventTrigger::OnDestroy() {
    if (button && clickToken) button->OnClick().Unsubscribe(clickToken);
    clickToken = 0;
}

uint32_t RemappingEventTrigger::HandledPointerEvents() const {
    return static_cast<uint32_t>(engine::PointerEventKind::Down) | static_cast<uint32_t>(engine::PointerEventKind::Up);
}

} // namespace game
