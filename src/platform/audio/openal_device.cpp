// The OpenAL output: OpenAL Soft on the desktop, emscripten's OpenAL over WebAudio in the
// browser. Sounds play as 2D one-shots (relative to the listener, at its position) on a fixed
// set of sources.
#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>
#include <vector>

#include "platform/audio/audio_device.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

// Browsers keep a page's audio suspended until the player touches, clicks or types; emscripten's
// own resume listens to touchstart, which phones do not count. Every gesture tries until the
// contexts run.
EM_JS(void, ResumeAudioOnGesture, (), {
    var events = [ 'pointerup', 'touchend', 'mousedown', 'keydown', 'click' ];
    function resume() {
        // Starts out true and turns false at the first context found not running, so one pass over
        // all contexts decides whether the listeners are still needed.
        var running = true;
        if (typeof AL != 'undefined' && AL.contexts) {
            for (var id in AL.contexts) {
                var audio = AL.contexts[id] && AL.contexts[id].audioCtx;
                if (audio && audio.state != 'running') {
                    running = false;
                    audio.resume();
                }
            }
        }
        // The listeners come off only on a pass that finds nothing left to resume. As
        // audio.resume() finishes later, the gesture that wakes the audio usually leaves them on
        // and the next one removes them. The final true has to match the one given to
        // addEventListener, or nothing would be removed.
        if (running) events.forEach(function(e) { document.removeEventListener(e, resume, true); });
    }
    events.forEach(function(e) { document.addEventListener(e, resume, true); });
});
#endif

namespace Platform {
namespace {

// Owns the device and context it is given, and the sources and buffers it makes. The al calls act
// on the current context, so that context must already be current when the constructor runs and
// stay so until the destructor. Each source is one voice: Play picks one through FreeVoice, which
// reads the source states and the start numbers in started_.
class OpenAlDevice final : public AudioDevice {
public:
    OpenAlDevice(ALCdevice* device, ALCcontext* context, int voices)
        : device_(device), context_(context) {
        sources_.resize(static_cast<std::size_t>(voices));
        started_.resize(sources_.size(), 0);
        alGenSources(static_cast<ALsizei>(sources_.size()), sources_.data());
        // A position of zero relative to the listener leaves no distance or direction, so a sound
        // is neither weakened nor panned.
        for (ALuint source : sources_) {
            alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
            alSource3f(source, AL_POSITION, 0, 0, 0);
        }
    }

    // The order matters: OpenAL refuses to delete a buffer still attached to a source, so the
    // sources go first. The context is released before it is destroyed, and the device can close
    // only once its context is gone.
    ~OpenAlDevice() override {
        StopAll();
        alDeleteSources(static_cast<ALsizei>(sources_.size()), sources_.data());
        if (!buffers_.empty())
            alDeleteBuffers(static_cast<ALsizei>(buffers_.size()), buffers_.data());
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context_);
        alcCloseDevice(device_);
    }

    unsigned CreateBuffer(std::span<const int16_t> samples, int sampleRate) override {
        ALuint buffer = 0;
        // OpenAL holds an error until it is read. Reading it here drops one left by an earlier
        // call, which would otherwise be taken for a failure of alGenBuffers.
        alGetError();
        alGenBuffers(1, &buffer);
        if (alGetError() != AL_NO_ERROR) return 0;
        alBufferData(buffer, AL_FORMAT_MONO16, samples.data(),
                     static_cast<ALsizei>(samples.size() * sizeof(int16_t)), sampleRate);
        if (alGetError() != AL_NO_ERROR) {
            // The name exists although its data was refused, so it is given back here; it is not
            // yet in buffers_ and the destructor would miss it.
            alDeleteBuffers(1, &buffer);
            return 0;
        }
        buffers_.push_back(buffer);
        return buffer;
    }

    void Play(unsigned buffer, float gain, float pitch) override {
        const std::size_t voice = FreeVoice();
        const ALuint source = sources_[voice];
        // A source refuses a new buffer while it plays, so a voice taken from a sounding one must
        // be stopped first.
        alSourceStop(source);
        alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
        alSourcef(source, AL_GAIN, gain);
        alSourcef(source, AL_PITCH, pitch);
        alSourcePlay(source);
        // Counting up before storing makes the first play number 1, which leaves 0 for voices that
        // never started.
        started_[voice] = ++plays_;
    }

    void SetMasterGain(float gain) override { alListenerf(AL_GAIN, gain); }

    void StopAll() override {
        for (ALuint source : sources_) alSourceStop(source);
    }

    int PlayingVoices() override {
        int n = 0;
        for (ALuint source : sources_) n += Playing(source) ? 1 : 0;
        return n;
    }

    std::string name() const override {
        const ALCchar* name = alcGetString(device_, ALC_DEVICE_SPECIFIER);
        return name ? name : "OpenAL";
    }

private:
    static bool Playing(ALuint source) {
        // The preset value stands if the query fails, so such a source counts as free.
        ALint state = AL_STOPPED;
        alGetSourcei(source, AL_SOURCE_STATE, &state);
        return state == AL_PLAYING;
    }

    // A voice that is not sounding, else the one started longest ago.
    std::size_t FreeVoice() const {
        // With every voice sounding and start numbers 9, 4 and 7, the loop ends with index 1, the
        // voice of play 4. The first idle voice ends the search early.
        std::size_t oldest = 0;
        for (std::size_t i = 0; i < sources_.size(); ++i) {
            if (!Playing(sources_[i])) return i;
            if (started_[i] < started_[oldest]) oldest = i;
        }
        return oldest;
    }

    ALCdevice* device_;
    ALCcontext* context_;
    std::vector<ALuint> sources_;
    std::vector<unsigned long> started_;  // play number that started each voice
    // Buffers stay here until the device is destroyed, as a voice may still be using any of them.
    std::vector<ALuint> buffers_;
    unsigned long plays_ = 0;
};

}  // namespace

// Each failure undoes what was opened before it, so a null result leaves no device or context
// behind. Passing nullptr asks for the default output.
std::unique_ptr<AudioDevice> OpenOpenAlDevice(int voices, std::string& whyNot) {
    ALCdevice* device = alcOpenDevice(nullptr);
    if (device == nullptr) {
        whyNot = "OpenAL opened no output device";
        return nullptr;
    }
    ALCcontext* context = alcCreateContext(device, nullptr);
    if (context == nullptr || alcMakeContextCurrent(context) != ALC_TRUE) {
        if (context != nullptr) alcDestroyContext(context);
        alcCloseDevice(device);
        whyNot = "OpenAL made no context on the output device";
        return nullptr;
    }
#ifdef __EMSCRIPTEN__
    // Called once the context exists, because the handler looks for suspended audio among the
    // contexts OpenAL knows.
    ResumeAudioOnGesture();
#endif
    // At least one voice is made even for zero or a negative count, since FreeVoice falls back to
    // index 0 and Play uses it unchecked.
    return std::make_unique<OpenAlDevice>(device, context, std::max(1, voices));
}

}  // namespace Platform
