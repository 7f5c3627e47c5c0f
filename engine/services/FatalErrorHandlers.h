#pragma once

#include <filesystem>

namespace engine {

// The process-wide handlers that write a last line to a crash log: the
// terminate handler (an uncaught exception, with its message) and handlers
// for SIGSEGV and SIGABRT. The signal handlers use async-signal-safe calls
// only (open, write, close, sigaction, raise) on a path copied in beforehand,
// then put back the handler that was there before and raise the signal
// again, so the process ends the way it would have. One crash is written
// once: the abort that follows an uncaught exception adds no second line.
class FatalErrorHandlers {
public:
    // Installs the handlers for the owner, writing to crashLog; a later
    // install moves the handlers to the new owner and file.
    static void Install(const std::filesystem::path& crashLog, const void* owner);
    // Puts the previous handlers back when the owner has them.
    static void Uninstall(const void* owner);
    static bool IsInstalled();
};

} // namespace engine
