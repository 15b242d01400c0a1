/*
 * Awaits the platform's review flow in two steps, request then launch, and opens the application's
 * store page when either throws a cloud::ReviewError. Both outcomes complete the task normally, so
 * whoever awaits Show cannot tell them apart.
 */
#include "common/rate_app/native_rate_app_dialog.h"

#include <optional>
#include <utility>

#include "core/log/log.h"

namespace px::rate_app {

ReviewFlowRateAppDialogProvider::ReviewFlowRateAppDialogProvider(std::shared_ptr<cloud::IReviewFlow> reviewFlow,
                                                                 std::shared_ptr<device::LinkOpener> links,
                                                                 std::string applicationId)
    : reviewFlow_(std::move(reviewFlow)), links_(std::move(links)), applicationId_(std::move(applicationId)) {}

tasks::Task<> ReviewFlowRateAppDialogProvider::Show() {
    return scope_.Start(&ReviewFlowRateAppDialogProvider::Run, this);
}

tasks::Task<> ReviewFlowRateAppDialogProvider::Run() {
    // Stays empty when the request throws, which sends the code below to the store page instead of
    // launching without a ReviewInfo.
    std::optional<cloud::ReviewInfo> info;
    try {
        info = co_await reviewFlow_->RequestReviewFlow();
    } catch (const cloud::ReviewError& error) {
        log::Error("Error while requesting review flow: {} redirecting to store", cloud::ToString(error.Code()));
    }
    if (!info) {
        OpenStorePage();
        co_return;
    }
    try {
        co_await reviewFlow_->LaunchReviewFlow(*info);
    } catch (const cloud::ReviewError& error) {
        log::Error("Error while requesting launching flow: {} redirecting to store", cloud::ToString(error.Code()));
        OpenStorePage();
        co_return;
    }
    log::Info("Android rate process finished");
}

void ReviewFlowRateAppDialogProvider::OpenStorePage() {
    // Does nothing when links_ is null. The id is appended unescaped, so it must already be fit
    // for a URL query.
    if (links_) links_->Open(std::string(StoreUrlPrefix) + applicationId_);
}

}  // namespace px::rate_app
