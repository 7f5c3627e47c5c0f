#pragma once

#include <filesystem>
#include <string>

namespace game {

// The logging channel of the mud and ground paint code: every line starts
// with "[MUD] "; lines can also be appended, time-stamped, to "mud_log.txt"
// in the data folder, and diagnostic reports replace "mud_diagnostic.txt".
// File errors never reach the caller.
class MudLog {
public:
    static constexpr const char* Prefix = "[MUD] ";
    static constexpr const char* DiagnosticPrefix = "[MUD][DIAG] ";
    static constexpr const char* LogFileName = "mud_log.txt";
    static constexpr const char* DiagnosticFileName = "mud_diagnostic.txt";

    static bool Verbose();
    static void SetVerbose(bool value);
    static bool WriteToFile();
    // Off closes the open log file.
    static void SetWriteToFile(bool value);

    // Information, only while Verbose.
    static void Log(const std::string& message);
    static void LogWarning(const std::string& message);
    // Every line gets the diagnostic prefix; the report goes to the console
    // and replaces the diagnostic file.
    static void LogDiagnostic(const std::string& message);
    // Verbose on when the world's configuration asks for it; never off.
    static void ApplyConfig();
    // Closes the log file and deletes it.
    static void ClearLogFile();

    static std::filesystem::path DiagnosticFilePath();
    static std::filesystem::path LogFilePath();
    // "HH:mm:ss.fff message" for a local time of day in milliseconds.
    static std::string FormatLine(long long millisecondsOfDay, const std::string& line);
    // Back to the start state (the harness's reset).
    static void Reset();
};

} // namespace game
