#pragma once

#include <memory>
#include <vector>

#include "common/reactive_assets/reactive_asset_reference.h"
#include "common/ui/animations/clip_animator.h"
#include "common/ui/screen_effects/celebration_text_controller.h"
#include "common/ui/screen_effects/screen_effect.h"
#include "common/ui/text/text_view.h"
#include "common/views/reactive_asset_reference_component.h"
#include "core/tasks/task.h"
#include "engine/scene/ref.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"

namespace px::ui_kit {

// Shows queued celebration texts one after another, each with its clip and its screen effect. A text is shown
// once the queue may display; the next follows when the clip has finished: when MarkAnimationFinished is called,
// or, with finishWithClip, when the animator stops playing.
class CelebrationTextPresenter final
    : public views::ReactiveAssetReferenceComponent<std::shared_ptr<ICelebrationTextController>> {
public:
    struct Settings {
        ModelSettings model;
        reactive_assets::AssetOf<std::shared_ptr<IScreenEffect>> screenEffect;
        scene::Ref<ClipAnimator> animation;
        scene::Ref<TextView> headerText;
        scene::Ref<TextView> contentText;
        std::vector<scene::Ref<ui::Graphic>> primaryColorImages;
        std::vector<scene::Ref<ui::Graphic>> secondaryColorImages;
        scene::Ref<ui::Image> icon;
        bool finishWithClip = true;
    };
    explicit CelebrationTextPresenter(Settings settings)
        : ReactiveAssetReferenceComponent(std::move(settings.model)), settings_(std::move(settings)) {}

    void Dequeue();
    void MarkAnimationFinished() { isAwaitingAnimation_ = false; }

protected:
    void OnModelChanged(const std::shared_ptr<ICelebrationTextController>& controller) override;
    // A hidden presenter's routine has ended; it starts again with the next text.
    void OnComponentDisabled() override {
        isDequeuing_ = false;
        isAwaitingAnimation_ = false;
    }

private:
    tasks::Task<> DequeueRoutine(std::shared_ptr<ICelebrationTextController> controller);
    void Show(const CelebrationText& text);

    Settings settings_;
    bool isDequeuing_ = false;
    bool isAwaitingAnimation_ = false;
};

}  // namespace px::ui_kit
