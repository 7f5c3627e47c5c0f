// The HUD's popups: the notification card, the level-up card, the message
// popup, the confirm popup and the close animation they all share.
#include "game/hud/UIController.h"
#include "game/tutorial/TutorialScenario.h"

#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/text/TextFormat.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/ElementGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiTweens.h"
#include "game/cameras/FrostkarrCameraView.h"
#include "engine/vehicle/VehicleController.h"
#include "game/core/GameWorld.h"
#include "game/data/AudioConfig.h"
#include "game/orders/Order.h"
#include "game/services/AudioManager.h"
#include "game/services/RLM.h"
#include "game/ui/DashboardUIComponents.h"

namespace game {

namespace {

// Relies on Translate handing back the key itself when it has no entry. So a missing
// "ui_no_trunk_popup" gives the English fallback, while a translated key gives its translation. A
// translation spelled exactly like its key would also count as missing.
std::string TranslateOr(const std::string& key, const std::string& fallback) {
    const std::string text = RLM::Translate(key);
    return text == key ? fallback : text;
}

// Accepts a null label, so the popup methods can pass optional texts straight from Get().
void SetTextAlpha(engine::Label* label, float alpha) {
    if (label) label->SetAlpha(alpha);
}

engine::Tween FadeText(engine::Label* label, float duration) {
    // A missing label still takes up its time: an empty delayed call of the same length keeps the
    // later steps of the sequence at their usual moments.
    if (!label) return engine::Tweens::DelayedCall(duration, [] {});
    return engine::UiTweens::Fade(*label, 1.0f, duration);
}

// Returns null when the world, its config or the audio config is absent; callers test the result
// and then go on without the sound.
const AudioConfig* AudioOf(const GameWorld* world) {
    return world && world->gameConfig ? world->gameConfig->audioConfig.Get() : nullptr;
}

engine::Vector3 Lifted(engine::Vector2 anchored, float dy) { return {anchored.x, anchored.y + dy, 0.0f}; }

} // namespace

// Stops tweens registered on two targets, the group (fades) and the transform (scaling), because
// the open and close animations use both. Alpha and scale stay wherever the tween left them, so a
// caller that reopens a popup must set both again, as OpenNoTrunkStylePopupAnimated and
// ShowConfirmPopup do.
void UIController::KillPopupTweens(engine::GameObject* root) {
    if (!root) return;
    if (auto* group = root->GetComponent<engine::ElementGroup>()) engine::Tweens::Kill(group, false);
    engine::Tweens::Kill(&root->GetTransform(), false);
}

// ------------------------------------------------------------------ notification card

void UIController::PlayPopup(const std::string& mainLine, const std::string& subLine, const std::string& longLine,
                             const std::string& iconSprite, float autoHideDelay) {
    // The card is built from one shared set of components, so a new call replaces whatever the
    // card was showing. Without a rect there is nothing to animate and the call ends before any
    // state changes.
    PopupComponents* popup = ui ? ui->popupComponents.Get() : nullptr;
    if (!popup || !popup->rt) return;
    popup->GetGameObject().SetActive(true);
    popup->rt->GetGameObject().SetActive(true);
    if (popup->cg) popup->cg->SetAlpha(0.0f);
    if (popup->txt_Main) popup->txt_Main->SetText(mainLine);
    if (popup->txt_Subtext) popup->txt_Subtext->SetText(subLine);
    if (popup->txt_SubtextLong) popup->txt_SubtextLong->SetText(longLine);
    // An empty sprite name hides the icon instead of leaving the picture of the previous
    // notification on the card.
    if (popup->img_SubtextIcon) {
        if (!iconSprite.empty()) popup->img_SubtextIcon->SetSprite(iconSprite);
        popup->img_SubtextIcon->GetGameObject().SetActive(!iconSprite.empty());
    }
    // The texts start invisible because the sequence fades them in one after another once the card
    // has arrived.
    SetTextAlpha(popup->txt_Main.Get(), 0.0f);
    SetTextAlpha(popup->txt_Subtext.Get(), 0.0f);
    SetTextAlpha(popup->txt_SubtextLong.Get(), 0.0f);
    // The level-up card uses the same rect and the same sequence handle. An older sequence left
    // running would go on moving the card, and its last callback would hide the new one.
    popupSequence.Kill(false);

    engine::RectTransform& rect = *popup->rt;
    // The resting place comes from the anchor when there is one, so a card interrupted halfway
    // does not pass its position on to the next. With target y at 0 the card starts at 120,
    // settles at 0 and leaves towards 80.
    const engine::Vector2 target = popup->anchorPos ? popup->anchorPos->AnchoredPosition() : rect.AnchoredPosition();
    rect.SetAnchoredPosition(target + engine::Vector2(0.0f, 120.0f));
    engine::Ref<engine::RectTransform> rectRef(&rect);

    // With all parts present and a delay of 3 seconds: the slide ends at 0.45, the three texts are
    // in by 1.05, the pulse of two 0.6 second legs ends at 2.25, the wait ends at 5.25 and the
    // card is gone at 5.5.
    engine::Sequence sequence = engine::Tweens::CreateSequence();
    sequence.Append(engine::UiTweens::AnchoredPosition(rect, target, 0.45f).SetEase(engine::Ease::OutCubic));
    if (popup->cg) sequence.Join(engine::UiTweens::Fade(*popup->cg, 1.0f, 0.35f));
    sequence.Append(FadeText(popup->txt_Main.Get(), 0.15f));
    sequence.AppendInterval(0.05f);
    sequence.Append(FadeText(popup->txt_Subtext.Get(), 0.15f));
    sequence.AppendInterval(0.05f);
    sequence.Append(FadeText(popup->txt_SubtextLong.Get(), 0.2f));
    // Two yoyo loops grow the card to 1.02 and bring it back, so the pulse ends at the scale it
    // began with.
    sequence.Append(engine::TransformTweens::Scale(rect.GetTransform(), 1.02f, 0.6f)
                        .SetLoops(2, engine::LoopType::Yoyo)
                        .SetEase(engine::Ease::InOutSine));
    sequence.AppendInterval(autoHideDelay);
    if (popup->cg) sequence.Append(engine::UiTweens::Fade(*popup->cg, 0.0f, 0.25f));
    sequence.Join(engine::UiTweens::AnchoredPosition(rect, target + engine::Vector2(0.0f, 80.0f), 0.25f)
                      .SetEase(engine::Ease::InCubic));
    // The card is hidden and put back at its resting place before a queued level-up starts. That
    // order matters: PlayLevelUpPopup activates the same rect and reads its current position as
    // its own target, so hiding afterwards would remove the new card, and a skipped reset would
    // shift it.
    sequence.AppendCallback([this, rectRef, target] {
        if (rectRef) {
            rectRef->GetGameObject().SetActive(false);
            rectRef->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
            rectRef->SetAnchoredPosition(target);
        }
        // The flag is not tied to one sequence. If another notification replaces the
        // order-complete card, that notification's callback clears the flag and plays the waiting
        // level-up.
        if (_orderCompletePopupPlaying) {
            _orderCompletePopupPlaying = false;
            if (_queuedLevelUp) {
                // The level is copied out before the reset, since resetting the optional destroys
                // the value that is still needed for the call.
                const int32_t level = *_queuedLevelUp;
                _queuedLevelUp.reset();
                PlayLevelUpPopup(level);
            }
        }
    });
    // Unscaled time keeps the card moving while the time scale is 0, which ToggleUnlockZonePanel
    // sets for as long as its panel is open.
    sequence.SetUnscaledTime(true);
    popupSequence = sequence;
    (void)Lifted;
}

// Holds a level-up back while an order-complete card is up, so the two do not fight over the
// shared card. There is room for one waiting level: if 5 and then 6 arrive during the same card, 6
// overwrites 5 and is the one shown.
void UIController::ShowLevelUpPopup(int32_t newLevel) {
    if (_orderCompletePopupPlaying) {
        _queuedLevelUp = newLevel;
        return;
    }
    PlayLevelUpPopup(newLevel);
}

void UIController::PlayLevelUpPopup(int32_t newLevel) {
    const GameWorld* world = World();
    // The sound comes before the component check, so it plays even when there is no card to show.
    if (const AudioConfig* audio = AudioOf(world)) PlaySfx(audio->sfxLevelUp);
    PopupComponents* popup = ui ? ui->popupComponents.Get() : nullptr;
    if (!popup || !popup->rt) return;
    popup->GetGameObject().SetActive(true);
    popup->rt->GetGameObject().SetActive(true);
    if (popup->cg) popup->cg->SetAlpha(0.0f);
    if (popup->txt_Main) popup->txt_Main->SetText(RLM::Translate("ui_levelup_popup"));
    if (popup->txt_Subtext)
        popup->txt_Subtext->SetText(engine::TextFormat::Format("{0} {1}", RLM::Translate("ui_level"), newLevel));
    if (popup->txt_SubtextLong) popup->txt_SubtextLong->SetText(RLM::Translate("ui_levelup_popup_description"));
    // The icon object may still be active from an earlier notification, and this card has no icon.
    if (popup->img_SubtextIcon) popup->img_SubtextIcon->GetGameObject().SetActive(false);
    SetTextAlpha(popup->txt_Main.Get(), 0.0f);
    SetTextAlpha(popup->txt_Subtext.Get(), 0.0f);
    SetTextAlpha(popup->txt_SubtextLong.Get(), 0.0f);
    popupSequence.Kill(false);

    engine::RectTransform& rect = *popup->rt;
    // Takes the rect's present position as the resting place, unlike PlayPopup, which prefers the
    // anchor. This is why both closing callbacks write the target back after the card has drifted
    // upwards.
    const engine::Vector2 target = rect.AnchoredPosition();
    rect.SetAnchoredPosition(target + engine::Vector2(0.0f, 180.0f));
    // Starts a little small so that the scale tween with OutBack can overshoot and settle at 1.
    // The z scale stays at 1 because the card is flat.
    rect.GetTransform().SetLocalScale({0.9f, 0.9f, 1.0f});
    engine::Ref<engine::RectTransform> rectRef(&rect);

    // With all parts present the slide ends at 0.5 seconds, the headline and its punch at 0.85,
    // the other texts at 1.33, the two-legged pulse at 2.93, the wait at 6.43 and the exit at
    // 6.73.
    engine::Sequence sequence = engine::Tweens::CreateSequence();
    sequence.Append(engine::UiTweens::AnchoredPosition(rect, target, 0.5f).SetEase(engine::Ease::OutCubic));
    if (popup->cg) sequence.Join(engine::UiTweens::Fade(*popup->cg, 1.0f, 0.35f));
    sequence.Join(engine::TransformTweens::Scale(rect.GetTransform(), 1.0f, 0.35f).SetEase(engine::Ease::OutBack));
    sequence.Append(FadeText(popup->txt_Main.Get(), 0.2f));
    if (popup->txt_Main)
        sequence.Join(engine::TransformTweens::PunchScale(popup->txt_Main->GetTransform(), {0.15f, 0.15f, 0.15f}, 0.35f, 1, 0.5f));
    sequence.AppendInterval(0.08f);
    sequence.Append(FadeText(popup->txt_Subtext.Get(), 0.15f));
    sequence.AppendInterval(0.05f);
    sequence.Append(FadeText(popup->txt_SubtextLong.Get(), 0.2f));
    sequence.Append(engine::TransformTweens::Scale(rect.GetTransform(), 1.03f, 0.8f)
                        .SetLoops(2, engine::LoopType::Yoyo)
                        .SetEase(engine::Ease::InOutSine));
    sequence.AppendInterval(3.5f);
    if (popup->cg) sequence.Append(engine::UiTweens::Fade(*popup->cg, 0.0f, 0.3f));
    sequence.Join(engine::UiTweens::AnchoredPosition(rect, target + engine::Vector2(0.0f, 100.0f), 0.3f)
                      .SetEase(engine::Ease::InCubic));
    sequence.AppendCallback([rectRef, target] {
        // The ref is tested because the card may be destroyed while the sequence still runs; the
        // callback then has nothing to restore.
        if (!rectRef) return;
        rectRef->GetGameObject().SetActive(false);
        rectRef->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
        rectRef->SetAnchoredPosition(target);
    });
    sequence.SetUnscaledTime(true);
    popupSequence = sequence;
}

void UIController::ShowZoneUnlockedPopup(const std::string& zoneId) {
    const GameWorld* world = World();
    if (const AudioConfig* audio = AudioOf(world)) PlaySfx(audio->sfxZoneUnlocked);
    const GameConfig* config = world ? world->gameConfig.get() : nullptr;
    const std::string icon = config && config->UnlockZoneIcon ? config->UnlockZoneIcon.Name() : std::string();
    // An empty zone id leaves the second line blank rather than translating an empty key. A
    // missing icon arrives as an empty string, which makes PlayPopup hide the icon.
    PlayPopup(RLM::Translate("ui_new_area_unlocked"), zoneId.empty() ? std::string() : RLM::Translate(zoneId),
              RLM::Translate("ui_new_area_unlocked_desc"), icon, 3.0f);
}

namespace {

// An order without a config or an icon yields an empty name, the value PlayPopup takes as "no
// icon".
std::string IconName(const Order& order) {
    return order.Config && order.Config->Icon ? order.Config->Icon.Name() : std::string();
}

} // namespace

void UIController::ShowNewOrderPopup(const std::shared_ptr<Order>& order) {
    // A null order is ignored, as its id, reward and icon are all read below.
    if (!order) return;
    PlayPopup(RLM::Translate("ui_new_quest_available"), RLM::Translate(order->OrderId),
              engine::TextFormat::Format("{0}: {1} $", RLM::Translate("ui_reward"), order->RewardAmount), IconName(*order), 3.0f);
}

void UIController::ShowOrderPickedUpPopup(const std::shared_ptr<Order>& order) {
    if (!order) return;
    // The destination line waits for the order's turn-in zone to be resolved by the orders side.
    const std::string longLine;
    PlayPopup(TranslateOr("ui_new_quest_started", "New order started"), RLM::Translate(order->OrderId), longLine,
              IconName(*order), 3.0f);
}

// Builds the reward line for the order-complete card. A reward of 500 with multiplier 1 reads
// "500"; with multiplier 3 it reads "1500 (x3)". The suffix is left out below 2.
std::string UIController::OrderCompleteSubline(int32_t reward, int32_t displayMultiplier) {
    // One factor is widened before multiplying, so the product is computed in 64 bits.
    // 2,000,000,000 times 2 gives 4,000,000,000, which does not fit in an int32_t.
    const int64_t total = static_cast<int64_t>(reward) * displayMultiplier;
    if (displayMultiplier < 2) return engine::TextFormat::Format("{0}", total);
    return engine::TextFormat::Format("{0} (x{1})", total, displayMultiplier);
}

void UIController::ShowOrderCompletePopup(const std::string& orderId, int32_t reward, const std::string& iconSprite,
                                          int32_t displayMultiplier) {
    const GameWorld* world = World();
    if (const AudioConfig* audio = AudioOf(world)) PlaySfx(audio->sfxOrderCompleted);
    // From here ShowLevelUpPopup queues instead of playing; the callback at the end of PlayPopup's
    // sequence lifts this again.
    _orderCompletePopupPlaying = true;
    PlayPopup(RLM::Translate("ui_quest") + " " + RLM::Translate(orderId) + " " + RLM::Translate("ui_completed"),
              OrderCompleteSubline(reward, displayMultiplier), "", iconSprite, 3.0f);
}

// ------------------------------------------------------------------ message popup

void UIController::ShowNoTrunkStylePopup(const std::string& message, const std::string& headerLocalizationKey) {
    CompleteCurrentOrderPopupComponents* popup = ui ? ui->completeCurrentOrderPopupComponents.Get() : nullptr;
    if (!popup) return;
    if (popup->messageText) popup->messageText->SetText(message);
    if (popup->headerText) {
        std::string header;
        if (headerLocalizationKey.empty()) {
            header = RLM::Translate("ui_attention");
        } else {
            header = RLM::Translate(headerLocalizationKey);
            // Getting the key back means it has no translation, the same test TranslateOr makes.
            if (header == headerLocalizationKey) {
                static const std::pair<const char*, const char*> builtIn[] = {
                    {"ui_tutorial_welcome_popup_header", "Welcome!"},
                    {"ui_tutorial_mud_help_popup_header", "Getting unstuck"},
                    {"ui_tutorial_cars_stay_popup_header", "No recovery system"},
                    {"ui_tutorial_return_original_car_popup_header", "Finish the rescue"}};
                for (const auto& [key, text] : builtIn)
                    if (headerLocalizationKey == key) header = text;
            }
        }
        popup->headerText->SetText(header);
    }
    if (popup->btn_CloseText) popup->btn_CloseText->SetText(RLM::Translate("ui_close"));
    OpenNoTrunkStylePopupAnimated();
}

void UIController::OpenNoTrunkStylePopupAnimated() {
    CompleteCurrentOrderPopupComponents* popup = ui ? ui->completeCurrentOrderPopupComponents.Get() : nullptr;
    if (!popup) return;
    // The object to show, hide and animate is the root when one is set, otherwise the component's
    // own object. The close and the open test choose the same way; all three must agree or they
    // would act on different objects.
    engine::GameObject* root = popup->root ? popup->root.Get() : &popup->GetGameObject();
    // A close still running would hide the popup when it ends.
    KillPopupTweens(root);
    root->SetActive(true);
    if (auto* group = root->GetComponent<engine::ElementGroup>()) {
        // Alpha starts at 0 for the fade, and input is switched on at once, so the popup already
        // takes clicks and shields what lies behind it while it fades in.
        group->SetAlpha(0.0f);
        group->SetInteractable(true);
        group->SetBlocksRaycasts(true);
        engine::UiTweens::Fade(*group, 1.0f, 0.22f).SetEase(engine::Ease::OutQuad).SetUnscaledTime(true);
    }
    // Set after the kill above, because a stopped tween can leave any scale between its start and
    // its end.
    root->GetTransform().SetLocalScale({0.9f, 0.9f, 1.0f});
    engine::TransformTweens::Scale(root->GetTransform(), 1.0f, 0.22f).SetEase(engine::Ease::OutBack).SetUnscaledTime(true);
    // The close button is greyed out under the same condition that makes CloseNoTrunkStylePopup
    // refuse, so the player does not see a live button that does nothing.
    if (popup->btn_Close) popup->btn_Close->SetInteractable(!FrostkarrCameraView::IsStartupAnimationPendingOrPlaying());
}

void UIController::CloseNoTrunkStylePopup() {
    if (FrostkarrCameraView::IsStartupAnimationPendingOrPlaying()) return;
    CompleteCurrentOrderPopupComponents* popup = ui ? ui->completeCurrentOrderPopupComponents.Get() : nullptr;
    if (!popup) return;
    // The queued tutorial popup is asked for in the completion, which runs after the root has been
    // hidden. Asked for earlier, a popup shown on this same root would be switched off again when
    // the fade ends.
    AnimateClosePopup(popup->root ? popup->root.Get() : &popup->GetGameObject(), POPUP_CLOSE_DURATION,
                      [this] { _tutorial->TryShowQueuedTutorialPopupAfterClose(); });
}

bool UIController::IsNoTrunkStylePopupOpen() const {
    const CompleteCurrentOrderPopupComponents* popup = ui ? ui->completeCurrentOrderPopupComponents.Get() : nullptr;
    if (!popup) return false;
    const engine::GameObject* root = popup->root ? popup->root.Get() : &popup->GetGameObject();
    // The root stays active until the closing animation is over, so a popup that is still fading
    // out counts as open.
    return root->ActiveSelf();
}

void UIController::ShowCompleteCurrentOrderPopup() {
    // The empty key selects the general attention header.
    ShowNoTrunkStylePopup(TranslateOr("ui_complete_current_order", "You need to finish your current order first."), "");
}

void UIController::ShowNoTrunkOrderPopup() {
    ShowNoTrunkStylePopup(TranslateOr("ui_no_trunk_popup", "You need a trunk to take this order."), "");
}

// ------------------------------------------------------------------ confirm popup

void UIController::ShowConfirmPopup(const std::string& message, std::function<void()> yesAction,
                                    std::function<void()> noAction) {
    TrialSwitchConfirmComponents* popup = ui ? ui->trialSwitchConfirmComponents.Get() : nullptr;
    if (!popup || !popup->root) {
        // Nothing may be cancelled or switched without the player's yes.
        engine::Log::Error("[UIController] The confirm popup is missing; the action was not run.");
        _confirmPopupYesAction = nullptr;
        _confirmPopupNoAction = nullptr;
        return;
    }
    // A second call before the player answers replaces both actions; the earlier pair is dropped
    // without being run.
    _confirmPopupYesAction = std::move(yesAction);
    _confirmPopupNoAction = std::move(noAction);
    if (popup->txt_Message) popup->txt_Message->SetText(message);
    KillPopupTweens(popup->root.Get());
    popup->root->SetActive(true);
    // The popup appears at once, without an opening tween. Alpha and scale are written outright
    // because a close that was just stopped may have left it half faded.
    if (auto* group = popup->root->GetComponent<engine::ElementGroup>()) group->SetAlpha(1.0f);
    popup->root->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
}

void UIController::OnConfirmPopupYesClicked() {
    // The action is moved out and both members are cleared before it runs. The action may
    // therefore open a new confirm popup without its callbacks being wiped, and a second click
    // finds nothing to run. Hiding the popup is left to the action, as OnTrialSwitchConfirm does.
    std::function<void()> yes = std::move(_confirmPopupYesAction);
    _confirmPopupYesAction = nullptr;
    _confirmPopupNoAction = nullptr;
    if (yes) yes();
}

void UIController::OnConfirmPopupNoClicked() {
    std::function<void()> no = std::move(_confirmPopupNoAction);
    _confirmPopupYesAction = nullptr;
    _confirmPopupNoAction = nullptr;
    // A caller that supplies a no action takes over the closing too, as OnTrialSwitchCancel does;
    // the popup closes itself here when no such action was given.
    if (no) {
        no();
        return;
    }
    TrialSwitchConfirmComponents* popup = ui ? ui->trialSwitchConfirmComponents.Get() : nullptr;
    if (popup && popup->root) AnimateClosePopup(popup->root.Get(), POPUP_CLOSE_DURATION, nullptr);
}

// Closes the expired-trial popup in two ways. With dismissForCar the current car's id is
// remembered and its inputs are left alone; otherwise brakes, handbrake, throttle and steering go
// to zero. Both ways then run the same closing animation.
void UIController::OnTrialExpiredClose(bool dismissForCar) {
    TrialExpiredPopupComponents* popup = ui ? ui->trialExpiredPopupComponents.Get() : nullptr;
    if (dismissForCar) {
        if (const CarView* car = CurrentCar()) _trialExpiredDismissedCarId = car->id;
    } else if (CarView* car = CurrentCar(); car && car->carController) {
        // After the advertisement: the car is let go (held again next frame while still expired).
        car->carController->input.SetBrakes(0.0f);
        car->carController->input.SetHandbrake(0.0f);
        car->carController->input.SetThrottle(0.0f);
        car->carController->input.SetSteering(0.0f);
    }
    if (!popup || !popup->root) {
        // With no popup there is no animation whose end could clear the flag, so it is cleared
        // directly.
        _trialExpiredPopupShown = false;
        return;
    }
    // Shown until the close has finished, so the input step cannot reopen it half-faded.
    AnimateClosePopup(popup->root.Get(), POPUP_CLOSE_DURATION, [this] { _trialExpiredPopupShown = false; });
}

// ------------------------------------------------------------------ close animation

void UIController::AnimateClosePopup(engine::GameObject* root, float duration, std::function<void()> completion) {
    if (!root) {
        // Callers put follow-up work in completion, so it runs even when there is nothing to
        // animate.
        if (completion) completion();
        return;
    }
    engine::Ref<engine::GameObject> rootRef(root);
    if (auto* group = root->GetComponent<engine::ElementGroup>()) {
        engine::Ref<engine::ElementGroup> groupRef(group);
        engine::UiTweens::Fade(*group, 0.0f, duration)
            .SetEase(engine::Ease::OutQuad)
            .SetUnscaledTime(true)
            .OnComplete([rootRef, groupRef, completion] {
                // Alpha returns to 1 after the object is hidden, so the reset is not seen and the
                // next opening does not start invisible. Completion comes last because it may show
                // the same root again, and it runs even if the popup was destroyed meanwhile.
                if (rootRef) rootRef->SetActive(false);
                if (groupRef) groupRef->SetAlpha(1.0f);
                if (completion) completion();
            });
        return;
    }
    engine::TransformTweens::Scale(root->GetTransform(), 0.95f, duration)
        .SetEase(engine::Ease::OutQuad)
        .SetUnscaledTime(true)
        .OnComplete([rootRef, completion] {
            if (rootRef) {
                rootRef->SetActive(false);
                // Undoes the shrink while the popup is hidden, so it is full size when it is next
                // shown.
                rootRef->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
            }
            if (completion) completion();
        });
}

} // namespace game
