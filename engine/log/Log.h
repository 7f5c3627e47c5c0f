#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogEntry {
    LogLevel level;
    std::string text;
};

// The process log. Entries go to standard error, one a line, prefixed
// "info: ", "warning: " or "error: ". While a LogCapture is alive the entries
// are also recorded there (tests assert on them). Control characters other
// than line feed and tab never reach the log raw: they are written as
// escapes (\r, \x1B, ...). Text that comes from outside (a file, the command
// line) goes through Printable, so its line breaks are escaped too.
class Log {
public:
    // How much of an outside text a log line quotes.
    static constexpr size_t InputQuoteLimit = 200;

    // Outside text made fit for one log line: line breaks, tabs and other
    // control characters escaped ("\n", "\t", "\x07"), and anything past
    // maxBytes bytes cut (at a character boundary) with "... (N bytes)" added.
    static std::string Printable(std::string_view input, size_t maxBytes = InputQuoteLimit);

    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    static void Write(LogLevel level, std::string_view text);

    static const char* Prefix(LogLevel level);

    // On by default; a capture may silence standard error to keep test output short.
    static void SetEcho(bool echo);
};

// Records every log entry written while it is alive. Captures nest: the
// innermost one records, outer ones see nothing of what the inner one took.
class LogCapture {
public:
    explicit LogCapture(bool echoToStderr = false);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogEntry> Entries() const;
    // Entries of one level whose text contains the given text.
    size_t Count(LogLevel level, std::string_view contains = {}) const;
    bool Has(LogLevel level, std::string_view contains) const { return Count(level, contains) > 0; }
    void Clear();

private:
    friend class Log;
    void Record(LogLevel level, std::string_view text);

    mutable std::mutex mutex;
    std::vector<LogEntry> entries;
    LogCapture* previous = nullptr;
    bool previousEcho = true;
};

} // namespace engine
