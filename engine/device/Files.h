#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct FileResult {
    bool ok = true;
    std::string error; // empty when ok

    explicit operator bool() const { return ok; }
    static FileResult Failure(std::string message) { return {false, std::move(message)}; }
};

struct FileText {
    bool ok = false;
    std::string text;
    std::string error; // empty when ok

    explicit operator bool() const { return ok; }
};

// Whole-file access for the data folder. Nothing here throws: every failure is
// returned with a message naming the file and the reason.
class Files {
public:
    // Whether a regular file is there.
    static bool Exists(const std::filesystem::path& file);
    static FileText Read(const std::filesystem::path& file);
    // Writes "<name>.tmp" beside the target, flushes it to the disk and renames it
    // over the target, so that the target is always either the old or the new
    // content in full. On any failure the old file stays as it was.
    static FileResult WriteAtomic(const std::filesystem::path& file, std::string_view content);
    // Adds to the end of the file, creating it when missing (JSON-lines logs).
    static FileResult Append(const std::filesystem::path& file, std::string_view text);
    // Removing a file that is not there succeeds.
    static FileResult Delete(const std::filesystem::path& file);
    // Names of the regular files in a folder, sorted; none for a missing folder.
    static std::vector<std::string> List(const std::filesystem::path& folder);

    static std::filesystem::path TemporaryPathFor(const std::filesystem::path& file);
};

} // namespace engine
