#pragma once

#include <memory>
#include <span>

#include "common/initializables/initializable.h"
#include "common/inventory/inventory_item_collection.h"
#include "core/rx/observable.h"
#include "core/rx/property.h"
#include "core/rx/subject.h"
#include "game/domain/levels/level_config.h"

namespace px::levels {

class ILevelController {
public:
    virtual ~ILevelController() = default;
    virtual std::span<const LevelConfig> LevelConfigs() const = 0;
    virtual rx::Observable<rx::Unit> OnLevelStarted() const = 0;
    virtual rx::Observable<rx::Unit> OnLevelCompleted() const = 0;
    virtual const rx::ReadOnlyProperty<int>& CurrentLevel() const = 0;
    virtual const rx::ReadOnlyProperty<LevelConfig>& CurrentLevelConfig() const = 0;
    // Signals the completion, pays the level's rewards and starts the next level; the last level repeats.
    virtual void CompleteLevel() = 0;
};

// The current level. A new game (saved level 0) starts level 1 in the late-initialize pass; a saved game
// continues its level without a start signal. The collection needs at least one level besides the default.
class LevelController final : public ILevelController, public initializables::ILateInitializable {
public:
    LevelController(std::shared_ptr<const LevelConfigCollection> configCollection,
                    std::shared_ptr<inventory::IInventoryItemCollection> inventory, int savedLevel);

    std::span<const LevelConfig> LevelConfigs() const override { return configCollection_->LevelConfigs(); }
    rx::Observable<rx::Unit> OnLevelStarted() const override { return onLevelStarted_.AsObservable(); }
    rx::Observable<rx::Unit> OnLevelCompleted() const override { return onLevelCompleted_.AsObservable(); }
    const rx::ReadOnlyProperty<int>& CurrentLevel() const override { return currentLevel_; }
    const rx::ReadOnlyProperty<LevelConfig>& CurrentLevelConfig() const override { return currentLevelConfig_; }
    void CompleteLevel() override;

    void LateInitialize() override;

private:
    void StartLevel(int level);

    std::shared_ptr<const LevelConfigCollection> configCollection_;
    std::shared_ptr<inventory::IInventoryItemCollection> inventory_;
    int savedLevel_;
    rx::Property<int> currentLevel_;
    rx::DerivedProperty<LevelConfig> currentLevelConfig_;
    rx::Subject<> onLevelStarted_;
    rx::Subject<> onLevelCompleted_;
};

}  // namespace px::levels
