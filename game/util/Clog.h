#pragma once

#include <exception>
#include <string>
#include <string_view>

namespace game {

// The game's logging facade. Each call writes one entry to the engine log.
// Colours are accepted for the callers' sake and never applied.
class Clog {
public:
    static void Log(std::string_view message);
    static void Log(std::string_view message, std::string_view color);
    static void LogGreen(std::string_view message);
    static void LogRed(std::string_view message);
    static void LogBlue(std::string_view message);
    static void LogPink(std::string_view message);
    static void LogYellow(std::string_view message);
    static void LogWhite(std::string_view message);
    // "[header] message" as an info entry.
    static void LogWHeader(std::string_view header, std::string_view message, std::string_view headerColor,
                           std::string_view messageColor);
    static void LogWHeader(std::string_view header, std::string_view message, std::string_view color);
    // "Error!! message" as an error entry.
    static void LogError(std::string_view message);
    // "[name] msg" as an error entry.
    static void LogError(std::string_view name, std::string_view msg);
    // "Exception: " + what() + a line feed (C++ exceptions carry no stack trace).
    static void LogException(const std::exception& ex);
    // "[Exception] msg", a line feed, then the trace.
    static void LogException(std::string_view msg, std::string_view trace);

    // "[name] ".
    static std::string Header(std::string_view name, std::string_view color = "white");
    // The message unchanged.
    static std::string Color(std::string_view message, std::string_view color);
};

} // namespace game
