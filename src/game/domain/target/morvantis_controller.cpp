/*
 * Collects damage and settles it once per Tick. Damage only adds to a sum per source; Tick empties
 * the sums, pays shards for them, then lowers the health, so many hits in a frame make one payment
 * and one health change. Health at zero calls CompleteLevel, and each level-start signal leads to
 * StartLevel, which refills it. A tap does not touch the health itself but hands an attack to the
 * attacks controller.
 */
#include "game/domain/target/morvantis_controller.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

#include "game/domain/ids/item_ids.h"

namespace px::target {

namespace {

size_t SourceIndex(std::string_view source) {
    const auto& all = ids::AttackerIds::All;
    const auto found = std::ranges::find(all, source);
    if (found == all.end()) throw std::out_of_range("the target takes no damage from " + std::string(source));
    return static_cast<size_t>(found - all.begin());
}

// Weakspot damage is left out of what OnShardsEarned reports, though it is paid for and lowers the
// health like the rest.
bool IsPresentable(size_t sourceIndex) {
    return ids::AttackerIds::All[sourceIndex] != ids::AttackerIds::Weakspot;
}

}  // namespace

// Members initialize in the order the header declares them, and this depends on it: canDealDamage_
// has its default before the subscription can overwrite it, and currentHealth_, progress_ and
// scale_ each exist before the next derives from them.
MorvantisController::MorvantisController(std::shared_ptr<inventory::IInventoryItemCollection> inventory,
                                         std::shared_ptr<BigStat> tapDamageDpsPercentage,
                                         std::shared_ptr<BigStat> damageIncome,
                                         std::shared_ptr<levels::ILevelController> levels,
                                         std::shared_ptr<attacks::IAttacksController> attacks,
                                         std::shared_ptr<damage_statistics::IDamageStatProvider> damageStats,
                                         const rx::ReadOnlyProperty<bool>& canDealDamage, const BigDouble& savedHealth)
    : inventory_(std::move(inventory)),
      tapDamageDpsPercentage_(std::move(tapDamageDpsPercentage)),
      damageIncome_(std::move(damageIncome)),
      levels_(std::move(levels)),
      attacks_(std::move(attacks)),
      damageStats_(std::move(damageStats)),
      canDealDamageSubscription_(canDealDamage.Subscribe([this](bool can) { canDealDamage_ = can; })),
      currentHealth_(savedHealth),
      progress_(rx::Derive(
          [](const BigDouble& health, const levels::LevelConfig& level) {
              // Divided as big numbers first, since the ratio fits a double even where the two
              // values do not. Health of 250 out of 1000 gives 0.75; saved health above the full
              // value gives a negative result until Initialize corrects it.
              return 1.0f - static_cast<float>((health / level.morvantisHealth).ToDouble());
          },
          currentHealth_.AsReadOnly(), levels_->CurrentLevelConfig())),
      scale_(rx::Derive(
          [](float progress, const levels::LevelConfig& level) {
              // From a start scale of 1 to a target of 3, progress 0.75 gives 2.5. The clamp holds
              // the scale between the two when progress is out of range.
              return level.startScale + std::clamp(progress, 0.0f, 1.0f) * (level.targetScale - level.startScale);
          },
          progress_, levels_->CurrentLevelConfig())) {}

// Takes the tap modifier off the shared stat even if Dispose was not called.
MorvantisController::~MorvantisController() {
    DisposeLevel();
}

void MorvantisController::Initialize() {
    levelStarts_ = levels_->OnLevelStarted().Subscribe([this] { StartLevel(false); });
    StartLevel(true);
}

void MorvantisController::DisposeLevel() {
    levelTapModifier_.Dispose();
}

void MorvantisController::StartLevel(bool keepHealth) {
    // The previous level's tap modifier must go first, or the two would both act on the stat.
    DisposeLevel();
    const levels::LevelConfig& level = levels_->CurrentLevelConfig().Value();
    levelTapModifier_ = tapDamageDpsPercentage_->Apply(level.tapDamageModifierMode, level.tapDamageModifierValue);
    const BigDouble& health = currentHealth_.Value();
    // With full health of 1000, a saved 400 is kept, while 0 or 1500 becomes 1000.
    if (!keepHealth || !(health > BigDouble::Zero()) || health > level.morvantisHealth) {
        currentHealth_.Set(level.morvantisHealth);
    }
    // Hits not yet settled by Tick are dropped, so they do not carry into the new level.
    damageBySourceThisFrame_.fill(BigDouble::Zero());
}

void MorvantisController::Damage(std::string_view source, const BigDouble& damage) {
    BigDouble& sum = damageBySourceThisFrame_[SourceIndex(source)];
    sum = sum + damage;
}

void MorvantisController::Tick(float) {
    BigDouble total;
    BigDouble presentable;
    for (size_t i = 0; i < damageBySourceThisFrame_.size(); ++i) {
        total = total + damageBySourceThisFrame_[i];
        if (IsPresentable(i)) presentable = presentable + damageBySourceThisFrame_[i];
    }
    // Cleared before the calls below, so damage sent in by their watchers is not wiped with this
    // frame's.
    damageBySourceThisFrame_.fill(BigDouble::Zero());
    if (!(total > BigDouble::Zero())) return;

    inventory_->Add(ids::ItemIds::Match::Shards, damageIncome_->Process(total));
    if (presentable > BigDouble::Zero()) {
        // Processed separately because the stat need not scale in proportion. If it doubles its
        // input, 10 damage with 4 from Weakspot pays 20 shards and reports 12.
        const BigDouble shards = damageIncome_->Process(presentable);
        if (shards > BigDouble::Zero()) onShardsEarned_.OnNext(shards);
    }
    // Shards are paid even while the flag is false; only the health is spared.
    if (!canDealDamage_) return;
    // Excess damage stops at zero: 30 health less 50 damage leaves 0, though shards were paid for
    // all 50.
    currentHealth_.Set(BigDouble::Max(BigDouble::Zero(), currentHealth_.Value() - total));
    if (!(currentHealth_.Value() > BigDouble::Zero())) levels_->CompleteLevel();
}

void MorvantisController::OnTapped() {
    const BigDouble& dps = damage_statistics::GetTotalDamagePerSecond(*damageStats_).Value();
    // The minimum keeps a tap useful at little or no damage per second: a processed value of 2
    // becomes 5.
    const BigDouble damage = BigDouble::Max(MinTapDamage, tapDamageDpsPercentage_->Process(dps));
    attacks_->Add(ids::AttackerIds::TapDamage, attacks::AttackType::None, damage, 0.0f, Vec2(0.0f, 0.0f));
}

void MorvantisController::Dispose() {
    // Ended before DisposeLevel, so no level start can apply a fresh modifier afterwards.
    levelStarts_.Dispose();
    canDealDamageSubscription_.Dispose();
    DisposeLevel();
}

}  // namespace px::target
