/*
 * Turns the consent platform's two nested callbacks into one awaitable bool. Each path through
 * them completes the shared source, so the awaiting caller is released on an error too.
 */
#include "common/consent/consent_controller.h"

#include <optional>

#include "core/log/log.h"
#include "core/tasks/completion_source.h"

namespace px::consent {

tasks::Task<bool> ConsentController::CheckForConsentRequirementsAsync() {
    // Shared, so that a platform answering after this task is gone completes nothing that still matters.
    auto completion = std::make_shared<tasks::CompletionSource<bool>>();
    // The callback is handed to the platform itself; a strong pointer in it could keep the
    // platform alive through its own callback.
    const std::weak_ptr<IConsentPlatform> weakPlatform = platform_;
    platform_->Update([completion, weakPlatform](std::optional<ConsentError> error) {
        if (error) {
            log::Error("{} : {}", error->code, error->message);
            completion->TrySetResult(false);
            return;
        }
        const std::shared_ptr<IConsentPlatform> platform = weakPlatform.lock();
        if (!platform) {
            completion->TrySetResult(false);
            return;
        }
        platform->LoadAndShowConsentFormIfRequired([completion](std::optional<ConsentError> formError) {
            if (formError) log::Error("{} : {}", formError->code, formError->message);
            // No form error means true, whether or not a form had to be shown.
            completion->TrySetResult(!formError);
        });
    });
    co_return co_await completion->GetTask();
}

}  // namespace px::consent
