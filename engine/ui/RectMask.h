#pragma once

#include "engine/object/Component.h"

namespace engine {

// Clips everything below the element to its rectangle (its screen bounds),
// for drawing and for pointers. Scroll views put one on their viewport.
class RectMask : public Component {
public:
    template <class V>
    void Fields(V& /*v*/) {}
};

} // namespace engine
