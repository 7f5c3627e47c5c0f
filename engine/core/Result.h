#pragma once

#include <optional>
#include <string>
#include <utility>

namespace engine {

// The failure half of a Result: a message that names the problem.
struct Failure {
    std::string message;
};

// A value or a failure message. Operations that read files or parse input
// return one instead of throwing.
template <class T>
class [[nodiscard]] Result {
public:
    Result(T value) : value(std::move(value)) {}
    Result(Failure failure) : error(std::move(failure.message)) {}

    bool Ok() const { return value.has_value(); }
    explicit operator bool() const { return Ok(); }

    const T& Value() const& { return *value; }
    T& Value() & { return *value; }
    T&& Value() && { return std::move(*value); }
    // Empty when Ok().
    const std::string& Error() const { return error; }

private:
    std::optional<T> value;
    std::string error;
};

template <>
class [[nodiscard]] Result<void> {
public:
    Result() = default;
    Result(Failure failure) : failed(true), error(std::move(failure.message)) {}

    bool Ok() const { return !failed; }
    explicit operator bool() const { return Ok(); }
    const std::string& Error() const { return error; }

private:
    bool failed = false;
    std::string error;
};

using Status = Result<void>;

} // namespace engine
