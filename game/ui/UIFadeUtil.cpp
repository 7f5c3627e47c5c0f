/*
 * Switches a panel's input at the start of a fade and its active state at the outer end: before
 * showing, after hiding.
 */
#include "game/ui/UIFadeUtil.h"

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/ElementGroup.h"
#include "engine/ui/UiTweens.h"

namespace game {

void UIFadeUtil::Fade(engine::ElementGroup* group, bool show, float duration) {
    if (!group) return;
    engine::Tweens::Kill(group);
    if (show) {
        group->GetGameObject().SetActive(true);
        group->SetAlpha(0.0f);
        group->SetInteractable(true);
        group->SetBlocksRaycasts(true);
        engine::UiTweens::Fade(*group, 1.0f, duration).SetUnscaledTime();
        return;
    }
    group->SetInteractable(false);
    group->SetBlocksRaycasts(false);
    // The callback runs after this method has returned, so it holds a Ref and tests it before
    // touching the group.
    engine::Ref<engine::ElementGroup> ref(group);
    engine::UiTweens::Fade(*group, 0.0f, duration).SetUnscaledTime().OnComplete([ref] {
        if (ref) ref->GetGameObject().SetActive(false);
    });
}

} // namespace game
