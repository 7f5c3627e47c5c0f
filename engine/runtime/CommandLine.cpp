#include "engine/runtime/CommandLine.h"

#include <charconv>
#include <cmath>

namespace engine {

namespace {

// The whole text as one number, nothing before or after it.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
    auto result = std::from_chars(text.data(), text.data() + text.size(), out);
    return result.ec == std::errc() && result.ptr == text.data() + text.size();
}

} // namespace

const char* CommandLine::Usage() {
    return "usage: offroad [--headless] [--frames N] [--dt SECONDS] [--data-dir DIR] [--input FILE] "
           "[--screenshot FILE] [--scene NAME]";
}

Result<CommandLineOptions> CommandLine::Parse(const std::vector<std::string>& arguments) {
    CommandLineOptions options;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& option = arguments[i];
        auto value = [&]() -> const std::string* {
            return i + 1 < arguments.size() ? &arguments[++i] : nullptr;
        };
        if (option == "--headless") {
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
            if (!text || !ParseNumber(*text, seconds) || !std::isfinite(seconds) || seconds <= 0.0)
                return Failure{"--dt needs a number of seconds above 0"};
            options.frameDelta = seconds;
        } else if (option == "--data-dir" || option == "--input" || option == "--screenshot") {
            const std::string* text = value();
            if (!text || text->empty()) return Failure{option + " needs a path"};
            if (option == "--data-dir")
                options.dataDir = *text;
            else if (option == "--input")
                options.inputFile = *text;
            else
                options.screenshotFile = *text;
        } else if (option == "--scene") {
            const std::string* text = value();
            if (!text || text->empty()) return Failure{"--scene needs a scene name"};
            options.scene = *text;
        } else {
            return Failure{"unknown option " + option};
        }
    }
    return options;
}

} // namespace engine
