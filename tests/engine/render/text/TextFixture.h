/*
 * Gives the text tests a common fixture: one font registry shared by them all and a fresh shaper
 * for each test. The suite setup must fill the registry before a fixture object is built, because
 * the shaper member is initialised from it. Tests call Lay to get a layout and LineTexts to
 * compare its lines as UTF-8.
 */
#pragma once

#include "engine/render/text/FontRegistry.h"
#include "engine/render/text/TextShaper.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

// The game's fonts, loaded once for all text tests.
class TextTest : public testing::Test {
public:
    static engine::FontRegistry& Fonts() { return *registry; }

protected:
    static void SetUpTestSuite() {
        // Keeps the loaded fonts if the suite is set up again, as when tests are repeated in one
        // process.
        if (!registry) {
            registry = std::make_unique<engine::FontRegistry>();
            registry->RegisterDefaults();
        }
    }
    engine::TextLayout Lay(const std::string& text, engine::TextSettings settings = {}) {
        return shaper.Layout(text, settings);
    }

    // Lead byte first, then six bits per following byte: U+AC00 becomes EA B0 80. The input must
    // hold valid code points, as nothing is checked.
    static std::string Utf8(std::u32string_view text) {
        std::string out;
        for (char32_t c : text) {
            if (c < 0x80) {
                out += static_cast<char>(c);
            } else if (c < 0x800) {
                out += static_cast<char>(0xc0 | (c >> 6));
                out += static_cast<char>(0x80 | (c & 0x3f));
            } else if (c < 0x10000) {
                out += static_cast<char>(0xe0 | (c >> 12));
                out += static_cast<char>(0x80 | ((c >> 6) & 0x3f));
                out += static_cast<char>(0x80 | (c & 0x3f));
            } else {
                out += static_cast<char>(0xf0 | (c >> 18));
                out += static_cast<char>(0x80 | ((c >> 12) & 0x3f));
                out += static_cast<char>(0x80 | ((c >> 6) & 0x3f));
                out += static_cast<char>(0x80 | (c & 0x3f));
            }
        }
        return out;
    }

    // The text of each line, trailing spaces included.
    static std::vector<std::string> LineTexts(const engine::TextLayout& layout) {
        std::vector<std::string> lines;
        for (const engine::TextLine& line : layout.lines)
            lines.push_back(Utf8(std::u32string_view(layout.text).substr(line.start, line.end - line.start)));
        return lines;
    }

    static inline std::unique_ptr<engine::FontRegistry> registry;
    engine::TextShaper shaper{*registry};
};
