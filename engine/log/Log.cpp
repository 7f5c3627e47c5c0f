/*
 * Cleans log entries and passes them to the active capture, to standard error, or to both. Info,
 * Warning and Error all funnel into Write, which escapes control characters first and then
 * delivers under one process-wide lock. Captures form a stack: each remembers the capture and echo
 * setting it replaced and puts them back when destroyed. The write lock is taken before a
 * capture's own mutex, and code called with a capture's mutex held must not log, or it could
 * deadlock.
 */
#include "engine/log/Log.h"

#include <cstdio>

namespace engine {

namespace {
// Built on first use, so the lock is ready even for logging done while other static objects are
// being constructed.
std::mutex& WriteMutex() {
    static std::mutex m;
    return m;
}
// Both globals are read and changed only with WriteMutex held.
LogCapture* g_capture = nullptr;
bool g_echo = true;

// Takes an unsigned char because a negative plain char would pass the first test. Bytes from 0x80
// up are not control characters here, so UTF-8 text stays intact.
bool IsControl(unsigned char c) { return c < 0x20 || c == 0x7F; }

void AppendEscape(std::string& out, unsigned char c) {
    switch (c) {
    case '\n': out += "\\n"; return;
    case '\r': out += "\\r"; return;
    case '\t': out += "\\t"; return;
    default: break;
    }
    static constexpr char Hex[] = "0123456789ABCDEF";
    out += "\\x";
    // The high four bits come first: 0x1B gives 1 and then 11, written as "1B".
    out.push_back(Hex[c >> 4]);
    out.push_back(Hex[c & 0xF]);
}

// The entry as it is written: line feeds and tabs kept (entries may span
// lines on purpose), every other control character escaped.
std::string Sanitized(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (IsControl(c) && c != '\n' && c != '\t')
            AppendEscape(out, c);
        else
            out.push_back(ch);
    }
    return out;
}

// Lets Write skip the copy for ordinary text; its test must match the one in Sanitized, or
// characters would slip through unescaped.
bool NeedsSanitizing(std::string_view text) {
    for (char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (IsControl(c) && c != '\n' && c != '\t') return true;
    }
    return false;
}

} // namespace

std::string Log::Printable(std::string_view input, size_t maxBytes) {
    std::string_view shown = input;
    if (shown.size() > maxBytes) {
        // If a three-byte character fills bytes 199 to 201 and the limit is 200, byte 200 is a
        // continuation, so the cut moves back to 199 and drops the whole character.
        size_t cut = maxBytes;
        // Back off continuation bytes so a multi-byte character is not split.
        while (cut > 0 && (static_cast<unsigned char>(input[cut]) & 0xC0) == 0x80) --cut;
        shown = input.substr(0, cut);
    }
    std::string out;
    out.reserve(shown.size());
    for (char ch : shown) {
        const auto c = static_cast<unsigned char>(ch);
        if (IsControl(c))
            AppendEscape(out, c);
        else
            out.push_back(ch);
    }
    // The limit and this count refer to input bytes, so escapes can make the result longer than
    // maxBytes.
    if (shown.size() < input.size()) out += "... (" + std::to_string(input.size()) + " bytes)";
    return out;
}

const char* Log::Prefix(LogLevel level) {
    switch (level) {
    case LogLevel::Info: return "info: ";
    case LogLevel::Warning: return "warning: ";
    case LogLevel::Error: return "error: ";
    }
    return "info: ";
}

void Log::Info(std::string_view text) { Write(LogLevel::Info, text); }
void Log::Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }

void Log::Write(LogLevel level, std::string_view raw) {
    // Declared outside the branch because text may view it until the end of the function.
    std::string sanitized;
    std::string_view text = raw;
    if (NeedsSanitizing(raw)) {
        sanitized = Sanitized(raw);
        text = sanitized;
    }
    std::lock_guard lock(WriteMutex());
    if (g_capture) g_capture->Record(level, text);
    if (g_echo) {
        // The whole line is assembled first so that it goes out in a single write.
        std::string line = Prefix(level);
        line.append(text);
        line.push_back('\n');
        std::fwrite(line.data(), 1, line.size(), stderr);
    }
}

void Log::SetEcho(bool echo) {
    std::lock_guard lock(WriteMutex());
    g_echo = echo;
}

LogCapture::LogCapture(bool echoToStderr) {
    std::lock_guard lock(WriteMutex());
    previous = g_capture;
    previousEcho = g_echo;
    g_capture = this;
    g_echo = echoToStderr;
}

LogCapture::~LogCapture() {
    // Waits for any entry being recorded here, so no writer is still using this capture when it
    // goes away.
    std::lock_guard lock(WriteMutex());
    if (g_capture == this) g_capture = previous;
    g_echo = previousEcho;
}

void LogCapture::Record(LogLevel level, std::string_view text) {
    std::lock_guard lock(mutex);
    entries.push_back({level, std::string(text)});
}

std::vector<LogEntry> LogCapture::Entries() const {
    std::lock_guard lock(mutex);
    return entries;
}

// An empty search text is found in every string, so the default counts all entries of the level.
size_t LogCapture::Count(LogLevel level, std::string_view contains) const {
    std::lock_guard lock(mutex);
    size_t n = 0;
    for (const auto& e : entries)
        if (e.level == level && e.text.find(contains) != std::string::npos) ++n;
    return n;
}

void LogCapture::Clear() {
    std::lock_guard lock(mutex);
    entries.clear();
}

} // namespace engine
