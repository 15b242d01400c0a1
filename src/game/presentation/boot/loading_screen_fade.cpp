/*
 * Runs the show or hide as a coroutine that finishes only after the fade has been awaited. Showing
 * activates the node before the fade and hiding deactivates it after, so the alpha change happens
 * on an active node both ways.
 */
#include "game/presentation/boot/loading_screen_fade.h"

#include "engine/animation/tween_awaiting.h"
#include "engine/animation/tween_runner.h"
#include "engine/app/engine.h"
#include "engine/scene/node.h"

namespace px::presentation {

tasks::Task<> LoadingScreenFade::SetActiveAsync(bool active, bool skip) {
    scene::Node& node = GetNode();
    ui::CanvasGroup* group = group_.Get();
    // Being active is not enough to return early: a node still part-way through a fade has an
    // alpha between 0 and 1 and must carry on.
    if (node.ActiveSelf() == active && (!group || group->Alpha() == (active ? 1.0f : 0.0f))) co_return;
    fade_.Kill();
    if (active) node.SetActive(true);
    if (group && !skip) {
        // The tween looks the group up through its own reference on each step, as the raw pointer
        // could dangle during the wait.
        scene::Ref<ui::CanvasGroup> target = group_;
        group->SetBlocksRaycasts(active);
        fade_ = GetEngine().Tweens().Play(
            animation::TweenSettings<float>{.get = [target] { return target ? target->Alpha() : 0.0f; },
                                            .set =
                                                [target](float alpha) {
                                                    if (ui::CanvasGroup* found = target.Get()) found->SetAlpha(alpha);
                                                },
                                            .to = active ? 1.0f : 0.0f,
                                            .duration = Duration,
                                            .lifetime = group->Lifetime()});
        co_await animation::WhenEnded(fade_);
    } else if (group) {
        group->SetAlpha(active ? 1.0f : 0.0f);
    }
    if (!active) node.SetActive(false);
}

}  // namespace px::presentation
