#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "common/dependency_injection/disposable.h"
#include "common/initializables/initializable.h"
#include "core/rx/property.h"
#include "core/rx/subscription.h"
#include "game/domain/talents/tab_talent_collection_config.h"
#include "game/domain/talents/talent_controller.h"

namespace px::talents {

class ITalentClusterController;
using TalentClusterPtr = std::shared_ptr<ITalentClusterController>;

// Whether any of a set of clusters is unlocked, kept up to date while it lives. It holds the clusters weakly: one
// that is gone counts as locked.
class AnyClusterUnlocked {
public:
    // Null entries are skipped.
    explicit AnyClusterUnlocked(std::span<const TalentClusterPtr> clusters);
    AnyClusterUnlocked(const AnyClusterUnlocked&) = delete;
    AnyClusterUnlocked& operator=(const AnyClusterUnlocked&) = delete;

    const rx::ReadOnlyProperty<bool>& Value() const { return value_; }

private:
    std::vector<std::weak_ptr<ITalentClusterController>> clusters_;
    rx::Property<bool> value_{false};
    rx::SubscriptionBag subscriptions_;
};

// One cluster of a tab, as the talent page sees it.
class ITalentClusterController {
public:
    virtual ~ITalentClusterController() = default;

    // In the configuration's order; the first is the cluster's first talent.
    virtual std::span<const std::shared_ptr<ITalentController>> TalentControllers() const = 0;
    // The clusters of the tab whose next indices name this one; empty before the tree links it.
    virtual std::span<const TalentClusterPtr> PreviousTalentClusters() const = 0;
    // Only ever changes from false to true.
    virtual const rx::ReadOnlyProperty<bool>& IsUnlocked() const = 0;
    // Null for a cluster that no cluster follows.
    virtual const rx::ReadOnlyProperty<bool>* IsAnyNextClusterControllerUnlocked() const = 0;
    virtual int32_t ClusterIndex() const = 0;
    virtual int32_t ClusterRowIndex() const = 0;
    virtual int32_t ClusterInsideRowIndex() const = 0;
    virtual std::span<const int32_t> NextClusterIndices() const = 0;
    // Called once by the tree before Initialize; anyNextUnlocked is null when no cluster follows.
    virtual void SetClusterDependencies(std::vector<TalentClusterPtr> previous,
                                        std::unique_ptr<AnyClusterUnlocked> anyNextUnlocked) = 0;
};

// A cluster without previous clusters opens at Initialize. Any other one watches every talent of its previous
// clusters and opens at the first report (the current values at Initialize, then each change) in which none of its
// required talents found in a previous cluster is locked; a required id found in no previous cluster does not
// block, and the previous clusters' own flags do not count.
class TalentClusterController final : public ITalentClusterController,
                                      public initializables::IInitializable,
                                      public dependency_injection::IDisposable {
public:
    TalentClusterController(TalentClusterConfig config, std::vector<std::shared_ptr<ITalentController>> talents);

    std::span<const std::shared_ptr<ITalentController>> TalentControllers() const override { return talents_; }
    std::span<const TalentClusterPtr> PreviousTalentClusters() const override { return previous_; }
    const rx::ReadOnlyProperty<bool>& IsUnlocked() const override { return isUnlocked_; }
    const rx::ReadOnlyProperty<bool>* IsAnyNextClusterControllerUnlocked() const override {
        return anyNextUnlocked_ ? &anyNextUnlocked_->Value() : nullptr;
    }
    int32_t ClusterIndex() const override { return config_.clusterIndex; }
    int32_t ClusterRowIndex() const override { return config_.clusterRowIndex; }
    int32_t ClusterInsideRowIndex() const override { return config_.clusterInsideRowIndex; }
    std::span<const int32_t> NextClusterIndices() const override { return config_.nextClusterIndices; }
    void SetClusterDependencies(std::vector<TalentClusterPtr> previous,
                                std::unique_ptr<AnyClusterUnlocked> anyNextUnlocked) override;

    void Initialize() override;
    // Ends the watching and lets go of the linked clusters.
    void Dispose() override;

private:
    void CheckUnlocked();

    TalentClusterConfig config_;
    std::vector<std::shared_ptr<ITalentController>> talents_;
    std::vector<TalentClusterPtr> previous_;
    std::unique_ptr<AnyClusterUnlocked> anyNextUnlocked_;
    rx::Property<bool> isUnlocked_{false};
    rx::SubscriptionBag subscriptions_;
};

}  // namespace px::talents
