/*
 * Drives a node's active state through optional animations. The field isActive_ holds the last
 * request, not what the node shows at the moment, so it can be ahead of a running hide. The async
 * form and Start both go through SetActive, and the scope in animation_ holds the one animation
 * that may still report its end.
 */
#include "common/ui/animations/active_handler.h"

#include "core/tasks/completion_source.h"
#include "engine/scene/node.h"

namespace px::ui_kit {

void ActiveHandler::SetActive(bool value, bool skip, std::function<void()> onComplete) {
    // Recorded even for a request that changes nothing: hiding before Start matches the initial
    // false, and only this flag makes Start carry it out.
    hasBeenSetBefore_ = true;
    if (value == isActive_) {
        if (onComplete) onComplete();
        return;
    }
    animation_.Cancel();
    // Set before the node changes: enabling and disabling run inside SetActive and may ask again.
    isActive_ = value;
    scene::Node& node = GetNode();
    SerializableAnimation* show = settings_.showAnimation.get();
    SerializableAnimation* hide = settings_.hideAnimation.get();
    if (skip) {
        if (value) {
            node.SetActive(true);
            if (show) show->Skip();
        } else {
            if (hide) hide->Skip();
            node.SetActive(false);
        }
        if (onComplete) onComplete();
        return;
    }
    if (value) {
        node.SetActive(true);
        if (settings_.onShow) settings_.onShow();
        if (show) {
            animation_.Start(show->Play(std::move(onComplete))).Forget();
        } else if (onComplete) {
            onComplete();
        }
        return;
    }
    if (settings_.onHide) settings_.onHide();
    // Under an inactive parent no hide animation is played; the node is deactivated at once, after
    // onHide.
    if (hide && node.ActiveInHierarchy()) {
        animation_
            .Start(hide->Play([alive = Lifetime(), &node, onComplete = std::move(onComplete)] {
                // The node is held by reference and touched only while the handler lives;
                // onComplete runs either way.
                if (!alive.expired()) node.SetActive(false);
                if (onComplete) onComplete();
            }))
            .Forget();
    } else {
        node.SetActive(false);
        if (onComplete) onComplete();
    }
}

tasks::Task<> ActiveHandler::SetActiveAsync(bool value, bool skip) {
    // Dropped with an interrupted transition's completion, which cancels the task.
    auto done = std::make_shared<tasks::CompletionSource<>>();
    tasks::Task<> task = done->GetTask();
    // This may complete before it returns, and the task handed back is then already finished.
    SetActive(value, skip, [done] { done->TrySetResult(); });
    return task;
}

void ActiveHandler::Start() {
    if (hasBeenSetBefore_) {
        const bool requested = isActive_;
        // Flipped so that SetActive does not take the request for one already met and return
        // early.
        isActive_ = !requested;
        SetActive(requested, true, {});
        return;
    }
    isActive_ = false;
    SetActive(true, !settings_.playShowOnStart, {});
}

// Deactivating the node at the end of a hide leads here too, so both animations are reset for
// their next use.
void ActiveHandler::OnDisabled() {
    animation_.Cancel();
    if (settings_.showAnimation) settings_.showAnimation->Reset();
    if (settings_.hideAnimation) settings_.hideAnimation->Reset();
}

}  // namespace px::ui_kit
