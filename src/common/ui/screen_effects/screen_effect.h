#pragma once

#include <memory>
#include <optional>

#include "common/reactive_assets/reactive_asset.h"
#include "core/rx/property.h"
#include "core/tasks/completion_source.h"
#include "core/tasks/task.h"

namespace px::ui_kit {

// A named full-screen flourish that code can play and await. Players in a scene watch IsPlaying, play their
// animation or particles and mark the effect completed; with several players the first to finish ends it.
class IScreenEffect {
public:
    virtual ~IScreenEffect() = default;

    // Completes when a player marks the effect completed. While it plays, a second call is refused with a warning
    // and returns a completed task (it does not join the running play).
    virtual tasks::Task<> Play() = 0;
    virtual const rx::ReadOnlyProperty<bool>& IsPlaying() const = 0;
    // Harmless when nothing plays.
    virtual void MarkAsCompleted() = 0;
};

class ScreenEffect final : public IScreenEffect {
public:
    tasks::Task<> Play() override;
    const rx::ReadOnlyProperty<bool>& IsPlaying() const override { return isPlaying_; }
    void MarkAsCompleted() override;

private:
    rx::Property<bool> isPlaying_{false};
    std::optional<tasks::CompletionSource<>> completionSource_;
};

// The asset each effect is addressed by; the composition root binds one ScreenEffect under each.
using ScreenEffectReactiveAsset = reactive_assets::ReactiveAsset<std::shared_ptr<IScreenEffect>>;

}  // namespace px::ui_kit
