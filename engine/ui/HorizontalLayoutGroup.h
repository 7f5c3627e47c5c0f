#pragma once

#include "engine/ui/LinearLayoutGroup.h"

namespace engine {

// Children side by side, left to right (see LinearLayoutGroup).
class HorizontalLayoutGroup : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(false) {}
};

} // namespace engine
