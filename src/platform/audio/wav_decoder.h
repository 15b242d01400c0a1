#pragma once

#include <filesystem>

#include "engine/audio/audio_clip.h"

namespace px::audio {

// Reads a WAV file into 16-bit samples at its own rate; more than two channels are mixed down to two. Throws
// AudioError naming the file when it cannot.
PcmData DecodeWav(const std::filesystem::path& file);

}  // namespace px::audio
