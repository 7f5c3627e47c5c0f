/*
 * Finds content by relative path, looking first among entries held in memory and then through the
 * root directories. Read and Exists follow the same order, so bytes given to Add hide a file of
 * the same path until Remove.
 */
#include "engine/asset/ContentFiles.h"

#include <fstream>
#include <sstream>
#include <system_error>

#ifndef OFFROAD_CONTENT_DIR
#define OFFROAD_CONTENT_DIR "content"
#endif
#ifndef OFFROAD_GENERATED_CONTENT_DIR
#define OFFROAD_GENERATED_CONTENT_DIR "content"
#endif

namespace engine {

ContentFiles::ContentFiles(std::vector<std::filesystem::path> roots_) : roots(std::move(roots_)) {}

std::vector<std::filesystem::path> ContentFiles::DefaultRoots() {
    return {OFFROAD_CONTENT_DIR, OFFROAD_GENERATED_CONTENT_DIR};
}

std::optional<std::filesystem::path> ContentFiles::Locate(std::string_view path) const {
    // Roots are tried in order and the first match wins, so an earlier root overrides a later one.
    for (const auto& root : roots) {
        std::filesystem::path candidate = root / std::filesystem::path(path);
        std::error_code ec;
        // With an error code, a failed check counts as not found instead of throwing.
        if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
    }
    return std::nullopt;
}

std::optional<std::string> ContentFiles::Read(std::string_view path) const {
    if (auto it = memory.find(path); it != memory.end()) return it->second;
    auto file = Locate(path);
    if (!file) return std::nullopt;
    std::ifstream in(*file, std::ios::binary);
    // A file that cannot be opened gives nullopt, an empty one an empty string.
    if (!in) return std::nullopt;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return std::move(bytes).str();
}

bool ContentFiles::Exists(std::string_view path) const {
    return memory.find(path) != memory.end() || Locate(path).has_value();
}

void ContentFiles::Add(std::string path, std::string bytes) { memory[std::move(path)] = std::move(bytes); }

void ContentFiles::Remove(std::string_view path) {
    if (auto it = memory.find(path); it != memory.end()) memory.erase(it);
}

} // namespace engine
