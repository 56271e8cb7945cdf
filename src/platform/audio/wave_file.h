// WAV files: PCM (8, 16, 24 or 32 bits) or 32-bit float, plain or in the extensible format
// that OpenAL Soft's file writer uses, with any number of channels.
//
//   std::string error;
//   if (std::optional<WaveFile> wave = ReadWaveFile(path, error))   // what Audio::LoadSound does
//       return Audio::CreateSound(wave->MonoSamples(), wave->sampleRate);
//   Log::Error("Audio: {0}: {1}", path, error);
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Platform {

struct WaveFile {
    int channels = 0;
    int sampleRate = 0;
    // Interleaved, in [-1, 1].
    std::vector<float> samples;

    std::size_t frames() const {
        return channels > 0 ? samples.size() / static_cast<std::size_t>(channels) : 0;
    }
    double seconds() const {
        return sampleRate > 0 ? static_cast<double>(frames()) / sampleRate : 0;
    }
    // The channels averaged.
    std::vector<float> MonoSamples() const;
};

// Null, with `error` saying why, for a file that cannot be read or is no WAV this reads.
std::optional<WaveFile> ReadWaveFile(const std::string& path, std::string& error);
std::optional<WaveFile> ParseWave(const std::string& bytes, std::string& error);

}  // namespace Platform
