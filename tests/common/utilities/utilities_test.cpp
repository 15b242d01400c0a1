/*
 * Covers small helpers that mostly need no scene: clamped access to sequences, optional iteration,
 * time texts, hashing, random strings and the choice of canvas match. These are called directly
 * and compared with fixed results. The last test builds a whole engine with a simulated clock and
 * a recording logger, since life cycle lines and clip phases appear only as frames run.
 */
#include <array>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/utilities/collection_helpers.h"
#include "common/utilities/crypto.h"
#include "common/utilities/log_component_life_cycle.h"
#include "common/utilities/play_synchronized_clip.h"
#include "common/utilities/time_span_text.h"
#include "common/utilities/ui_scale_match.h"
#include "engine/app/engine.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

namespace px::utilities {
namespace {

TEST(CollectionHelpers, ClampIndicesAndRanges) {
    const std::array<int, 4> values{10, 20, 30, 40};
    const std::span<const int> items(values);
    // An index off either end is moved to the nearest element. An empty span has none to move to,
    // so it throws.
    EXPECT_EQ(GetClamped(items, -3), 10);
    EXPECT_EQ(GetClamped(items, 2), 30);
    EXPECT_EQ(GetClamped(items, 9), 40);
    EXPECT_THROW(GetClamped(std::span<const int>(), 0), std::out_of_range);

    // The end index is inclusive and is lowered to the last one, 3, which gives 3 - 1 + 1 = 3
    // elements.
    EXPECT_EQ(GetRangeClamped(items, 1, 9), (std::vector<int>{20, 30, 40}));
    EXPECT_EQ(GetRangeClamped(items, 2, 0), (std::vector<int>{30}));  // the end is raised to the start
    // A start equal to the size is still allowed: the end drops to 3 and the length is 3 - 4 + 1 =
    // 0.
    EXPECT_TRUE(GetRangeClamped(items, 4, 9).empty());
    EXPECT_THROW(GetRangeClamped(items, -1, 2), std::out_of_range);
    EXPECT_THROW(GetRangeClamped(items, 5, 2), std::out_of_range);  // raised to a start past the end
    EXPECT_THROW(GetRangeClamped(items, 5, 5), std::length_error);  // lowered below the start
}

TEST(CollectionHelpers, WalkOptionalSequencesAndFindTheFirstMatch) {
    const std::vector<int> values{3, 8, 5, 8};
    std::vector<int> seen;
    TryForEach(&values, [&](int v) { seen.push_back(v); });
    // A null sequence counts as nothing to visit, so seen is left as the first walk filled it.
    TryForEach(static_cast<const std::vector<int>*>(nullptr), [&](int v) { seen.push_back(v); });
    EXPECT_EQ(seen, values);

    int calls = 0;
    // The search stops at index 1, so the predicate runs twice and the other 8 at index 3 is not
    // reached.
    EXPECT_EQ(FirstIndexMatch(values, [&](int v) { return ++calls, v == 8; }), 1u);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(FirstIndexMatch(std::vector<int>(), [](int) { return true; }), std::nullopt);
}

TEST(TimeSpanText, ShortAndLongForms) {
    struct Case {
        TimeSpan span;
        const char* shortText;
        const char* longText;
    };
    const auto s = [](double seconds) { return TimeSpan::FromSeconds(seconds); };
    // The long form names the largest unit alone and cuts the rest, so 2 h 59 min stays "2 hours".
    // The singular is used for exactly one whole unit: 1.5 s gives "1 second", while 0.9 s gives
    // "0 seconds".
    const Case cases[] = {
        {s(86400 + 3 * 3600 + 5 * 60), "1d 3h", "1 day"},
        {s(3 * 86400 + 3600), "3d 1h", "3 days"},
        {s(2 * 3600 + 5 * 60 + 9), "2h 5m", "2 hours"},
        {s(2 * 3600 + 59 * 60), "2h 59m", "2 hours"},
        {s(3600), "1h 0m", "1 hour"},
        {s(3600 + 30 * 60), "1h 30m", "1 hour"},
        {s(65), "1m 5s", "1 minute"},
        {s(119), "1m 59s", "1 minute"},
        {s(5 * 60), "5m 0s", "5 minutes"},
        {s(42.7), "42s", "42 seconds"},
        {s(1.5), "1s", "1 second"},
        {s(0.9), "0s", "0 seconds"},
        {s(0.4), "0s", "0 seconds"},
        {s(-90), "30s", "0 seconds"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.span.TotalSeconds());
        EXPECT_EQ(Format(c.span), c.shortText);
        EXPECT_EQ(FormatLong(c.span), c.longText);
    }
}

TEST(Crypto, Sha256OfUtf8Text) {
    EXPECT_EQ(GenerateSha256Hash(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(GenerateSha256Hash("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    // The text is hashed as its UTF-8 bytes, two for this letter. Written as escapes, they do not
    // depend on the encoding of the source.
    EXPECT_EQ(GenerateSha256Hash("\xC3\xA9"), "4a99557e4033c3539de2eb65472017cad5f9557f7a0625a09f1c3f6e2ba69c4c");  // é
}

TEST(Crypto, RandomStringsDrawOnlyFromTheFirst256PositionsOfTheSet) {
    const std::string alphanumeric = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    const std::string text = GenerateRandomString(500, alphanumeric);
    ASSERT_EQ(text.size(), 500u);
    EXPECT_EQ(text.find_first_not_of(alphanumeric), std::string::npos);

    std::string wide(300, 'a');
    wide.replace(256, 44, 44, 'z');  // positions 256 and on can never be picked
    // If all 300 positions could be drawn, 44 of them would hold a z, and 2000 draws would be
    // expected to give about 293.
    EXPECT_EQ(GenerateRandomString(2000, wide).find('z'), std::string::npos);

    EXPECT_THROW(GenerateRandomString(0, alphanumeric), std::logic_error);
    EXPECT_THROW(GenerateRandomString(4, ""), std::invalid_argument);
}

TEST(UiScaleMatch, TheThresholdIsTheReferenceAspectAsAFloat) {
    // 201 / 437 is about 0.45995 and 1016 / 2208 about 0.46014, so these two lines pin the
    // threshold closely from both sides.
    EXPECT_EQ(GetMatchWidthOrHeight(201, 437), 0.0f);    // exactly the threshold: not wider
    EXPECT_EQ(GetMatchWidthOrHeight(1016, 2208), 1.0f);  // 0.4601: just above it, not at 0.46
    EXPECT_EQ(GetMatchWidthOrHeight(1080, 2400), 0.0f);  // 0.45
}

class RecordingLogger final : public Logger {
public:
    void Write(LogLevel level, std::string_view message) override {
        // Lines of other levels are dropped, so the exact comparison at the end sees Info messages
        // alone.
        if (level == LogLevel::Info) lines.emplace_back(message);
    }
    std::vector<std::string> lines;
};

TEST(SceneHelpers, LifeCycleLinesAndTheSharedClipPhase) {
    auto logger = std::make_shared<RecordingLogger>();
    auto clock = std::make_shared<app::SimulatedClock>();
    app::Engine engine({.clock = clock, .logger = logger});
    scene::Node& node = engine.Scenes().Kept().CreateRoot("Panel");
    node.Add<LogComponentLifeCycle>();

    auto clip = std::make_shared<animation::AnimationClip>("pulse", 2.0f);
    // The curve rises from 0 to 1 in 2 s, so the value is the clip time divided by 2.
    clip->SetCurve("alpha", animation::AnimationCurve::Linear(0, 0, 2, 1));
    // -1 lies outside the curve, so a clip that is not sampled cannot pass for one at its start.
    float alpha = -1;
    animation::ClipBindings bindings;
    bindings.Bind("alpha", [&](float v) { alpha = v; });
    node.Add<PlaySynchronizedClip>({.clip = clip, .bindings = bindings});

    for (int i = 0; i < 16; ++i) {  // 2.5 s of frame time at 1/6 s a frame
        clock->Advance(TimeSpan::FromSeconds(1.0 / 6));
        engine.Step({});
    }
    // The 16 frames count as 15 steps of 1/6 s, which is 2.5 s; less one 2 s round that leaves 0.5
    // s, and 0.5 / 2 = 0.25.
    EXPECT_NEAR(alpha, 0.25f, 1e-3f);  // 2.5 s modulo the 2 s clip, a quarter through
    // Destroying the node adds the last two lines; one more frame runs before the log is compared.
    node.Destroy();
    clock->Advance(TimeSpan::FromSeconds(1.0 / 6));
    engine.Step({});
    EXPECT_EQ(logger->lines, (std::vector<std::string>{"Panel OnCreated", "Panel OnEnabled", "Panel Start",
                                                       "Panel OnDisabled", "Panel OnDestroyed"}));
}

}  // namespace
}  // namespace px::utilities
