/*
 * Reads the arguments in one pass from left to right into an options struct that starts with the
 * defaults, and stops at the first bad one with a message. Giving an option again replaces its
 * earlier value, except for --dev, which collects names. The usage line is shared by the error
 * output and the longer help.
 */
#include "engine/runtime/CommandLine.h"

#include "engine/scene/SceneSystem.h"

#include <charconv>
#include <cmath>

namespace engine {

namespace {

// The whole text as one number, nothing before or after it.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
    // from_chars ignores the locale and accepts neither leading spaces nor a plus sign. It stops
    // at the first character that doesn't fit, so the pointer test is what rejects "10x"; empty
    // and overflowing text fail through the error code.
    auto result = std::from_chars(text.data(), text.data() + text.size(), out);
    return result.ec == std::errc() && result.ptr == text.data() + text.size();
}

constexpr const char* UsageLine = "usage: offroad [--help] [--headless] [--frames N] [--dt SECONDS] "
                                  "[--data-dir DIR] [--input FILE] [--screenshot FILE] [--scene NAME] [--dev NAME]...";

} // namespace

const char* CommandLine::Usage() { return UsageLine; }

const char* CommandLine::Help() {
    // Static, so the string is built once and the returned pointer stays valid after the call.
    static const std::string help = std::string(UsageLine) + "\n"
           "  -h, --help         print this help and exit\n"
           "  --headless         run without window and sound on a virtual clock\n"
           "  --frames N         stop after N frames\n"
           "  --dt SECONDS       frame time, above 0 and at most 1 (headless default 1/30; in a window it fixes\n"
           "                     the frame time on a virtual clock, as headless)\n"
           "  --data-dir DIR     the data folder (default $XDG_DATA_HOME/offroad or ~/.local/share/offroad)\n"
           "  --input FILE       play scripted input from FILE\n"
           "  --screenshot FILE  write the last frame as a PNG (window only)\n"
           "  --scene NAME       start in the scene NAME in place of the menu (letters, digits, _ and -)\n"
           "  --dev NAME         development: switch on the game's feature NAME, shipped off (repeatable)";
    return help.c_str();
}

Result<CommandLineOptions> CommandLine::Parse(const std::vector<std::string>& arguments) {
    CommandLineOptions options;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& option = arguments[i];
        // Takes the next argument as the option's value and moves i past it, so the loop doesn't
        // read it as an option. Null means the list has ended. A leading dash is no obstacle:
        // "--frames -5" reaches the range check and fails there.
        auto value = [&]() -> const std::string* {
            return i + 1 < arguments.size() ? &arguments[++i] : nullptr;
        };
        if (option == "--help" || option == "-h") {
            // Returns at once, so a mistake after --help goes unreported, while one before it has
            // already failed.
            options.help = true;
            return options;
        } else if (option == "--headless") {
            options.headless = true;
        } else if (option == "--frames") {
            const std::string* text = value();
            int64_t frames = 0;
            if (!text || !ParseNumber(*text, frames) || frames < 0)
                return Failure{"--frames needs a whole number of frames, 0 or more"};
            options.frames = frames;
        } else if (option == "--dt") {
            const std::string* text = value();
            double seconds = 0.0;
            // The finite test is needed because from_chars accepts "nan", and NaN passes both
            // comparisons.
            if (!text || !ParseNumber(*text, seconds) || !std::isfinite(seconds) || seconds <= 0.0 ||
                seconds > MaxFrameDelta)
                return Failure{"--dt needs a number of seconds above 0 and at most 1"};
            options.frameDelta = seconds;
            // A separate flag, since a given value may equal the default.
            options.frameDeltaGiven = true;
        } else if (option == "--data-dir" || option == "--input" || option == "--screenshot") {
            const std::string* text = value();
            // Refusing empty text means that an empty path in the options can only stand for an
            // option not given.
            if (!text || text->empty()) return Failure{option + " needs a path"};
            if (option == "--data-dir")
                options.dataDir = *text;
            else if (option == "--input")
                options.inputFile = *text;
            else
                options.screenshotFile = *text;
        } else if (option == "--scene") {
            const std::string* text = value();
            if (!text || !SceneSystem::IsValidName(*text))
                return Failure{"--scene needs a scene name (letters, digits, _ and - only)"};
            options.scene = *text;
        } else if (option == "--dev") {
            const std::string* text = value();
            if (!text || !SceneSystem::IsValidName(*text))
                return Failure{"--dev needs a switch name (letters, digits, _ and - only)"};
            options.devSwitches.push_back(*text);
        } else {
            // Values must be separate arguments: "--frames=10" matches no option and ends here.
            return Failure{"unknown option " + option};
        }
    }
    return options;
}

} // namespace engine
