/*
 * Settles in OnCreated which presenter stays, and records it in isInstance_, which Start then
 * reads before subscribing.
 */
#include "common/audio/background_music_presenter.h"

#include <vector>

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"

namespace px::audio {

void BackgroundMusicPresenter::OnCreated() {
    scene::SceneManager& scenes = GetNode().Scenes();
    std::vector<scene::Scene*> all = scenes.LoadedScenes();
    all.push_back(&scenes.Kept());
    for (scene::Scene* scene : all) {
        for (BackgroundMusicPresenter* other : scene->FindAll<BackgroundMusicPresenter>()) {
            // Only a presenter that has already claimed the role counts, so two new ones cannot
            // both give way to each other.
            if (other != this && other->isInstance_) {
                GetNode().Destroy();
                return;
            }
        }
    }
    isInstance_ = true;
    GetNode().SetKeepAcrossLoads(true);
}

void BackgroundMusicPresenter::Start() {
    // A presenter that gave way must not start the music a second time.
    if (!isInstance_) return;
    bootstrappedSubscription_ = settings_.isBootstrapped.Subscribe([this](bool bootstrapped) {
        if (!bootstrapped || !settings_.backgroundMusic) return;
        if (const std::shared_ptr<ISoundFX> music = settings_.backgroundMusic.Value()) (void)music->Play();
    });
}

}  // namespace px::audio
