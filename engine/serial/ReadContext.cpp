#include "engine/serial/ReadContext.h"

namespace engine {

Object* ReadContext::Resolve(int64_t id) const {
    if (!ids) return nullptr;
    auto it = ids->find(id);
    return it == ids->end() ? nullptr : it->second;
}

std::string ReadContext::Path() const {
    std::string out;
    for (const Step& step : path) {
        if (step.isIndex) {
            out += '[';
            out += std::to_string(step.index);
            out += ']';
        } else {
            if (!out.empty()) out += '.';
            out.append(step.key);
        }
    }
    return out;
}

void ReadContext::Fail(std::string_view message) {
    std::string where = Path();
    if (where.empty())
        errors.emplace_back(message);
    else
        errors.push_back(where + ": " + std::string(message));
}

} // namespace engine
