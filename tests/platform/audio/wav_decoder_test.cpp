/*
 * Builds small WAV files byte by byte, puts them in the temporary folder and checks what DecodeWav
 * makes of them: rate, channels and 16-bit samples, or an AudioError that names the path. Wav lays
 * out the header through PutLittleEndian, and the fixture's Write turns the bytes into a file
 * because the decoder takes a path. TearDown deletes whatever Write recorded.
 */
#include "platform/audio/wav_decoder.h"

#include <fstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace px::audio {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

void PutLittleEndian(std::string& bytes, uint32_t value, int size) {
    for (int i = 0; i < size; ++i) bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}

// A canonical PCM WAV file.
std::string Wav(int channels, int bits, int rate, const std::string& data) {
    std::string bytes = "RIFF";
    // The RIFF size leaves out its own 8 bytes: 4 for WAVE, 24 for the format chunk and 8 for the
    // data header make 36, so 8 bytes of samples give 44.
    PutLittleEndian(bytes, 36 + data.size(), 4);
    bytes += "WAVEfmt ";
    PutLittleEndian(bytes, 16, 4);
    PutLittleEndian(bytes, 1, 2);
    PutLittleEndian(bytes, channels, 2);
    PutLittleEndian(bytes, rate, 4);
    PutLittleEndian(bytes, rate * channels * bits / 8, 4);
    PutLittleEndian(bytes, channels * bits / 8, 2);
    PutLittleEndian(bytes, bits, 2);
    bytes += "data";
    PutLittleEndian(bytes, data.size(), 4);
    return bytes + data;
}

class WavDecoderTest : public ::testing::Test {
protected:
    std::filesystem::path Write(const std::string& name, const std::string& bytes) {
        const auto path = std::filesystem::temp_directory_path() / ("wav-decoder-test-" + name);
        // The unnamed stream closes at the end of the statement, so the bytes are on disk before
        // the path is returned.
        std::ofstream(path, std::ios::binary) << bytes;
        written_.push_back(path);
        return path;
    }
    void TearDown() override {
        for (const auto& path : written_) std::filesystem::remove(path);
    }
    std::vector<std::filesystem::path> written_;
};

TEST_F(WavDecoderTest, ReadsSixteenBitStereoAsItIs) {
    std::string data;
    for (const int16_t sample : {1, -1, 300, -300}) PutLittleEndian(data, static_cast<uint16_t>(sample), 2);
    const PcmData pcm = DecodeWav(Write("stereo.wav", Wav(2, 16, 22'050, data)));
    EXPECT_EQ(pcm.sampleRate, 22'050);
    EXPECT_EQ(pcm.channels, 2);
    EXPECT_THAT(pcm.samples, ElementsAre(1, -1, 300, -300));
}

TEST_F(WavDecoderTest, WidensEightBitSamples) {
    // Eight-bit WAV samples are unsigned around 0x80, so 0x80 is silence and 0x00 the lowest
    // value. The explicit length keeps the final zero byte.
    const PcmData pcm = DecodeWav(Write("mono8.wav", Wav(1, 8, 8'000, std::string("\x80\xff\x00", 3))));
    EXPECT_EQ(pcm.channels, 1);
    ASSERT_EQ(pcm.samples.size(), 3u);
    EXPECT_EQ(pcm.samples[0], 0);
    EXPECT_GT(pcm.samples[1], 30'000);
    EXPECT_EQ(pcm.samples[2], -32'768);
}

TEST_F(WavDecoderTest, NamesTheFileItCannotRead) {
    for (const auto& path :
         {Write("broken.wav", std::string("RIFF\x10\0\0\0WAVEjunk", 16)), std::filesystem::path("/no/such.wav")}) {
        try {
            DecodeWav(path);
            ADD_FAILURE() << path;
        } catch (const AudioError& error) {
            EXPECT_THAT(error.what(), HasSubstr(path.string()));
        }
    }
}

}  // namespace
}  // namespace px::audio
