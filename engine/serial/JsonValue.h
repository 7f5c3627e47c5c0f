#pragma once

#include <nlohmann/json_fwd.hpp>

namespace engine {

// JSON with keys kept in insertion order: records write their fields in
// declaration order.
using JsonValue = nlohmann::ordered_json;

} // namespace engine
