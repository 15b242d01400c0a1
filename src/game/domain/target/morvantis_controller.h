#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "common/big_numbers/big_double.h"
#include "common/dependency_injection/disposable.h"
#include "common/initializables/initializable.h"
#include "common/inventory/inventory_item_collection.h"
#include "common/processing_pipelines/modifier_handle.h"
#include "common/processing_pipelines/processing_pipeline_stat.h"
#include "common/ticks/tickable.h"
#include "core/rx/observable.h"
#include "core/rx/property.h"
#include "core/rx/subject.h"
#include "core/rx/subscription.h"
#include "game/domain/attacks/attacks_controller.h"
#include "game/domain/damage_statistics/damage_stat_provider.h"
#include "game/domain/ids/attacker_ids.h"
#include "game/domain/levels/level_controller.h"
#include "game/domain/target/damage_receiver.h"

namespace px::target {

// The target every attacker hits and the player taps.
class IMorvantisController : public IDamageReceiver {
public:
    // The shards earned in a frame from presentable damage; at most once a frame and only when positive.
    virtual rx::Observable<BigDouble> OnShardsEarned() const = 0;
    virtual const rx::ReadOnlyProperty<BigDouble>& CurrentHealth() const = 0;
    // 0 at full health, 1 at none.
    virtual const rx::ReadOnlyProperty<float>& Progress() const = 0;
    // The display and orbit scale, between the level's start and target scale.
    virtual const rx::ReadOnlyProperty<float>& Scale() const = 0;
    // Sends a tap attack sized by the "Total" damage per second.
    virtual void OnTapped() = 0;
};

// Gathers each frame's damage per source, pays it as "shards" through the "DamageIncome" stat, lowers the health
// while canDealDamage holds and completes the level at zero. Ticks after the attacks controller and the damage
// statistics.
//
// At start-up the health saved with the level is kept, unless it is not positive (a new game, or a record
// without it) or above the level's full health; level starts after that refill it.
class MorvantisController final : public IMorvantisController,
                                  public initializables::IInitializable,
                                  public ticks::ITickable,
                                  public dependency_injection::IDisposable {
public:
    using BigStat = processing_pipelines::ProcessingPipelineStat<BigDouble>;

    static inline const BigDouble MinTapDamage = BigDouble(5.0);

    // The health of the level save record.
    MorvantisController(std::shared_ptr<inventory::IInventoryItemCollection> inventory,
                        std::shared_ptr<BigStat> tapDamageDpsPercentage, std::shared_ptr<BigStat> damageIncome,
                        std::shared_ptr<levels::ILevelController> levels,
                        std::shared_ptr<attacks::IAttacksController> attacks,
                        std::shared_ptr<damage_statistics::IDamageStatProvider> damageStats,
                        const rx::ReadOnlyProperty<bool>& canDealDamage, const BigDouble& savedHealth);
    ~MorvantisController() override;

    rx::Observable<BigDouble> OnShardsEarned() const override { return onShardsEarned_.AsObservable(); }
    const rx::ReadOnlyProperty<BigDouble>& CurrentHealth() const override { return currentHealth_; }
    const rx::ReadOnlyProperty<float>& Progress() const override { return progress_; }
    const rx::ReadOnlyProperty<float>& Scale() const override { return scale_; }
    void OnTapped() override;
    void Damage(std::string_view source, const BigDouble& damage) override;

    void Initialize() override;
    void Tick(float deltaTimeInSeconds) override;
    void Dispose() override;

private:
    void StartLevel(bool keepHealth);
    void DisposeLevel();

    std::shared_ptr<inventory::IInventoryItemCollection> inventory_;
    std::shared_ptr<BigStat> tapDamageDpsPercentage_;
    std::shared_ptr<BigStat> damageIncome_;
    std::shared_ptr<levels::ILevelController> levels_;
    std::shared_ptr<attacks::IAttacksController> attacks_;
    std::shared_ptr<damage_statistics::IDamageStatProvider> damageStats_;
    bool canDealDamage_ = true;
    rx::Subscription canDealDamageSubscription_;
    rx::Property<BigDouble> currentHealth_;
    rx::DerivedProperty<float> progress_;
    rx::DerivedProperty<float> scale_;
    // In the order of AttackerIds::All.
    std::array<BigDouble, ids::AttackerIds::All.size()> damageBySourceThisFrame_{};
    rx::Subject<BigDouble> onShardsEarned_;
    rx::Subscription levelStarts_;
    processing_pipelines::ModifierHandle levelTapModifier_;
};

}  // namespace px::target
