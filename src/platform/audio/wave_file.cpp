// Reading RIFF WAVE: the "fmt " chunk says how samples are stored, "data" holds them.
#include "platform/audio/wave_file.h"

#include <cstdint>
#include <cstring>

#include "platform/io/files.h"

namespace Platform {
namespace {

// Turns the bytes of a WAV file into interleaved float samples. ParseWave walks the chunks, keeps
// what the format chunk says, and returns at the first data chunk after converting each value with
// Sample. The format chunk must therefore come before the data. U16, U32 and Sample check no
// bounds; ParseWave makes sure the bytes are there before calling them.
constexpr uint16_t kPcm = 1;
constexpr uint16_t kFloat = 3;
constexpr uint16_t kExtensible = 0xFFFE;

// Reads the lowest byte first, as RIFF stores it: 44 AC 00 00 in hex is 44100. The unsigned char
// cast keeps bytes from 0x80 up from spreading their sign into the higher bits.
uint32_t U32(const std::string& b, std::size_t at) {
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i)
        v = (v << 8) | static_cast<unsigned char>(b[at + static_cast<std::size_t>(i)]);
    return v;
}

uint16_t U16(const std::string& b, std::size_t at) {
    return static_cast<uint16_t>(static_cast<unsigned char>(b[at]) |
                                 (static_cast<unsigned char>(b[at + 1]) << 8));
}

float Sample(const char* p, uint16_t format, int bits) {
    if (format == kFloat) {
        float f;
        std::memcpy(&f, p, sizeof f);
        return f;
    }
    const auto* u = reinterpret_cast<const unsigned char*>(p);
    switch (bits) {
        case 8:
            // 8-bit samples are unsigned with silence at 128, so 0 becomes -1 and 255 about 0.99.
            return (static_cast<float>(u[0]) - 128.0f) / 128.0f;
        case 16:
            return static_cast<float>(static_cast<int16_t>(u[0] | (u[1] << 8))) / 32768.0f;
        case 24: {
            int32_t v = u[0] | (u[1] << 8) | (u[2] << 16);
            // Extends the sign of a 24-bit value by hand: 0xFFFFFF becomes -1.
            if (v & 0x800000) v -= 0x1000000;
            return static_cast<float>(v) / 8388608.0f;
        }
        default: {
            // The top byte is shifted as unsigned because it may reach the sign bit.
            const uint32_t raw = static_cast<uint32_t>(u[0] | (u[1] << 8) | (u[2] << 16)) |
                                 (static_cast<uint32_t>(u[3]) << 24);
            return static_cast<float>(static_cast<int32_t>(raw)) / 2147483648.0f;
        }
    }
}

}  // namespace

std::vector<float> WaveFile::MonoSamples() const {
    std::vector<float> mono(frames());
    for (std::size_t f = 0; f < mono.size(); ++f) {
        float sum = 0;
        for (int c = 0; c < channels; ++c)
            sum += samples[f * static_cast<std::size_t>(channels) + static_cast<std::size_t>(c)];
        mono[f] = sum / static_cast<float>(channels);
    }
    return mono;
}

std::optional<WaveFile> ParseWave(const std::string& b, std::string& error) {
    if (b.size() < 12 || b.compare(0, 4, "RIFF") != 0 || b.compare(8, 4, "WAVE") != 0) {
        error = "not a RIFF WAVE file";
        return std::nullopt;
    }
    uint16_t format = 0;
    int bits = 0;
    WaveFile wave;
    bool haveFormat = false;
    std::size_t at = 12;
    // A chunk needs its full 8-byte header, so body never passes the end of the file and the
    // subtraction below cannot wrap.
    while (at + 8 <= b.size()) {
        const std::string id = b.substr(at, 4);
        const std::size_t size = U32(b, at + 4);
        const std::size_t body = at + 8;
        // A writer that never finished (killed mid-run) leaves its data size unset: the rest
        // of the file is the data then.
        const std::size_t end = size > b.size() - body ? b.size() : body + size;
        if (id == "fmt " && end - body >= 16) {
            format = U16(b, body);
            wave.channels = U16(b, body + 2);
            wave.sampleRate = static_cast<int>(U32(b, body + 4));
            bits = U16(b, body + 14);
            // The extensible format keeps the real format code in the first two bytes of its
            // subformat field, 24 bytes into the chunk.
            if (format == kExtensible && end - body >= 26) format = U16(b, body + 24);
            haveFormat = true;
        } else if (id == "data") {
            if (!haveFormat) {
                error = "data before the format chunk";
                return std::nullopt;
            }
            const bool known =
                (format == kPcm && (bits == 8 || bits == 16 || bits == 24 || bits == 32)) ||
                (format == kFloat && bits == 32);
            // A rate too large for int has turned negative by now and is refused here too.
            if (!known || wave.channels < 1 || wave.sampleRate < 1) {
                error = "unsupported sample format (format " + std::to_string(format) + ", " +
                        std::to_string(bits) + " bits, " + std::to_string(wave.channels) +
                        " channels)";
                return std::nullopt;
            }
            const std::size_t step = static_cast<std::size_t>(bits / 8);
            const std::size_t count = (end - body) / step;
            // Drops an incomplete last frame: 5 stereo samples become 4, so each frame has all its
            // channels.
            wave.samples.resize(count - count % static_cast<std::size_t>(wave.channels));
            for (std::size_t i = 0; i < wave.samples.size(); ++i)
                wave.samples[i] = Sample(b.data() + body + i * step, format, bits);
            return wave;
        }
        // Chunks are padded to an even length: one of 5 bytes takes up 6. A chunk cut short by the
        // end of the file puts at there or just past it, which ends the loop.
        at = end + (size & 1);
    }
    error = haveFormat ? "no data chunk" : "no format chunk";
    return std::nullopt;
}

std::optional<WaveFile> ReadWaveFile(const std::string& path, std::string& error) {
    std::optional<std::string> bytes = Files::ReadAllText(path);
    if (!bytes) {
        error = "cannot be read";
        return std::nullopt;
    }
    return ParseWave(*bytes, error);
}

}  // namespace Platform
