#pragma once

#include <optional>
#include <string>
#include <utility>

namespace engine {

// What a file reader hands back: the value, or a message saying why there is none.
template <class T>
class [[nodiscard]] LoadResult {
public:
    static LoadResult Success(T value) {
        LoadResult r;
        r.value = std::move(value);
        return r;
    }
    static LoadResult Failure(std::string message) {
        LoadResult r;
        r.error = std::move(message);
        return r;
    }

    bool Ok() const { return value.has_value(); }
    explicit operator bool() const { return Ok(); }
    const T& Value() const& { return *value; }
    T&& Value() && { return std::move(*value); }
    // Empty when Ok().
    const std::string& Error() const { return error; }

private:
    std::optional<T> value;
    std::string error;
};

} // namespace engine
