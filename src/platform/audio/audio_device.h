// AudioDevice: what the audio facade (audio.h) needs from a sound output. Two exist: OpenAL
// (openal_device.h, a real device on the desktop and in the browser) and the silent one below,
// for headless runs and for machines without a device.
//
//   std::string whyNot;
//   std::unique_ptr<AudioDevice> device = OpenOpenAlDevice(8, whyNot);
//   if (!device) device = std::make_unique<SilentAudioDevice>();   // what Audio::OpenDevice does
//   device->Play(device->CreateBuffer(samples, 44100), 1.0f, 1.0f);
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace Platform {

class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    // A mono buffer of 16-bit samples; returns the device's handle, 0 when it could not be made.
    virtual unsigned CreateBuffer(std::span<const int16_t> samples, int sampleRate) = 0;
    // Starts the buffer on a free voice (or the one playing longest when all are busy).
    virtual void Play(unsigned buffer, float gain, float pitch) = 0;
    virtual void SetMasterGain(float gain) = 0;
    virtual void StopAll() = 0;
    // Voices sounding now.
    virtual int PlayingVoices() = 0;
    virtual std::string name() const = 0;
};

// Hears everything and plays nothing; buffers are numbered so callers cannot tell.
class SilentAudioDevice final : public AudioDevice {
public:
    unsigned CreateBuffer(std::span<const int16_t>, int) override { return ++buffers_; }
    void Play(unsigned, float, float) override {}
    void SetMasterGain(float) override {}
    void StopAll() override {}
    int PlayingVoices() override { return 0; }
    std::string name() const override { return "silent"; }

private:
    unsigned buffers_ = 0;
};

// The default output through OpenAL, or null (with `whyNot` set) when there is none or the
// build has no OpenAL.
std::unique_ptr<AudioDevice> OpenOpenAlDevice(int voices, std::string& whyNot);

}  // namespace Platform
