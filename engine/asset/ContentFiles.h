#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The content search path: in-memory files first (tests add them), then each
// root folder in order (the source content folder, then the generated one).
// Paths are relative, with "/" between folders: "scenes/Menu.json".
class ContentFiles {
public:
    explicit ContentFiles(std::vector<std::filesystem::path> roots);

    // The roots compiled in: the source content folder, then the generated one.
    static std::vector<std::filesystem::path> DefaultRoots();

    std::optional<std::string> Read(std::string_view path) const;
    bool Exists(std::string_view path) const;
    // A real file for the path, for loaders that want one (nothing for in-memory files).
    std::optional<std::filesystem::path> Locate(std::string_view path) const;

    void Add(std::string path, std::string bytes);
    void Remove(std::string_view path);

    const std::vector<std::filesystem::path>& Roots() const { return roots; }

private:
    std::vector<std::filesystem::path> roots;
    std::map<std::string, std::string, std::less<>> memory;
};

} // namespace engine
