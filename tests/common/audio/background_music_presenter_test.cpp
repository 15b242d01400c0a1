/*
 * Checks that background music waits for start-up to complete, plays once, and that a second
 * presenter removes its own node instead of playing. A counting sound stands behind the asset, and
 * both presenters share one settings object.
 */
#include "common/audio/background_music_presenter.h"

#include <gtest/gtest.h>

#include "common/audio/audio_fixture.h"
#include "engine/scene/scene_manager.h"

namespace px::audio {
namespace {

// The using-declaration keeps the base's other Play overloads visible, which the override would
// otherwise hide.
class CountingSound final : public ISoundFX {
public:
    using ISoundFX::Play;
    PlaybackHandle Play(Vec2) override {
        ++plays;
        return {};
    }
    int plays = 0;
};

TEST(BackgroundMusicPresenterTest, PlaysOnceStartUpCompletesAndStaysTheOnlyOne) {
    testing::AudioFixture fixture;
    auto music = std::make_shared<CountingSound>();
    auto asset = std::make_shared<reactive_assets::ReactiveAsset<std::shared_ptr<ISoundFX>>>();
    asset->SetValue(music);
    rx::Property<bool> bootstrapped(false);
    const BackgroundMusicPresenter::Settings settings{.isBootstrapped = bootstrapped.AsObservable(),
                                                      .backgroundMusic = asset};

    scene::Node& first = fixture.engine.Scenes().Kept().CreateRoot("Music");
    first.Add<BackgroundMusicPresenter>(settings);
    fixture.Frame();
    EXPECT_EQ(music->plays, 0) << "not before start-up has completed, also not while a failed one retries";

    bootstrapped.Set(true);
    // No frame runs after the Set, so the presenter has to react to the change at once.
    EXPECT_EQ(music->plays, 1);

    // Held through a Ref because the node is gone after the next frame, when a plain reference
    // would dangle.
    scene::Ref<scene::Node> second = fixture.engine.Scenes().Kept().CreateRoot("Music again");
    second->Add<BackgroundMusicPresenter>(settings);
    fixture.Frame();
    EXPECT_FALSE(second);
    EXPECT_FALSE(first.DestroyRequested());
    EXPECT_EQ(music->plays, 1) << "the second copy plays nothing";
}

}  // namespace
}  // namespace px::audio
