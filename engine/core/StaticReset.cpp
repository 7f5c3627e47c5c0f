#include "engine/core/StaticReset.h"

#include <algorithm>
#include <vector>

namespace engine {

namespace {
std::vector<StaticReset::Callback>& Callbacks() {
    static std::vector<StaticReset::Callback> callbacks;
    return callbacks;
}
} // namespace

void StaticReset::Register(Callback callback) {
    auto& callbacks = Callbacks();
    if (callback && std::find(callbacks.begin(), callbacks.end(), callback) == callbacks.end())
        callbacks.push_back(callback);
}

void StaticReset::RunAll() {
    // A reset may register another; run until every one has run once.
    for (size_t i = 0; i < Callbacks().size(); ++i) Callbacks()[i]();
}

} // namespace engine
