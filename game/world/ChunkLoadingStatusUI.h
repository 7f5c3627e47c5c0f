#pragma once

#include "engine/core/Event.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/ui/Label.h"
#include "game/world/ChunkStreamingSystem.h"

#include <string>

namespace game {

// A status line for any panel that shows what the world streamer is doing,
// translated into the interface language; empty while there is no status.
class ChunkLoadingStatusUI : public engine::Component {
public:
    engine::Ref<engine::Label> statusText;
    // The streamer to follow; the static instance when not set.
    engine::Ref<ChunkStreamingSystem> chunkStreamingSystem;

    void OnEnable() override;
    void OnDisable() override;

    template <class V>
    void Fields(V& v) {
        v.Field("statusText", statusText);
        v.Field("chunkStreamingSystem", chunkStreamingSystem);
    }

private:
    void ApplyText();

    std::string statusKey;
    std::string rememberedFont;
    engine::Ref<ChunkStreamingSystem> followed;
    engine::EventToken statusToken = 0;
    engine::EventToken languageToken = 0;
};

} // namespace game
