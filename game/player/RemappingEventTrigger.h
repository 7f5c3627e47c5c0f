#pragma once

#include "engine/core/Event.h"
#include "engine/object/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/UiCall.h"

#include <vector>

namespace game {

// Relays a button's click, press and release to calls bound in the scene.
// Without a button on its object it still relays press and release.
class RemappingEventTrigger : public engine::PointerHandler {
public:
    std::vector<engine::UiCall> onClickEvent;
    std::vector<engine::UiCall> onDownEvent;
    std::vector<engine::UiCall> onUpEvent;
    engine::Ref<engine::Button> button;

    template <class V>
    void Fields(V& v) {
        v.Field("onClickEvent", onClickEvent);
        v.Field("onDownEvent", onDownEvent);
        v.Field("onUpEvent", onUpEvent);
    }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    uint32_t HandledPointerEvents() const override;
    void OnPointerDown(engine::PointerEventData&) override { Run(onDownEvent); }
    void OnPointerUp(engine::PointerEventData&) override { Run(onUpEvent); }
    void OnClickRelay() { Run(onClickEvent); }

private:
    static void Run(const std::vector<engine::UiCall>& calls) {
        for (const engine::UiCall& call : calls) call.Invoke();
    }
    engine::EventToken clickToken = 0;
};

// Marks the player's object; nothing looks it up.
class TagPlayer : public engine::Component {
public:
    template <class V>
    void Fields(V&) {}
};

} // namespace game
