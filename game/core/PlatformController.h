#pragma once

#include "game/core/BaseController.h"

namespace game {

// The smallest controller: it keeps the host's mobile-input switch and does
// no periodic work.
class PlatformController : public BaseController {
public:
    explicit PlatformController(bool startEditorMobileInput);

    bool startEditorMobileInput = false;

    void Initialize() override;
    void Execute() override {}
    void Dispose() override {}
};

} // namespace game
