#pragma once

#include <cstdint>
#include <unordered_map>

namespace engine {

class Object;

// What a JSON write needs besides the value: the ids to write object
// references with (without them, the objects' instance ids are written).
class WriteContext {
public:
    void SetIds(const std::unordered_map<const Object*, int64_t>* map) { ids = map; }
    // The id to write for an object, or -1 when it has none here.
    int64_t IdOf(const Object* object) const;

private:
    const std::unordered_map<const Object*, int64_t>* ids = nullptr;
};

} // namespace engine
