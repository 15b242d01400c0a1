#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/bootstrap/bootstrap_runner.h"
#include "common/crafting_rarities/equipment_crafting_item_rarity.h"
#include "common/dependency_injection/binding_observer.h"
#include "common/dependency_injection/bootstrapping_container.h"
#include "core/tasks/scope.h"
#include "core/tasks/task.h"
#include "core/text/culture.h"
#include "engine/app/engine.h"
#include "engine/device/link_opener.h"
#include "engine/files/file_system.h"
#include "game/bootstrapping/bootstrap_project.h"
#include "sdk/attribution/attribution_sdk.h"

namespace px::game {

// The game without any view: the real composition root and its runner on an engine, with the scene table's
// scenes as empty placeholders. Tests and the tools that play the domain headless (pacing) drive it by stepping
// the engine; nothing here steps it.
class HeadlessGame {
public:
    struct Settings {
        // Must outlive the HeadlessGame. Its scene manager receives the placeholders of the scene table.
        app::Engine& engine;
        std::shared_ptr<files::FileSystem> files;
        std::string dataFolder = "/data";
        // The configuration assets with their stored defaults and the rewarded placements, as the content gives
        // them.
        std::vector<std::shared_ptr<dependency_injection::IBindingObserver>> content;
        crafting_rarities::EquipmentCraftingItemRarities craftingRarities;
        TimeSpan retryTimeout = TimeSpan::FromSeconds(30);
        // Null means the local stand-in; a test may hand one in to read what it was told.
        std::shared_ptr<attribution::IAttributionSdk> attributionSdk;
        // The player's regional format, which start-up installs for the texts shown.
        text::Culture culture;
        // Installs the live operations, as --with live-ops does.
        bool withLiveOps = false;
        // Installs the account and cloud services over the stand-in cloud in this SQLite file, as --with cloud does.
        bool withCloud = false;
        std::string cloudDatabasePath;
        // The stand-in cloud refuses every call, as --cloud-mode failing makes it.
        bool cloudFailing = false;
        // Where the rating prompt opens the store's page; null opens nothing.
        std::shared_ptr<device::LinkOpener> links;
        // Writes the save file on a worker thread, as the game in a window does; `files` must allow that. Off,
        // every write ends within its frame and runs do not depend on timing.
        bool saveInBackground = false;
    };

    explicit HeadlessGame(Settings settings);
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;
    // Disposes the last attempt's services while the engine is still whole.
    ~HeadlessGame();

    // Starts start-up; it runs in the frames the caller steps.
    void Start();
    bool IsBootstrapped() const { return runner_->IsBootstrapped().Value(); }
    bootstrap::BootstrapRunner& Runner() { return *runner_; }
    BootstrapProjectInternal& Root() { return *root_; }
    // The current attempt's container; std::logic_error before Start.
    const dependency_injection::BootstrappingContainer& Container() const;

    template <typename T>
    dependency_injection::Bound<T> Get(const dependency_injection::BindingKey& key = {}) const {
        return Container().Get<T>(key);
    }

    // The player taps the target once.
    void Tap() const;
    // How often a cloud copy that replaced the save has started the game again on it, as the window does.
    int Restarts() const { return restarts_; }

private:
    tasks::Task<> Restart();

    Settings settings_;
    std::shared_ptr<BootstrapProjectInternal> root_;
    std::shared_ptr<bootstrap::ProjectBootstrapRunner> runner_;
    int restarts_ = 0;
    // Last, so that a waiting restart ends before the fields it uses.
    tasks::Scope restartScope_;
};

}  // namespace px::game
