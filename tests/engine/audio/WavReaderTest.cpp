/*
 * Builds WAV files in memory and checks what the reader makes of them: supported layouts,
 * conversion to the mixer's rate, extreme float values and damaged input. The helpers write a
 * well-formed file from a header description, and the error cases then alter single fields of it.
 * The last test writes such files to a temporary folder and looks them up by clip name through the
 * library, covering folder order, caching and error logging.
 */
#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/WavReader.h"
#include "engine/log/Log.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>

using namespace engine;

namespace {

// The tests fill this by position, as in {3, 1, 24000, 32, false}, so the field order must not
// change.
struct WavHeader {
    uint16_t format = 1;  // 1 PCM, 3 float
    uint16_t channels = 1;
    uint32_t rate = 48000;
    uint16_t bits = 16;
    bool extensible = false;
};

// Appends the low bytes of v, least significant first, as WAV requires. 48000 is 0xBB80, so four
// bytes come out as 80 BB 00 00.
void Put(std::vector<uint8_t>& out, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
// Copies exactly four characters without the terminator; shorter tags such as "fmt " need their
// trailing space.
void PutTag(std::vector<uint8_t>& out, const char* tag) { out.insert(out.end(), tag, tag + 4); }

// A WAV file with an odd-sized chunk before the data, as some writers leave.
std::vector<uint8_t> MakeWav(const WavHeader& header, const std::vector<float>& samples) {
    std::vector<uint8_t> fmt;
    // An extensible header carries a marker here and gives the real format code further down, at
    // the start of the subformat field.
    Put(fmt, header.extensible ? 0xFFFE : header.format, 2);
    Put(fmt, header.channels, 2);
    Put(fmt, header.rate, 4);
    Put(fmt, header.rate * header.channels * header.bits / 8, 4);
    Put(fmt, header.channels * header.bits / 8, 2);
    Put(fmt, header.bits, 2);
    if (header.extensible) {
        // Size of the extension that follows: 2 + 4 + 2 + 14 = 22 bytes, which takes the chunk
        // from 16 to 40 bytes.
        Put(fmt, 22, 2);
        Put(fmt, header.bits, 2);
        Put(fmt, header.channels == 2 ? 3 : 4, 4);
        Put(fmt, header.format, 2);
        static const uint8_t guidTail[14] = {0, 0, 0, 0, 0x10, 0, 0x80, 0, 0, 0xAA, 0, 0x38, 0x9B, 0x71};
        fmt.insert(fmt.end(), guidTail, guidTail + 14);
    }
    std::vector<uint8_t> data;
    for (float s : samples) {
        if (header.bits == 32) {
            uint32_t u;
            // Copies the bit pattern, so NaN, infinity and huge values reach the file unchanged.
            std::memcpy(&u, &s, 4);
            Put(data, u, 4);
        } else {
            // Goes through the signed type first so that negative samples keep their two's
            // complement bits: -1.0 becomes -32767 and is stored as 0x8001.
            Put(data, static_cast<uint16_t>(static_cast<int16_t>(s * 32767.0f)), header.bits / 8);
        }
    }
    std::vector<uint8_t> out;
    PutTag(out, "RIFF");
    // Placeholder for the file size, filled in at the end once the length is known.
    Put(out, 0, 4);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    Put(out, static_cast<uint32_t>(fmt.size()), 4);
    out.insert(out.end(), fmt.begin(), fmt.end());
    PutTag(out, "LIST");
    Put(out, 3, 4);
    out.insert(out.end(), {'a', 'b', 'c', 0});  // 3 bytes and the pad byte
    PutTag(out, "data");
    Put(out, static_cast<uint32_t>(data.size()), 4);
    out.insert(out.end(), data.begin(), data.end());
    // The RIFF size leaves out its own tag and size field, hence the 8.
    uint32_t riffSize = static_cast<uint32_t>(out.size() - 8);
    std::memcpy(out.data() + 4, &riffSize, 4);
    return out;
}

// Offset of a chunk's tag.
size_t ChunkAt(const std::vector<uint8_t>& wav, const char* tag) {
    // Starts behind the 12-byte RIFF header and tries each byte offset, not just chunk boundaries,
    // so sample data that spells a tag could match. The bound leaves room for the tag and its size
    // field. Zero means not found and cannot be a real chunk position.
    for (size_t i = 12; i + 8 <= wav.size(); ++i)
        if (std::memcmp(wav.data() + i, tag, 4) == 0) return i;
    return 0;
}

void Overwrite(std::vector<uint8_t>& wav, size_t at, const void* bytes, size_t count) {
    // at() throws on a bad offset, so a wrong edit fails the test instead of writing outside the
    // buffer.
    for (size_t i = 0; i < count; ++i) wav.at(at + i) = static_cast<const uint8_t*>(bytes)[i];
}

} // namespace

TEST(WavReader, DecodesSupportedFormats) {
    struct Case {
        const char* label;
        WavHeader header;
    };
    const Case cases[] = {
        {"pcm16 mono", {1, 1, 48000, 16, false}},
        {"pcm16 stereo", {1, 2, 48000, 16, false}},
        {"float mono", {3, 1, 48000, 32, false}},
        {"float stereo extensible", {3, 2, 48000, 32, true}},
        {"pcm16 extensible", {1, 1, 48000, 16, true}},
    };
    // Six values divide evenly by one or two channels: six mono frames or three stereo ones.
    const std::vector<float> samples{0.0f, 0.5f, -0.5f, 0.25f, -1.0f, 0.75f};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        AudioClipResult r = WavReader::Decode(MakeWav(c.header, samples), "tone");
        ASSERT_TRUE(r) << r.error;
        EXPECT_EQ(r.clip->Name(), "tone");
        EXPECT_EQ(r.clip->Channels(), c.header.channels);
        EXPECT_EQ(r.clip->Frames(), samples.size() / c.header.channels);
        // A 16-bit step is about 0.00003, so the tolerance covers truncation in MakeWav while
        // still catching a wrong scale or channel order.
        for (size_t i = 0; i < samples.size(); ++i) EXPECT_NEAR(r.clip->Samples()[i], samples[i], 1e-4f);
    }
}

TEST(WavReader, ResamplesToMixerRate) {
    // A ramp at 24 kHz comes out twice as long at 48 kHz, the new frames in between.
    std::vector<float> ramp;
    for (int i = 0; i < 100; ++i) ramp.push_back(i / 200.0f);
    AudioClipResult r = WavReader::Decode(MakeWav({3, 1, 24000, 32, false}, ramp), "ramp");
    ASSERT_TRUE(r) << r.error;
    ASSERT_EQ(r.clip->Frames(), 200u);
    EXPECT_NEAR(r.clip->Length(), 100.0f / 24000.0f, 1e-6f);
    EXPECT_NEAR(r.clip->Samples()[10], 5 / 200.0f, 1e-5f);
    // Output frame 11 falls at source position 5.5, halfway between ramp values 5 and 6.
    EXPECT_NEAR(r.clip->Samples()[11], 5.5f / 200.0f, 1e-5f);

    // 44.1 kHz stereo keeps its channels apart.
    std::vector<float> stereo;
    for (int i = 0; i < 441; ++i) stereo.insert(stereo.end(), {0.5f, -0.25f});
    r = WavReader::Decode(MakeWav({1, 2, 44100, 16, false}, stereo), "stereo");
    ASSERT_TRUE(r) << r.error;
    // 441 frames at 44.1 kHz last 10 ms, which is 480 frames at 48 kHz. Samples 200 and 201 are
    // the left and right of frame 100, so a mix-up of channels would show in the sign.
    EXPECT_EQ(r.clip->Frames(), 480u);
    EXPECT_NEAR(r.clip->Samples()[200], 0.5f, 1e-3f);
    EXPECT_NEAR(r.clip->Samples()[201], -0.25f, 1e-3f);
}

TEST(WavReader, NonFiniteFloatSamplesBecomeSilenceAndLoudOnesFullScale) {
    const float big = std::numeric_limits<float>::max();
    std::vector<float> samples{0.5f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                               big, -big, 3.0f, -1.5f};
    AudioClipResult r = WavReader::Decode(MakeWav({3, 1, 48000, 32, false}, samples), "bad");
    ASSERT_TRUE(r);
    // NaN and infinity become 0, while finite values beyond full scale are clamped and keep their
    // sign.
    EXPECT_EQ(r.clip->Samples(), (std::vector<float>{0.5f, 0.0f, 0.0f, 1.0f, -1.0f, 1.0f, -1.0f}));

    // At another rate the clip is resampled: neighbours of opposite huge
    // values must not overflow into infinity and NaN on the way.
    for (int rate : {22050, 44100, 96000}) {
        SCOPED_TRACE(rate);
        std::vector<float> loud;
        for (int i = 0; i < 200; ++i) loud.insert(loud.end(), {big, -big});
        r = WavReader::Decode(MakeWav({3, 1, static_cast<uint32_t>(rate), 32, false}, loud), "loud");
        ASSERT_TRUE(r) << r.error;
        ASSERT_GT(r.clip->Frames(), 0u);
        for (float v : r.clip->Samples()) {
            ASSERT_TRUE(std::isfinite(v));
            ASSERT_LE(std::abs(v), 1.0f);
        }
    }
}

TEST(WavReader, MalformedInputIsAnError) {
    const std::vector<float> samples(8, 0.1f);
    const std::vector<uint8_t> good = MakeWav({}, samples);
    // Gives each case its own copy of the good file with one edit applied, so the edit is the only
    // thing that can cause the error.
    auto edited = [&](auto edit) {
        std::vector<uint8_t> b = good;
        edit(b);
        return b;
    };
    // Sets the size field of a chunk.
    auto setSize = [](std::vector<uint8_t>& b, const char* tag, uint32_t v) { Overwrite(b, ChunkAt(b, tag) + 4, &v, 4); };
    struct Case {
        const char* label;
        std::vector<uint8_t> bytes;
        const char* error;
    };
    // The huge size is close to the 32-bit limit, so a bounds check that added it to an offset in
    // 32 bits would wrap and accept it. Renaming the data chunk keeps its size valid, so the
    // reader can skip it and run out of chunks. Nine samples make three whole frames of three
    // channels, leaving the channel count as the only objection. The block size lies 8 bytes of
    // chunk header plus 2 + 2 + 4 + 4 bytes into the format chunk, where 7 replaces the correct 2.
    const Case cases[] = {
        {"empty", {}, "not a WAV"},
        {"not riff", edited([](auto& b) { b[0] = 'X'; }), "not a WAV"},
        {"header only", std::vector<uint8_t>(good.begin(), good.begin() + 12), "no format chunk"},
        {"truncated data", std::vector<uint8_t>(good.begin(), good.end() - 3), "past the end"},
        {"huge chunk size", edited([&](auto& b) { setSize(b, "LIST", 0xFFFFFFF0u); }), "past the end"},
        {"no data", edited([](auto& b) { Overwrite(b, ChunkAt(b, "data"), "junk", 4); }), "no data"},
        {"short format", edited([&](auto& b) { setSize(b, "fmt ", 12); }), ""},
        {"8-bit", MakeWav({1, 1, 48000, 8, false}, samples), "unsupported sample format"},
        {"24-bit", MakeWav({1, 1, 48000, 24, false}, samples), "unsupported sample format"},
        {"three channels", MakeWav({1, 3, 48000, 16, false}, std::vector<float>(9, 0.1f)), "channel count"},
        {"zero rate", MakeWav({1, 1, 0, 16, false}, samples), "sample rate"},
        {"absurdly low rate", MakeWav({1, 1, 2, 16, false}, samples), "sample rate"},
        {"block size", edited([](auto& b) { b.at(ChunkAt(b, "fmt ") + 8 + 12) = 7; }), "block size"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        AudioClipResult r = WavReader::Decode(c.bytes, "x");
        EXPECT_FALSE(r);
        EXPECT_FALSE(r.error.empty());
        // Matches part of the message, so the wording around it may change, but the reader must
        // reject the file for the expected reason.
        EXPECT_NE(r.error.find(c.error), std::string::npos) << r.error;
    }
}

TEST(AudioClipLibrary, FindsClipsByNameInFolderOrder) {
    namespace fs = std::filesystem;
    testsupport::TempFolder folder;
    const fs::path& root = folder.Path();
    fs::create_directories(root / "authored");
    fs::create_directories(root / "generated");
    auto write = [](const fs::path& path, const std::vector<uint8_t>& bytes) {
        // The stream is a temporary and closes at the end of the statement, so the file is
        // complete before the library opens it.
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                    static_cast<std::streamsize>(bytes.size()));
    };
    // The three files differ in length, which lets the frame count tell which one was read.
    write(root / "authored" / "horn.wav", MakeWav({}, std::vector<float>(10, 0.1f)));
    write(root / "generated" / "horn.wav", MakeWav({}, std::vector<float>(20, 0.1f)));
    write(root / "generated" / "beep.wav", MakeWav({}, std::vector<float>(30, 0.1f)));
    write(root / "generated" / "broken.wav", {'R', 'I', 'F', 'F'});

    AudioClipLibrary library({root / "authored", root / "generated"});
    LogCapture log;
    ASSERT_TRUE(library.Get("horn"));
    EXPECT_EQ(library.Get("horn")->Frames(), 10u);  // the authored one wins
    ASSERT_TRUE(library.Get("beep"));
    EXPECT_EQ(library.Get("beep"), library.Get("beep"));  // read once, shared
    EXPECT_FALSE(library.Get("missing"));
    EXPECT_FALSE(library.Get("missing"));
    // The miss is remembered, so asking twice logs once.
    EXPECT_EQ(log.Count(LogLevel::Error, "Sound clip 'missing' not found"), 1u);
    EXPECT_FALSE(library.Get("broken"));
    EXPECT_TRUE(log.Has(LogLevel::Error, "broken.wav"));
}
