#pragma once

#include "engine/ui/LinearLayoutGroup.h"

namespace engine {

// Children one below the other, top to bottom (see LinearLayoutGroup).
class VerticalLayoutGroup : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(true) {}
};

} // namespace engine
