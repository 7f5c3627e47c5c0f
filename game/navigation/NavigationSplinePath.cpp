/*
 * Checks, reads and refills the control points of a hand-placed route.
 */
#include "game/navigation/NavigationSplinePath.h"

namespace game {

bool NavigationSplinePath::IsValid() const {
    if (controlPoints.size() < 2) return false;
    for (const auto& point : controlPoints)
        if (!point) return false;
    return true;
}

// Missing points are skipped, so the output can be shorter than controlPoints and indices may not
// match.
void NavigationSplinePath::GetControlPointPositions(std::vector<engine::Vector3>* output) const {
    if (!output) return;
    output->clear();
    for (const auto& point : controlPoints)
        if (point) output->push_back(point->Position());
}

void NavigationSplinePath::OnSettingsEdited() {
    if (!autoCollectChildren) return;
    // Replaces any hand-assigned list; without children it ends up empty and IsValid fails.
    controlPoints.clear();
    engine::Transform& transform = GetTransform();
    for (int i = 0; i < transform.ChildCount(); ++i) controlPoints.emplace_back(transform.GetChild(i));
}

} // namespace game
