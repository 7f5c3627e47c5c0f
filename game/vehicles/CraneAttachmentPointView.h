#pragma once

#include "engine/object/Component.h"

#include <span>
#include <vector>

namespace game {

// An attachment point that lists itself while enabled, once, in the order
// the points were enabled.
class CraneAttachmentPointView : public engine::Component {
public:
    static std::span<CraneAttachmentPointView* const> All() { return _all; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Unlist();

    static std::vector<CraneAttachmentPointView*> _all;
};

} // namespace game
