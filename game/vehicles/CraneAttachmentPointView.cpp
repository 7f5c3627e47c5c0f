#include "game/vehicles/CraneAttachmentPointView.h"

#include "engine/runtime/StaticReset.h"

#include <algorithm>

namespace game {

std::vector<CraneAttachmentPointView*> CraneAttachmentPointView::_all;

void CraneAttachmentPointView::OnEnable() {
    // The list belongs to the runtime's life: a new runtime starts with none.
    engine::StaticReset::Register([] { _all.clear(); });
    if (std::find(_all.begin(), _all.end(), this) == _all.end()) _all.push_back(this);
}

void CraneAttachmentPointView::OnDisable() { Unlist(); }

void CraneAttachmentPointView::OnDestroy() { Unlist(); }

void CraneAttachmentPointView::Unlist() { std::erase(_all, this); }

} // namespace game
