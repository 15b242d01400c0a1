/*
 * Connects the running game to its save data and decides when that data is written. Controllers
 * for level and meta progress work on the shared saveData_, while a list of triggers turns changes
 * in currencies, talents, levels, buildings, upgrades, missions, equipment and onboarding into one
 * stream of save signals. The save controller receives this stream, a separate one for leaving the
 * application, and a file writer. All the features watched here must be bound first, because they
 * are looked up immediately.
 */
#include <memory>
#include <utility>
#include <vector>

#include "common/ads/ads_watched_counter.h"
#include "common/inventory/inventory_item_collection.h"
#include "common/onboarding/onboarding_flow_controller.h"
#include "common/saving/save_file_writer.h"
#include "common/session_management/session_provider.h"
#include "common/time_provider/time_provider.h"
#include "core/rx/observable.h"
#include "core/rx/subscription.h"
#include "game/bootstrapping/bootstrap_project.h"
#include "game/domain/equipment/equipment_controller.h"
#include "game/domain/game_save/backup_save_data_controller.h"
#include "game/domain/game_save/game_save_data_controller.h"
#include "game/domain/game_save/level_save_data_controller.h"
#include "game/domain/game_save/meta_save_data_controller.h"
#include "game/domain/ids/item_ids.h"
#include "game/domain/level_upgrades/level_upgrade.h"
#include "game/domain/levels/level_controller.h"
#include "game/domain/ships/building.h"
#include "game/domain/space_exploration/space_exploration_mission_collection_controller.h"
#include "game/domain/talents/talent_collection_controller.h"
#include "game/domain/target/morvantis_controller.h"

namespace px::game {

namespace {

using rx::Observable;
using rx::Unit;

// Drops the value and keeps only the moment it arrives, so that properties of different types fit
// into one list of triggers.
template <typename T>
Observable<Unit> Signals(const rx::ReadOnlyProperty<T>& value) {
    return value.AsObservable().Select([](const T&) { return Unit{}; });
}

// Joins the sources into one stream that forwards each of their values. Nothing is subscribed
// until someone subscribes to the result; then the sources are subscribed in list order, and each
// new subscriber gets its own set.
Observable<Unit> MergeAll(std::vector<Observable<Unit>> sources) {
    return Observable<Unit>([sources = std::move(sources)](rx::Observer<Unit> observer) {
        // Each source's callback needs the same observer, so it is shared between them. The bag
        // lives in the closure of the returned subscription, and clearing it detaches all the
        // sources together.
        auto down = std::make_shared<rx::Observer<Unit>>(std::move(observer));
        auto upstream = std::make_shared<rx::SubscriptionBag>();
        for (const Observable<Unit>& source : sources) {
            *upstream += source.Subscribe([down](const Unit& unit) { down->OnNext(unit); });
        }
        return rx::Subscription([upstream] { upstream->Clear(); });
    });
}

// The application going to the background or quitting: after either, no frame may follow.
Observable<Unit> GoingAway(app::Engine& engine) {
    // The engine is held by reference and must outlive every subscription made from this stream.
    return Observable<Unit>([&engine](rx::Observer<Unit> observer) {
        auto down = std::make_shared<rx::Observer<Unit>>(std::move(observer));
        auto hooks = std::make_shared<rx::SubscriptionBag>();
        *hooks += engine.OnPause([down](bool paused) {
            // The pause hook also reports resuming, with false, and that must not count as going
            // away.
            if (paused) down->OnNext({});
        });
        *hooks += engine.OnQuit([down] { down->OnNext({}); });
        return rx::Subscription([hooks] { hooks->Clear(); });
    });
}

}  // namespace

void BootstrapProjectInternal::InstallSaving() {
    // This map is used twice: the level save data controller takes the buildings from it, and the
    // trigger loop below watches the same ones.
    const auto buildings = Get<ships::BuildingsById>();
    const auto levels = Get<levels::ILevelController>();
    Bind<game_save::LevelSaveDataController>(std::make_shared<game_save::LevelSaveDataController>(
        saveData_->levelSaveData, *buildings, Get<target::IMorvantisController>(), levels));
    Bind<game_save::MetaSaveDataController>(std::make_shared<game_save::MetaSaveDataController>(
        saveData_->metaSaveData, Get<ads::AdsWatchedCounter>()->AdsWatchedCount().AsObservable(),
        Get<session_management::ISessionProvider>()));

    const auto inventory = Get<inventory::IInventoryItemCollection>();
    std::vector<Observable<Unit>> triggers;
    // Signals once while it is being subscribed and has nothing to release afterwards. As the
    // first entry in the list, it asks for a save before MergeAll subscribes to the other sources,
    // so a run's first save does not wait for a change.
    triggers.emplace_back([](const rx::Observer<Unit>& observer) {
        observer.OnNext({});
        return rx::Subscription();
    });
    triggers.push_back(Signals(inventory->GetStackableItemAmount<int32_t>(ids::ItemIds::Currencies::HardCurrency)));
    triggers.push_back(Signals(inventory->GetStackableItemAmount<int32_t>(ids::ItemIds::Match::Singularity)));
    triggers.push_back(Get<talents::ITalentCollectionController>()->UnlockedTalents().ObserveCountChanged().Select(
        [](size_t) { return Unit{}; }));
    triggers.push_back(Signals(levels->CurrentLevel()));
    // Two triggers per building, so five buildings add ten. The loops go through what exists at
    // this moment, and anything bound later is not watched.
    for (const auto& [id, building] : *buildings) {
        triggers.push_back(Signals(building->Tier()));
        triggers.push_back(Signals(building->PrestigeLevel()));
    }
    for (const auto& upgrade : GetAllOfType<level_upgrades::ILevelUpgrade>().ToVector()) {
        triggers.push_back(Signals(upgrade->CurrentLevel()));
    }
    for (const auto& mission : Get<space_exploration::ISpaceExplorationMissionCollectionController>()->Missions()) {
        triggers.push_back(Signals(mission->IsInProgress()));
        triggers.push_back(Signals(mission->IsCompleted()));
    }
    for (const auto& [id, item] : *Get<equipment::EquipmentById>()) triggers.push_back(Signals(item->Level()));
    for (const auto& [id, flow] : *Get<onboarding::OnboardingFlowsById>())
        triggers.push_back(Signals(flow->IsCompleted()));

    std::shared_ptr<saving::ISaveFileWriter> writer;
    // Both writers work on the same files and differ only in how they write; the rest of the setup
    // does not depend on the choice.
    if (settings_.saveInBackground) {
        writer = std::make_shared<saving::BackgroundSaveFileWriter>(settings_.files);
    } else {
        writer = std::make_shared<saving::SynchronousSaveFileWriter>(settings_.files);
    }
    const auto timeProvider = Get<time_provider::ITimeProvider>();
    // Leaving the application is a separate argument and not one more trigger, so the controller
    // can tell it from an ordinary change. The list of triggers is moved away here, so new
    // triggers have to be added above this point.
    const auto saveController =
        Bind<game_save::GameSaveDataController>(std::make_shared<game_save::GameSaveDataController>(
            std::move(writer), game_save::GameSavePaths::In(settings_.dataFolder), saveData_, timeProvider,
            MergeAll(std::move(triggers)), GoingAway(settings_.engine)));
    // Bound after the save controller, so that it initializes after it and sees the run's first write.
    Bind<game_save::BackupSaveDataController>(
        std::make_shared<game_save::BackupSaveDataController>(saveController, settings_.files, timeProvider));
}

}  // namespace px::game
