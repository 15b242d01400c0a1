#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/animation/clip_player.h"
#include "engine/scene/component.h"

namespace px::ui_kit {

// Plays clips into its bindings on the frame's time; the default clip is the one screen effects and
// celebration texts play.
class ClipAnimator final : public scene::Component {
public:
    struct Settings {
        animation::ClipBindings bindings;
        std::vector<std::shared_ptr<const animation::AnimationClip>> clips;
        // Empty: the first clip.
        std::string defaultClip;
    };
    explicit ClipAnimator(Settings settings);

    // False, after a warning, for an unknown name.
    bool Play(std::string_view name) { return player_.Play(name); }
    bool PlayDefault() { return DefaultClip() && player_.Play(DefaultClip()->Name()); }
    void Stop() { player_.Stop(); }
    bool IsPlaying() const { return player_.IsPlaying(); }
    // Writes the clip's values at a time (clamped to its length) without playing it.
    void Sample(const animation::AnimationClip& clip, float time) const { clip.Sample(time, bindings_); }
    const animation::AnimationClip* DefaultClip() const;

protected:
    void Update() override;

private:
    animation::ClipBindings bindings_;
    animation::ClipPlayer player_;
    std::string defaultClip_;
    std::shared_ptr<const animation::AnimationClip> first_;
};

}  // namespace px::ui_kit
