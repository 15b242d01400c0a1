/*
 * Hands the mediation SDK its user id and key, then waits for its report. The wait is a completion
 * source that lives in the coroutine and is settled by the SDK's event or by cancellation,
 * whichever comes first.
 */
#include "common/ads/bootstrap_mediation_sdk.h"

#include <stdexcept>
#include <utility>

#include "core/tasks/completion_source.h"

namespace px::ads {

BootstrapMediationSdk::BootstrapMediationSdk(std::string userIdKey, std::shared_ptr<IMediationSdk> sdk)
    : userIdKey_(std::move(userIdKey)), sdk_(std::move(sdk)) {}

tasks::Task<> BootstrapMediationSdk::RunInternal(tasks::CancellationToken cancellationToken) {
    tasks::CompletionSource<> initialized;
    // Destroyed before the completion source above it, which the callbacks hold by reference.
    rx::SubscriptionBag subscriptions;
    subscriptions += cancellationToken.OnCancelled([&initialized] { initialized.TrySetCancelled(); });
    try {
        // Subscribed before initializing: an SDK may report within Initialize.
        subscriptions += sdk_->OnInitialized().Subscribe([&initialized, cancellationToken](const rx::Unit&) {
            if (!cancellationToken.IsCancelled()) initialized.TrySetResult();
        });
        sdk_->SetUserId(Get<std::string>(bootstrap::BindingKey(userIdKey_)));
        sdk_->Initialize(Get<MediationSdkConfig>()->sdkKey);
    } catch (const std::exception& error) {
        throw std::runtime_error(std::string("Could not initialize the ad mediation SDK: ") + error.what());
    }
    // Awaited outside the try, so a cancellation is not rewrapped as a set-up error.
    co_await initialized.GetTask();
}

}  // namespace px::ads
