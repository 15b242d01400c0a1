#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/animation/animation_clip.h"

namespace px::animation {

enum class ClipWrap : uint8_t { Once, Loop };

// Plays one of its clips at a time into its bindings; the engine (or the owning component) calls Update once a
// frame with the frame time.
class ClipPlayer {
public:
    explicit ClipPlayer(ClipBindings bindings) : bindings_(std::move(bindings)) {}

    // A clip of the same name replaces the one added before.
    void Add(std::shared_ptr<const AnimationClip> clip);

    // Starts the named clip from its beginning and samples it there at once; an unknown name logs a warning,
    // stops nothing and returns false.
    bool Play(std::string_view name, ClipWrap wrap = ClipWrap::Once);
    // Leaves the properties where they stand.
    void Stop() { playing_ = nullptr; }
    // A clip played once is sampled at its end in the update that reaches it, then stops.
    void Update(float deltaTime);

    bool IsPlaying() const { return playing_ != nullptr; }
    // The playing clip, or null.
    const AnimationClip* Playing() const { return playing_.get(); }
    // Where the playing clip stands, 0..length.
    float Time() const { return time_; }
    // Moves the playing clip to a time, clamped to 0..length, and samples it there; nothing when none plays.
    void SetTime(float time);
    const AnimationClip* Find(std::string_view name) const;

private:
    ClipBindings bindings_;
    std::vector<std::shared_ptr<const AnimationClip>> clips_;
    std::shared_ptr<const AnimationClip> playing_;
    ClipWrap wrap_ = ClipWrap::Once;
    float time_ = 0;
};

}  // namespace px::animation
