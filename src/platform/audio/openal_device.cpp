#include "platform/audio/openal_device.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <dlfcn.h>

#include "core/log/log.h"
#include "engine/audio/null_audio_device.h"
#include "platform/audio/wav_decoder.h"

namespace px::audio {

class OpenAlSource;

// The device, its context and the voice pool, shared by the device object, its sources and its clips so that it
// goes last.
struct OpenAlSystem {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    LPALCRENDERSAMPLESSOFT renderSamples = nullptr;  // set for a loopback device only
    std::vector<ALuint> idleVoices;
    size_t voicesMade = 0;
    bool warnedOutOfVoices = false;
    // The sources holding a voice.
    std::vector<OpenAlSource*> active;
    AudioMixer mixer{[this] { ApplyGains(); }};

    OpenAlSystem(ALCdevice* openedDevice, ALCcontext* createdContext) : device(openedDevice), context(createdContext) {}
    OpenAlSystem(const OpenAlSystem&) = delete;
    OpenAlSystem& operator=(const OpenAlSystem&) = delete;
    ~OpenAlSystem();

    // Several devices may be open at once (tests do), and OpenAL calls go to the current context.
    void MakeCurrent() const {
        if (alcGetCurrentContext() != context) alcMakeContextCurrent(context);
    }
    // 0 when OpenAL will make no more.
    ALuint AcquireVoice();
    void ReleaseVoice(ALuint voice);
    void ApplyGains() const;
    void ReapFinished() const;
};

namespace {

class OpenAlClip final : public AudioClip {
public:
    OpenAlClip(std::shared_ptr<OpenAlSystem> system, const PcmData& pcm)
        : AudioClip(pcm.sampleRate, pcm.channels, pcm.samples.size() / pcm.channels), system_(std::move(system)) {
        system_->MakeCurrent();
        alGetError();
        alGenBuffers(1, &buffer_);
        alBufferData(buffer_, pcm.channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, pcm.samples.data(),
                     static_cast<ALsizei>(pcm.samples.size() * sizeof(int16_t)), pcm.sampleRate);
        if (const ALenum error = alGetError(); error != AL_NO_ERROR) {
            if (alIsBuffer(buffer_)) alDeleteBuffers(1, &buffer_);
            throw AudioError(fmt::format("OpenAL refused a clip of {} frames: {}", Frames(), alGetString(error)));
        }
    }
    ~OpenAlClip() override {
        system_->MakeCurrent();
        alDeleteBuffers(1, &buffer_);
    }

    const OpenAlSystem* System() const { return system_.get(); }
    ALuint Buffer() const { return buffer_; }

private:
    std::shared_ptr<OpenAlSystem> system_;
    ALuint buffer_ = 0;
};

}  // namespace

class OpenAlSource final : public AudioSource {
public:
    explicit OpenAlSource(std::shared_ptr<OpenAlSystem> system) : system_(std::move(system)) {}
    ~OpenAlSource() override { OpenAlSource::Stop(); }

    void Play() override {
        const auto* clip = dynamic_cast<const OpenAlClip*>(Clip().get());
        if (clip == nullptr || clip->System() != system_.get()) {
            if (Clip() != nullptr) log::Error("A sound cannot play a clip made by another audio device");
            Stop();
            return;
        }
        system_->MakeCurrent();
        if (voice_ == 0) {
            voice_ = system_->AcquireVoice();
            if (voice_ == 0) return;
            system_->active.push_back(this);
        } else {
            alSourceStop(voice_);
        }
        alSourcei(voice_, AL_BUFFER, static_cast<ALint>(clip->Buffer()));
        SettingsChanged();
        alSourcePlay(voice_);
    }
    void Stop() override {
        if (voice_ == 0) return;
        std::erase(system_->active, this);
        system_->ReleaseVoice(std::exchange(voice_, 0));
    }
    void Pause() override {
        if (VoiceState() == AL_PLAYING) alSourcePause(voice_);
    }
    void Resume() override {
        if (VoiceState() == AL_PAUSED) alSourcePlay(voice_);
    }
    bool IsPlaying() const override { return VoiceState() == AL_PLAYING; }
    bool IsPaused() const override { return VoiceState() == AL_PAUSED; }
    double Time() const override {
        if (voice_ == 0) return 0.0;
        system_->MakeCurrent();
        ALfloat seconds = 0.0f;
        alGetSourcef(voice_, AL_SEC_OFFSET, &seconds);
        return seconds;
    }

    // Gives the voice back once a one-shot has played to its end.
    void ReleaseIfFinished() {
        if (VoiceState() == AL_STOPPED) Stop();
    }
    void ApplyGain() const {
        if (voice_ == 0) return;
        system_->MakeCurrent();
        alSourcef(voice_, AL_GAIN, Gain());
    }

protected:
    void SettingsChanged() override {
        if (voice_ == 0) return;
        system_->MakeCurrent();
        alSourcef(voice_, AL_GAIN, Gain());
        // OpenAL stalls at a pitch of 0 but refuses to be given one.
        alSourcef(voice_, AL_PITCH, std::max(Pitch(), 1e-3f));
        alSourcei(voice_, AL_LOOPING, Loop() ? AL_TRUE : AL_FALSE);
    }

private:
    ALint VoiceState() const {
        if (voice_ == 0) return AL_STOPPED;
        system_->MakeCurrent();
        ALint state = AL_STOPPED;
        alGetSourcei(voice_, AL_SOURCE_STATE, &state);
        return state;
    }

    std::shared_ptr<OpenAlSystem> system_;
    ALuint voice_ = 0;
};

OpenAlSystem::~OpenAlSystem() {
    MakeCurrent();
    alDeleteSources(static_cast<ALsizei>(idleVoices.size()), idleVoices.data());
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
    alcCloseDevice(device);
}

ALuint OpenAlSystem::AcquireVoice() {
    if (!idleVoices.empty()) {
        const ALuint voice = idleVoices.back();
        idleVoices.pop_back();
        return voice;
    }
    alGetError();
    ALuint voice = 0;
    alGenSources(1, &voice);
    if (alGetError() != AL_NO_ERROR) {
        if (!warnedOutOfVoices) log::Warning("OpenAL makes no more voices after {}; sounds are dropped", voicesMade);
        warnedOutOfVoices = true;
        return 0;
    }
    ++voicesMade;
    // Sounds are not placed in space: each plays where the listener is.
    alSourcei(voice, AL_SOURCE_RELATIVE, AL_TRUE);
    return voice;
}

void OpenAlSystem::ReleaseVoice(ALuint voice) {
    MakeCurrent();
    alSourceStop(voice);
    alSourcei(voice, AL_BUFFER, 0);
    idleVoices.push_back(voice);
}

void OpenAlSystem::ApplyGains() const {
    for (const OpenAlSource* source : active) source->ApplyGain();
}

void OpenAlSystem::ReapFinished() const {
    // Releasing removes the source from `active`, so walk a copy.
    for (OpenAlSource* source : std::vector(active)) source->ReleaseIfFinished();
}

namespace {

// The sound library's error handler, declared here as it stands in its header so that the game needs no header of
// a library it only quiets: OpenAL uses it to reach the sound cards.
using SoundLibraryErrorHandler = void (*)(const char* file, int line, const char* function, int error,
                                          const char* format, ...);

void IgnoreSoundLibraryError(const char*, int, const char*, int, const char*, ...) {}

// On a machine without a sound device, OpenAL and the sound library print their own lines about every output they
// try, before the game's one line says the same. What whoever starts the game sets in OpenAL's log level is kept.
void QuietAudioLibraries() {
    ::setenv("ALSOFT_LOGLEVEL", "0", /*overwrite=*/0);
    // Already loaded with OpenAL where it uses the library, so this finds that copy; it stays loaded for good.
    void* library = ::dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
    if (library == nullptr) return;
    using SetHandler = int (*)(SoundLibraryErrorHandler);
    if (auto set = reinterpret_cast<SetHandler>(::dlsym(library, "snd_lib_error_set_handler"))) {
        set(&IgnoreSoundLibraryError);
    }
}

}  // namespace

std::unique_ptr<AudioDevice> OpenAlDevice::OpenOutput() {
    QuietAudioLibraries();
    ALCdevice* device = alcOpenDevice(nullptr);
    ALCcontext* context = device != nullptr ? alcCreateContext(device, nullptr) : nullptr;
    if (context == nullptr) {
        if (device != nullptr) alcCloseDevice(device);
        log::Warning("No audio output could be opened; the game plays without sound");
        return std::make_unique<NullAudioDevice>(DecodeWav);
    }
    return std::make_unique<OpenAlDevice>(std::make_shared<OpenAlSystem>(device, context));
}

std::unique_ptr<OpenAlDevice> OpenAlDevice::OpenLoopback(int sampleRate) {
    if (alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback") != ALC_TRUE) return nullptr;
    auto openLoopback =
        reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    auto renderSamples = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
    if (openLoopback == nullptr || renderSamples == nullptr) return nullptr;
    ALCdevice* device = openLoopback(nullptr);
    if (device == nullptr) return nullptr;
    const ALCint attributes[] = {
        ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, sampleRate, 0};
    ALCcontext* context = alcCreateContext(device, attributes);
    if (context == nullptr) {
        alcCloseDevice(device);
        return nullptr;
    }
    auto system = std::make_shared<OpenAlSystem>(device, context);
    system->renderSamples = renderSamples;
    return std::make_unique<OpenAlDevice>(std::move(system));
}

OpenAlDevice::OpenAlDevice(std::shared_ptr<OpenAlSystem> system) : system_(std::move(system)) {}

OpenAlDevice::~OpenAlDevice() = default;

std::shared_ptr<const AudioClip> OpenAlDevice::LoadClip(const std::filesystem::path& wavFile) {
    return CreateClip(DecodeWav(wavFile));
}

std::shared_ptr<const AudioClip> OpenAlDevice::CreateClip(const PcmData& pcm) {
    AudioClip::Validate(pcm);
    return std::make_shared<OpenAlClip>(system_, pcm);
}

std::unique_ptr<AudioSource> OpenAlDevice::CreateSource() {
    return std::make_unique<OpenAlSource>(system_);
}

AudioMixer& OpenAlDevice::Mixer() {
    return system_->mixer;
}

void OpenAlDevice::Update() {
    system_->ReapFinished();
}

void OpenAlDevice::Render(std::span<float> stereo) {
    if (system_->renderSamples == nullptr) throw std::logic_error("Only a loopback audio device renders samples");
    system_->MakeCurrent();
    system_->renderSamples(system_->device, stereo.data(), static_cast<ALCsizei>(stereo.size() / 2));
}

size_t OpenAlDevice::VoicesMade() const {
    return system_->voicesMade;
}

}  // namespace px::audio
