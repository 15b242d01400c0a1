#pragma once

#include "common/scene_management/scene_active_handler.h"
#include "engine/animation/tween.h"
#include "engine/scene/component.h"
#include "engine/ui/canvas_group.h"

namespace px::presentation {

// Shows and hides the loading screen's root by fading its canvas group; the node is inactive once hidden.
class LoadingScreenFade final : public scene::Component, public scene_management::ISceneActiveHandler {
public:
    static constexpr float Duration = 0.3f;

    struct Settings {
        scene::Ref<ui::CanvasGroup> group;
    };

    explicit LoadingScreenFade(Settings settings) : group_(std::move(settings.group)) {}

    tasks::Task<> SetActiveAsync(bool active, bool skip) override;

private:
    scene::Ref<ui::CanvasGroup> group_;
    animation::Tween fade_;
};

}  // namespace px::presentation
