#pragma once

#include <span>
#include <string>
#include <vector>

#include "core/tasks/cancellation.h"
#include "core/tasks/task.h"
#include "engine/scene/ref.h"
#include "engine/world/sprite_renderer.h"

namespace px::presentation::ships {

// An animation over a progress from 0 to 1, played on the engine's frame: `playbackSpeed` progress units a
// second, so one pass takes 1 ÷ playbackSpeed seconds. A looping one wraps around and never ends by itself.
class ShipAnimation {
public:
    virtual ~ShipAnimation() = default;

    bool isLoop = false;
    float playbackSpeed = 0.5f;

    // Shows the animation at progress t.
    virtual void Sample(float t) = 0;
    // Samples t at once and then once a frame until t reaches 1 (forever when looping). Cancellation ends it
    // quietly. Fails with std::invalid_argument when playbackSpeed is not positive.
    tasks::Task<> Play(float t, tasks::CancellationToken cancellation);
    void SetPlaybackSpeed(float speed) { playbackSpeed = speed; }
};

// Flips one world sprite through a list of sprites.
class SpriteSheetAnimation final : public ShipAnimation {
public:
    scene::Ref<world::SpriteRenderer> spriteRenderer;
    std::vector<std::string> sprites;

    // Sprite round(clamp(t) × (count − 1)), halves to the even neighbour.
    void Sample(float t) override;
    void Set(std::span<const std::string> list) { sprites.assign(list.begin(), list.end()); }
    // The index Sample shows for t among count sprites.
    static size_t IndexAt(float t, size_t count);
};

}  // namespace px::presentation::ships
