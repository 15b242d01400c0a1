/*
 * Completes a root save record with default members and lets one record take over the members of
 * another by sharing pointers, not by copying the objects behind them.
 */
#include "game/domain/game_save/game_save_data.h"

namespace px::game_save {
namespace {

template <class T>
void MakeIfNull(std::shared_ptr<T>& member) {
    if (!member) member = std::make_shared<T>();
}

}  // namespace

void GameSaveData::CreateIfNull(DateTimeOffset utcNow) {
    if (!metaSaveData) metaSaveData = std::make_shared<MetaSaveData>(MetaSaveData::New());
    MakeIfNull(shopSaveData);
    // Written out because MakeIfNull can only default-construct, and this record needs the time.
    if (!idleIncomeSaveData) {
        idleIncomeSaveData =
            std::make_shared<idle_income::IdleIncomeSaveData>(idle_income::IdleIncomeSaveData::New(utcNow));
    }
    MakeIfNull(inventorySaveData);
    MakeIfNull(dailyLoginRewardsSaveData);
    MakeIfNull(levelUpgradesSaveData);
    MakeIfNull(liveOpsEventsSaveData);
    MakeIfNull(luckyDrawSaveData);
    MakeIfNull(battlePassSaveDataCollection);
    MakeIfNull(randomShopSaveDataCollection);
    MakeIfNull(luckyWheelSaveData);
    MakeIfNull(levelSaveData);
    MakeIfNull(onboardingSaveData);
    MakeIfNull(talentSaveData);
    MakeIfNull(timedAdBoostSaveData);
    MakeIfNull(claimableMissionSaveData);
    MakeIfNull(spaceExplorationMissionsSaveData);
    MakeIfNull(equipmentCollectionSaveData);
    MakeIfNull(buildingModifierHeroCollectionSaveData);
}

void GameSaveData::Set(const GameSaveData& other) {
    // The assignment overwrites the flag too, so it is put back afterwards: false here stays false
    // even when `other` holds true.
    const bool flag = forceOverwriteLocalSaveGame;
    *this = other;
    forceOverwriteLocalSaveGame = flag;
}

}  // namespace px::game_save
