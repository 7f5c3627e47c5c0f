#pragma once

#include "engine/text/TextFormat.h"

#include <string>
#include <type_traits>

namespace game {

// A key as text for log lines and error messages.
template <class T>
std::string KeyText(const T& key) {
    if constexpr (std::is_convertible_v<const T&, std::string>)
        return std::string(key);
    else if constexpr (std::is_enum_v<T>)
        return std::to_string(static_cast<std::underlying_type_t<T>>(key));
    else if constexpr (std::is_arithmetic_v<T>)
        return engine::TextFormat::Format("{0}", key);
    else
        return "(key)";
}

} // namespace game
