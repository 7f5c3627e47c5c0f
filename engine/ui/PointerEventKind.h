#pragma once

#include <cstdint>

namespace engine {

// The pointer events the event system delivers; a PointerHandler names the
// ones it takes as a mask of these bits.
enum class PointerEventKind : uint32_t {
    Down = 1u << 0,
    Up = 1u << 1,
    Click = 1u << 2,
    // On press, to whatever would take a drag (scroll views stop their inertia).
    InitializePotentialDrag = 1u << 3,
    BeginDrag = 1u << 4,
    Drag = 1u << 5,
    EndDrag = 1u << 6,
};

constexpr uint32_t operator|(PointerEventKind a, PointerEventKind b) {
    return static_cast<uint32_t>(a) | static_cast<uint32_t>(b);
}
constexpr uint32_t operator|(uint32_t a, PointerEventKind b) { return a | static_cast<uint32_t>(b); }
constexpr bool Handles(uint32_t mask, PointerEventKind kind) { return (mask & static_cast<uint32_t>(kind)) != 0; }

} // namespace engine
