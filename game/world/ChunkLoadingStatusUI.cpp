/*
 * Shows the streamer's status key as translated text. Enabling subscribes to status and language
 * changes and draws once; both events end in ApplyText, which works from the stored key.
 */
#include "game/world/ChunkLoadingStatusUI.h"

#include "game/services/LanguageFont.h"
#include "game/services/RLM.h"

namespace game {

void ChunkLoadingStatusUI::OnEnable() {
    followed = chunkStreamingSystem ? chunkStreamingSystem.Get() : ChunkStreamingSystem::Instance;
    if (followed) {
        statusToken = followed->OnLoadingStatusChanged.Subscribe([this](const std::string& key) {
            statusKey = key;
            ApplyText();
        });
        // The event reports just later changes, so the key already in force is read here.
        statusKey = followed->CurrentLoadingStatusKey();
    }
    languageToken = RLM::OnUpdateAllTexts.Subscribe([this](int32_t) { ApplyText(); });
    ApplyText();
}

void ChunkLoadingStatusUI::OnDisable() {
    // Uses the streamer remembered at enable time, even if the chunkStreamingSystem field has
    // changed since.
    if (followed) followed->OnLoadingStatusChanged.Unsubscribe(statusToken);
    followed.Reset();
    RLM::OnUpdateAllTexts.Unsubscribe(languageToken);
}

void ChunkLoadingStatusUI::ApplyText() {
    if (!statusText) return;
    if (statusKey.empty()) {
        statusText->SetText({});
        return;
    }
    statusText->SetText(RLM::Translate(statusKey));
    LanguageFont::Apply(*statusText, rememberedFont);
}

} // namespace game
