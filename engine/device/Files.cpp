/*
 * Reads, replaces, extends, deletes and lists files through POSIX calls and turns each errno into
 * a message. WriteAtomic goes through a temporary file in a fixed order: write, flush, close,
 * rename, then flush the folder. The writing calls first consult the fault switches of the
 * installed device, so tests can provoke failures without a full disk.
 */
#include "engine/device/Files.h"

#include "engine/device/Device.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

namespace {

// The error code comes in as a value, so later calls that change errno cannot alter the message.
std::string Reason(const char* action, const std::filesystem::path& file, int error) {
    return std::string("cannot ") + action + " " + file.string() + ": " + std::strerror(error);
}

const DeviceFaults* Faults() {
    // TryCurrent rather than Current, which would create the fallback device and its data folder
    // just to look up a switch. Without a device no fault is active.
    Device* device = Device::TryCurrent();
    return device ? &device->Faults() : nullptr;
}

bool WritesFail() {
    const DeviceFaults* faults = Faults();
    return faults && faults->failWrites;
}

// Writes everything, retrying short writes and interruptions; errno on failure.
int WriteAll(int fd, std::string_view data) {
    while (!data.empty()) {
        ssize_t written = ::write(fd, data.data(), data.size());
        if (written < 0) {
            // A signal arrived before anything was written; the same bytes are tried again.
            if (errno == EINTR) continue;
            return errno;
        }
        // If write took 4 of 10 bytes, the next round starts at the fifth with 6 left.
        data.remove_prefix(static_cast<size_t>(written));
    }
    return 0;
}

// The rename itself is only durable once the folder's entry is on the disk.
void SyncFolder(const std::filesystem::path& file) {
    std::filesystem::path folder = file.parent_path();
    // A bare name such as "prefs.json" has no parent path and lies in the working folder.
    if (folder.empty()) folder = ".";
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // The rename has already happened by now, so a folder that cannot be opened is not reported as
    // a failed write.
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace

bool Files::Exists(const std::filesystem::path& file) {
    std::error_code ec;
    // With the error code, a path that cannot be examined counts as not there.
    return std::filesystem::is_regular_file(file, ec);
}

FileText Files::Read(const std::filesystem::path& file) {
    FileText result;
    int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        result.error = Reason("read", file, errno);
        return result;
    }
    char buffer[65536];
    while (true) {
        ssize_t count = ::read(fd, buffer, sizeof buffer);
        if (count < 0) {
            if (errno == EINTR) continue;
            result.error = Reason("read", file, errno);
            // Drops what was read so far, so that a failed read does not hand out part of a file.
            result.text.clear();
            ::close(fd);
            return result;
        }
        // A count of zero is the end of the file; an empty file therefore succeeds with empty
        // text.
        if (count == 0) break;
        result.text.append(buffer, static_cast<size_t>(count));
    }
    ::close(fd);
    result.ok = true;
    return result;
}

std::filesystem::path Files::TemporaryPathFor(const std::filesystem::path& file) {
    std::filesystem::path temporary = file;
    // Appends to the whole name, "prefs.json" to "prefs.json.tmp", where replacing the extension
    // would lose ".json".
    temporary += ".tmp";
    return temporary;
}

FileResult Files::WriteAtomic(const std::filesystem::path& file, std::string_view content) {
    std::filesystem::path temporary = TemporaryPathFor(file);
    if (WritesFail()) return FileResult::Failure(Reason("write", temporary, ENOSPC));

    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return FileResult::Failure(Reason("create", temporary, errno));
    int error = WriteAll(fd, content);
    // The content must be on the disk before the rename; otherwise a power loss could leave the
    // new name on incomplete data.
    if (error == 0 && ::fsync(fd) != 0) error = errno;
    // The descriptor is closed in every case, but an earlier error is the one that gets reported.
    if (::close(fd) != 0 && error == 0) error = errno;
    if (error != 0) {
        ::unlink(temporary.c_str());
        return FileResult::Failure(Reason("write", temporary, error));
    }

    const DeviceFaults* faults = Faults();
    if (faults && faults->crashBeforeRename) {
        // Returns without the unlink that the real failures do, because a dead process would leave
        // the temporary file behind too.
        return FileResult::Failure("cannot replace " + file.string() + ": simulated crash before the rename");
    }

    if (::rename(temporary.c_str(), file.c_str()) != 0) {
        // Saved first, since unlink may overwrite errno.
        error = errno;
        ::unlink(temporary.c_str());
        return FileResult::Failure(Reason("replace", file, error));
    }
    SyncFolder(file);
    return {};
}

FileResult Files::Append(const std::filesystem::path& file, std::string_view text) {
    if (WritesFail()) return FileResult::Failure(Reason("append to", file, ENOSPC));
    int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) return FileResult::Failure(Reason("open", file, errno));
    int error = WriteAll(fd, text);
    if (::close(fd) != 0 && error == 0) error = errno;
    if (error != 0) return FileResult::Failure(Reason("append to", file, error));
    return {};
}

FileResult Files::Delete(const std::filesystem::path& file) {
    if (::unlink(file.c_str()) != 0 && errno != ENOENT) return FileResult::Failure(Reason("delete", file, errno));
    return {};
}

std::vector<std::string> Files::List(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    std::filesystem::directory_iterator it(folder, ec);
    if (ec) return names;
    // The error-code forms throughout: a folder changing under us must not throw.
    for (; !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
        // A separate error code, so that one entry whose type cannot be read is left out without
        // ending the loop.
        std::error_code typeError;
        if (it->is_regular_file(typeError)) names.push_back(it->path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace engine
