/*
 * Turns the steps pushed during a read into a readable path and files each message under it, as an
 * error or a warning. Recording a message does not interrupt the read.
 */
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
            // No dot at the start: the steps 0, "pos", "x" give "[0].pos.x".
            if (!out.empty()) out += '.';
            out.append(step.key);
        }
    }
    return out;
}

namespace {
std::string At(const std::string& where, std::string_view message) {
    // At the root the path is empty, and the message stands without a prefix.
    return where.empty() ? std::string(message) : where + ": " + std::string(message);
}
} // namespace

void ReadContext::Fail(std::string_view message) { errors.push_back(At(Path(), message)); }

void ReadContext::BadNumber(std::string_view message) {
    if (keepFieldOnBadNumber)
        warnings.push_back(At(Path(), std::string(message) + "; the field keeps its default"));
    else
        Fail(message);
}

} // namespace engine
