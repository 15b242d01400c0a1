#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/tasks/scope.h"
#include "core/tasks/task.h"
#include "engine/device/link_opener.h"
#include "sdk/cloud/review_flow.h"

namespace px::rate_app {

// The platform's own rating dialog.
class INativeRateAppPopUpDialogProvider {
public:
    virtual ~INativeRateAppPopUpDialogProvider() = default;
    // Completes when the dialog has finished, whatever the player did in it.
    virtual tasks::Task<> Show() = 0;
};

// The review flow, and the store's page of the game when the flow cannot run.
class ReviewFlowRateAppDialogProvider final : public INativeRateAppPopUpDialogProvider {
public:
    // The store's address of an application without its id.
    static constexpr std::string_view StoreUrlPrefix = "https://store.example.com/apps/details?id=";

    ReviewFlowRateAppDialogProvider(std::shared_ptr<cloud::IReviewFlow> reviewFlow,
                                    std::shared_ptr<device::LinkOpener> links, std::string applicationId);

    tasks::Task<> Show() override;

private:
    tasks::Task<> Run();
    void OpenStorePage();

    std::shared_ptr<cloud::IReviewFlow> reviewFlow_;
    std::shared_ptr<device::LinkOpener> links_;
    std::string applicationId_;
    tasks::Scope scope_;
};

}  // namespace px::rate_app
