// WAV reading: plain PCM, the extensible float format OpenAL Soft writes, and refusals.
#include "platform/audio/wave_file.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

namespace Platform {
namespace {

// Assembles WAV files in memory and checks what ParseWave makes of them: sample values, the mono
// mix, or the reason for a refusal. Numbers are appended low byte first, as RIFF requires, and
// Wave wraps a format chunk and a data chunk around the given bytes, taking each size from the
// string already built. Every test passes in an error string, which holds the reason when parsing
// fails.
void Put16(std::string& b, uint16_t v) {
    b += static_cast<char>(v & 0xFF);
    b += static_cast<char>(v >> 8);
}
// Low half first: 8000 is 0x1F40 and becomes the bytes 40 1F 00 00.
void Put32(std::string& b, uint32_t v) {
    Put16(b, static_cast<uint16_t>(v & 0xFFFF));
    Put16(b, static_cast<uint16_t>(v >> 16));
}

// A RIFF file with a format chunk of `format` (extensible when asked) and the data bytes.
std::string Wave(uint16_t format, int channels, int bits, const std::string& data,
                 bool extensible = false) {
    std::string fmt;
    // 0xFFFE only announces the extensible layout; the real format then follows as the start of
    // the sub-format below.
    Put16(fmt, extensible ? 0xFFFE : format);
    Put16(fmt, static_cast<uint16_t>(channels));
    Put32(fmt, 8000);
    // Bytes per second, then bytes per frame: 32-bit stereo gives 64000 and 8.
    Put32(fmt, static_cast<uint32_t>(8000 * channels * bits / 8));
    Put16(fmt, static_cast<uint16_t>(channels * bits / 8));
    Put16(fmt, static_cast<uint16_t>(bits));
    if (extensible) {
        // The size of what follows: 2 + 4 + 2 + 14 = 22 bytes.
        Put16(fmt, 22);
        Put16(fmt, static_cast<uint16_t>(bits));
        Put32(fmt, 3);  // channel mask
        Put16(fmt, format);
        fmt.append(14, '\x01');  // the rest of the sub-format GUID
    }
    std::string body = "WAVE";
    body += "fmt ";
    Put32(body, static_cast<uint32_t>(fmt.size()));
    body += fmt;
    body += "data";
    Put32(body, static_cast<uint32_t>(data.size()));
    body += data;
    std::string file = "RIFF";
    // The RIFF size leaves out the tag and the size field itself.
    Put32(file, static_cast<uint32_t>(body.size()));
    return file + body;
}

TEST(WaveFile, SixteenBitPcmReadsAsFloats) {
    std::string data;
    // Full scale is 32768, so 16384 reads as 0.5 and -32768 as exactly -1.
    for (int16_t v : {int16_t{0}, int16_t{16384}, int16_t{-32768}})
        Put16(data, static_cast<uint16_t>(v));
    std::string error;
    auto wave = ParseWave(Wave(1, 1, 16, data), error);
    ASSERT_TRUE(wave) << error;
    EXPECT_EQ(wave->sampleRate, 8000);
    ASSERT_EQ(wave->samples.size(), 3u);
    EXPECT_FLOAT_EQ(wave->samples[1], 0.5f);
    EXPECT_FLOAT_EQ(wave->samples[2], -1.0f);
}

TEST(WaveFile, ExtensibleStereoFloatAveragesToMono) {
    std::string data;
    // Channels alternate, so the frames are (0.25, 0.75) and (-1, 0), averaging 0.5 and -0.5.
    for (float v : {0.25f, 0.75f, -1.0f, 0.0f}) {
        uint32_t bits;
        std::memcpy(&bits, &v, sizeof bits);
        Put32(data, bits);
    }
    std::string error;
    auto wave = ParseWave(Wave(3, 2, 32, data, true), error);
    ASSERT_TRUE(wave) << error;
    EXPECT_EQ(wave->frames(), 2u);
    EXPECT_EQ(wave->MonoSamples(), (std::vector<float>{0.5f, -0.5f}));
}

TEST(WaveFile, WhatItCannotReadIsRefusedWithAReason) {
    struct Case {
        std::string bytes;
        const char* reason;
    };
    // The last case is cut at 12 + 8 + 16 = 36 bytes, right after the format chunk. Format 3 is
    // refused at 16 bits, though it is read at 32 above.
    const Case cases[] = {
        {"hello", "not a RIFF WAVE file"},
        {Wave(2, 1, 4, "xx"), "unsupported sample format"},
        {Wave(3, 1, 16, "xx"), "unsupported sample format"},
        {Wave(1, 1, 16, "").substr(0, 36), "no data chunk"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(ParseWave(c.bytes, error));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace Platform
