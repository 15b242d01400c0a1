#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/scene_management/scene.h"
#include "common/scene_management/scene_loader.h"
#include "core/rx/property.h"
#include "game/domain/ships/asteroid_drill_building.h"
#include "game/domain/ships/attack_building.h"
#include "game/domain/ships/building.h"
#include "game/domain/ships/building_detail_pop_up_presentation_controller.h"
#include "game/domain/ships/kinetic_striker_building.h"
#include "game/domain/ships/rocket_hub_building.h"

namespace px::presentation::ships::testing {

// A ship whose state a test sets directly.
class FakeShip : public virtual px::ships::IBuilding {
public:
    // The configuration is filled in while it can still be changed and then kept through a pointer
    // to const, so it stays fixed for the fake's life. Tests choose the id, which FakeSelection
    // matches on, and the sprite names.
    explicit FakeShip(std::string id, std::string sprite = "ship", std::string silhouette = "ship-silhouette") {
        auto config = std::make_shared<px::ships::MissionControlConfig>();
        config->id = std::move(id);
        config->buildingSprite = std::move(sprite);
        config->silhouetteSprite = std::move(silhouette);
        config_ = std::move(config);
    }

    const px::ships::BuildingConfig& Config() const override { return *config_; }
    const prestige::PrestigeBuildingConfig& PrestigeConfig() const override { return prestige_; }
    const rx::ReadOnlyProperty<bool>& IsUnlocked() const override { return unlocked; }
    const rx::ReadOnlyProperty<int32_t>& Tier() const override { return tier; }
    // No costs and no upgrades: the empty spans refer to no storage, so nothing has to be kept
    // alive for them.
    std::span<const inventory::InventoryItem> UnlockCost() const override { return {}; }
    std::span<const px::ships::LevelUpgradePtr> Upgrades() const override { return {}; }
    const rx::ReadOnlyProperty<int32_t>& PrestigeLevel() const override { return prestigeLevel; }
    const rx::ReadOnlyProperty<bool>& CanPrestige() const override { return canPrestige_; }
    // Tier-up and prestige share one cost property, which no method here changes.
    const rx::ReadOnlyProperty<px::ships::ItemList>& TierUpCost() const override { return costs_; }
    const rx::ReadOnlyProperty<px::ships::ItemList>& PrestigeCost() const override { return costs_; }
    bool TryTierUp() override { return false; }
    // Succeeds without looking at cost or state. On a ship already at tier 3 it would put the tier
    // back to 1.
    bool TryUnlock() override {
        Unlock();
        return true;
    }
    px::ships::PrestigeResult TryPrestige() override { return px::ships::PrestigeResult::CantAfford; }

    // The order matters to observers. Tier and prestige level are 1 before the unlocked flag
    // changes, so code that reacts to the flag reads the values of an unlocked ship, and code that
    // reacts to the tier still finds the ship locked.
    void Unlock() {
        tier.Set(1);
        prestigeLevel.Set(1);
        unlocked.Set(true);
    }

    rx::Property<bool> unlocked{false};
    rx::Property<int32_t> tier{0};
    rx::Property<int32_t> prestigeLevel{0};

private:
    std::shared_ptr<const px::ships::BuildingConfig> config_;
    prestige::PrestigeBuildingConfig prestige_;
    rx::Property<bool> canPrestige_{false};
    rx::Property<px::ships::ItemList> costs_;
};

class FakeAttackShip final : public FakeShip, public px::ships::IAttackBuilding {
public:
    using FakeShip::FakeShip;
    const rx::ReadOnlyProperty<bool>& IsReloading() const override { return reloading; }
    const rx::ReadOnlyProperty<float>& ReloadProgress() const override { return reloadProgress; }
    const rx::ReadOnlyProperty<float>& AttackProgress() const override { return attackProgress; }
    const rx::ReadOnlyProperty<Vec2>& Position() const override { return position; }

    // Starts at the beginning of a reload, so a view given this ship opens in its reload phase; a
    // test sets this to false to make it fire.
    rx::Property<bool> reloading{true};
    rx::Property<float> reloadProgress{0.0f};
    rx::Property<float> attackProgress{0.0f};
    // Away from the origin on the diagonal, which gives the laser test a direction with equal x
    // and y parts to aim along.
    rx::Property<Vec2> position{Vec2{6, 6}};
};

class FakeStriker final : public FakeShip, public px::ships::IKineticStrikerBuilding {
public:
    FakeStriker() : FakeShip("KineticStrikerBuilding") {}
    const rx::ReadOnlyProperty<Vec2>& Position() const override { return position; }
    const rx::ReadOnlyProperty<bool>& IsReloading() const override { return reloading; }
    const rx::ReadOnlyProperty<float>& ReloadProgress() const override { return reloadProgress; }
    const rx::ReadOnlyProperty<int32_t>& CurrentAttackCount() const override { return attackCount; }

    rx::Property<Vec2> position{Vec2{0, 8}};
    rx::Property<bool> reloading{true};
    rx::Property<float> reloadProgress{0.0f};
    // Shots fired so far. The test sets it by hand, since nothing ties it to the reload.
    rx::Property<int32_t> attackCount{0};
};

class FakeDrill final : public FakeShip, public px::ships::IAsteroidDrillBuilding {
public:
    FakeDrill() : FakeShip("AsteroidDrillBuilding") { drill_.attackDurationSeconds = 2; }
    const px::ships::AsteroidDrillBuildingConfig& DrillConfig() const override { return drill_; }
    const rx::ReadOnlyProperty<Vec2>& Position() const override { return position; }
    const rx::ReadOnlyProperty<bool>& IsReloading() const override { return reloading; }
    const rx::ReadOnlyProperty<float>& ReloadProgress() const override { return reloadProgress; }
    const rx::ReadOnlyProperty<float>& AttackProgress() const override { return attackProgress; }

    rx::Property<Vec2> position{Vec2{-6, 6}};
    // Unlike the attack ship and the striker, the drill starts out working, so its view begins
    // with the drilling motion.
    rx::Property<bool> reloading{false};
    rx::Property<float> reloadProgress{0.0f};
    rx::Property<float> attackProgress{0.0f};

private:
    px::ships::AsteroidDrillBuildingConfig drill_;
};

class FakeRocketHub final : public FakeShip, public px::ships::IRocketHubBuilding {
public:
    FakeRocketHub() : FakeShip("RocketHubBuilding") {}
    const rx::ReadOnlyProperty<float>& ProgressToNextAttack() const override { return progress; }
    // Not limited to the range from 0 to 1, so a test can pass an overshoot such as 1.7 and check
    // that the view clamps it.
    rx::Property<float> progress{0.0f};
};

// The selection controller as the pop-up sees it: selecting a ship opens the pop-up.
class FakeSelection final : public px::ships::IBuildingDetailPopUpPresentationController {
public:
    FakeSelection(std::vector<std::shared_ptr<px::ships::IBuilding>> ships, std::shared_ptr<rx::Property<bool>> popUp)
        : ships_(std::move(ships)), popUp_(std::move(popUp)) {}
    const rx::ReadOnlyProperty<std::shared_ptr<px::ships::IBuilding>>& SelectedBuilding() const override {
        return selected_;
    }
    const rx::ReadOnlyProperty<px::ships::LevelUpgradePtr>& SelectedLevelUpgrade() const override { return upgrade_; }
    void SelectBuilding(std::string_view id, std::optional<std::string_view> = std::nullopt) override {
        // The request is recorded before the lookup, so an id that matches no ship is listed as
        // well. The string is a copy, because the view passed in may not outlive the call.
        selections.emplace_back(id);
        for (const auto& ship : ships_)
            if (ship->Config().id == id) selected_.Set(ship);
        // Raised after the selection is set, so an observer of the flag already finds the new
        // ship. With an unknown id the flag still goes up and the earlier selection stays.
        popUp_->Set(true);
    }
    void SelectLevelUpgrade(std::string_view) override {}
    void SelectNextBuilding() override {}
    void SelectPreviousBuilding() override {}

    std::vector<std::string> selections;

private:
    std::vector<std::shared_ptr<px::ships::IBuilding>> ships_;
    std::shared_ptr<rx::Property<bool>> popUp_;
    rx::Property<std::shared_ptr<px::ships::IBuilding>> selected_;
    // Stays at its initial value, as the level upgrade methods above do nothing.
    rx::Property<px::ships::LevelUpgradePtr> upgrade_;
};

}  // namespace px::presentation::ships::testing
