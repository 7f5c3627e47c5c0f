/*
 * Records the error that ends the process, using file-level state because neither kind of handler
 * receives a context argument. Install copies the path and saves the previous handlers;
 * OnTerminate or OnFatalSignal then appends a line and hands control to what it replaced.
 * Uninstall restores the saved handlers.
 */
#include "engine/services/FatalErrorHandlers.h"

#include "engine/log/Log.h"
#include "engine/text/DateTime.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <string>

#include <fcntl.h>
#include <unistd.h>

namespace engine {

namespace {

constexpr size_t MaxPath = 4096;
char g_path[MaxPath];
const void* g_owner = nullptr;
// Set by whichever handler writes first and not cleared again, so the SIGABRT from the abort in
// OnTerminate adds no line.
volatile std::sig_atomic_t g_reported = 0;
std::terminate_handler g_previousTerminate = nullptr;

struct CaughtSignal {
    int number;
    const char* line;
    size_t length;
    struct sigaction previous;
};

// The length is worked out at compile time without the closing null: the SIGABRT text is 30
// characters in an array of 31.
#define OFFROAD_LINE(text) text, sizeof(text) - 1
CaughtSignal g_signals[] = {
    {SIGSEGV, OFFROAD_LINE("fatal: signal SIGSEGV (invalid memory access)\n"), {}},
    {SIGABRT, OFFROAD_LINE("fatal: signal SIGABRT (abort)\n"), {}},
};
#undef OFFROAD_LINE

// Async-signal-safe: plain system calls on the prepared path.
void WriteRaw(const char* text, size_t length) {
    int fd = ::open(g_path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) return;
    while (length > 0) {
        ssize_t written = ::write(fd, text, length);
        // An interrupted write is tried again, a partial one goes on from where it stopped, and
        // another failure gives up.
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) break;
        text += written;
        length -= static_cast<size_t>(written);
    }
    ::close(fd);
}

void OnFatalSignal(int number) {
    int savedErrno = errno;
    for (CaughtSignal& caught : g_signals) {
        if (caught.number != number) continue;
        if (!g_reported) {
            g_reported = 1;
            WriteRaw(caught.line, caught.length);
        }
        ::sigaction(number, &caught.previous, nullptr);
        // The signal stays blocked while its handler runs, so the one raised next arrives on
        // return and meets the restored handler.
        errno = savedErrno;
        ::raise(number);
        return;
    }
    errno = savedErrno;
}

void OnTerminate() {
    std::string what = "terminate called without an active exception";
    if (std::exception_ptr current = std::current_exception()) {
        // Rethrowing is how the type and message of the held exception are reached.
        try {
            std::rethrow_exception(current);
        } catch (const std::exception& e) {
            what = std::string("uncaught exception: ") + e.what();
        } catch (...) {
            what = "uncaught exception of an unknown type";
        }
    }
    if (!g_reported) {
        g_reported = 1;
        std::string line = DateTime::UtcTimestamp() + " fatal: " + what + "\n";
        WriteRaw(line.data(), line.size());
    }
    if (g_previousTerminate) g_previousTerminate();
    std::abort();
}

} // namespace

void FatalErrorHandlers::Install(const std::filesystem::path& crashLog, const void* owner) {
    const std::string& path = crashLog.native();
    // A path of 4095 characters still fits with its null; a longer one leaves an earlier
    // installation as it was.
    if (path.size() >= MaxPath) {
        Log::Error("Crash log path too long; fatal errors are not recorded: " + path);
        return;
    }
    std::memcpy(g_path, path.c_str(), path.size() + 1);
    // Saved on the first install only: a second save would make OnTerminate its own predecessor,
    // and it would call itself without end.
    if (!g_owner) {
        g_previousTerminate = std::set_terminate(&OnTerminate);
        struct sigaction action {};
        action.sa_handler = &OnFatalSignal;
        sigemptyset(&action.sa_mask);
        for (CaughtSignal& caught : g_signals) ::sigaction(caught.number, &action, &caught.previous);
    }
    g_owner = owner;
}

void FatalErrorHandlers::Uninstall(const void* owner) {
    if (!g_owner || g_owner != owner) return;
    std::set_terminate(g_previousTerminate);
    for (CaughtSignal& caught : g_signals) ::sigaction(caught.number, &caught.previous, nullptr);
    g_previousTerminate = nullptr;
    g_owner = nullptr;
}

bool FatalErrorHandlers::IsInstalled() { return g_owner != nullptr; }

} // namespace engine
