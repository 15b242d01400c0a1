#include <cstdlib>

#include <gtest/gtest.h>

#include "core/log/log.h"
#include "core/runtime.h"
#include "engine/audio/null_audio_device.h"
#include "platform/audio/openal_device.h"

namespace px::audio {
namespace {

class CountingLogger final : public Logger {
public:
    void Write(LogLevel level, std::string_view) override { warnings += level == LogLevel::Warning ? 1 : 0; }
    int warnings = 0;
};

// Machines without sound, like most build machines, get the null device; those with sound get OpenAL's.
TEST(OpenAlOutputTest, GivesAWorkingDeviceAndWarnsOnceWhenItFallsBack) {
    CountingLogger logger;
    const RuntimeScope runtime(Runtime{.logger = &logger});
    const auto device = OpenAlDevice::OpenOutput();
    const bool fellBack = dynamic_cast<NullAudioDevice*>(device.get()) != nullptr;

    auto source = device->CreateSource();
    source->SetClip(device->CreateClip({.samples = std::vector<int16_t>(4'410)}));
    source->Play();
    device->Update();
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(logger.warnings, fellBack ? 1 : 0);
}

// The libraries under OpenAL print their own lines about every output they try where there is no sound device;
// the warning above is all the player is told. The opening runs in a new process, since OpenAL reads its settings
// once per process.
TEST(OpenAlOutputTest, OpeningPrintsNothingOfItsOwn) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            CountingLogger logger;
            const RuntimeScope runtime(Runtime{.logger = &logger});
            const auto device = OpenAlDevice::OpenOutput();
            std::_Exit(logger.warnings <= 1 ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "^$");
}

}  // namespace
}  // namespace px::audio
