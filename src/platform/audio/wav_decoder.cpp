/*
 * Loads a WAV file with SDL and converts it in memory to native-endian 16-bit samples, keeping its
 * sample rate. Each SDL failure becomes an AudioError that carries SDL's own message.
 */
#include "platform/audio/wav_decoder.h"

#include <cstring>
#include <memory>
#include <vector>

#include <SDL.h>
#include <fmt/format.h>

namespace px::audio {
namespace {

struct SdlWavDeleter {
    void operator()(Uint8* buffer) const { SDL_FreeWAV(buffer); }
};

AudioError WavError(const std::filesystem::path& file, std::string_view reason) {
    return AudioError(fmt::format("Cannot load the sound {}: {}", file.string(), reason));
}

}  // namespace

PcmData DecodeWav(const std::filesystem::path& file) {
    SDL_AudioSpec wavFormat{};
    Uint8* rawBuffer = nullptr;
    Uint32 length = 0;
    if (SDL_LoadWAV(file.c_str(), &wavFormat, &rawBuffer, &length) == nullptr) throw WavError(file, SDL_GetError());
    // Takes ownership straight after loading, so that the throws below still free SDL's buffer.
    const std::unique_ptr<Uint8, SdlWavDeleter> buffer(rawBuffer);

    const int channels = wavFormat.channels >= 2 ? 2 : 1;
    SDL_AudioCVT convert{};
    // The rate is the same on both sides, so only the sample format and channel count can change.
    if (SDL_BuildAudioCVT(&convert, wavFormat.format, wavFormat.channels, wavFormat.freq, AUDIO_S16SYS, channels,
                          wavFormat.freq) < 0) {
        throw WavError(file, SDL_GetError());
    }
    // SDL converts in place, and intermediate steps may need len_mult times the input size.
    std::vector<Uint8> bytes(static_cast<size_t>(length) * std::max(convert.len_mult, 1));
    std::memcpy(bytes.data(), buffer.get(), length);
    convert.buf = bytes.data();
    convert.len = static_cast<int>(length);
    if (convert.needed != 0 && SDL_ConvertAudio(&convert) < 0) throw WavError(file, SDL_GetError());
    const size_t converted = convert.needed != 0 ? static_cast<size_t>(convert.len_cvt) : length;

    PcmData pcm{.sampleRate = wavFormat.freq, .channels = channels};
    // Rounds down to whole frames: 4003 stereo bytes give 1000 frames, and the last 3 bytes are
    // dropped.
    const size_t frames = converted / (sizeof(int16_t) * channels);
    pcm.samples.resize(frames * channels);
    std::memcpy(pcm.samples.data(), bytes.data(), pcm.samples.size() * sizeof(int16_t));
    return pcm;
}

}  // namespace px::audio
