/*
 * Implements the sections of the debug menu: adding items, forcing progress, resetting the player
 * and changing the time. The objects they work on may be absent, so most actions check their
 * pointers first and do nothing without them. Most progress goes through optional hooks in the
 * settings, with the menu working out how many steps are missing. Resetting the player, completing
 * the onboarding and applying a time offset end by quitting the engine if there is one.
 */
#include "game/debug/debug_menu.h"

#include <array>
#include <charconv>
#include <cmath>
#include <vector>

#include <fmt/format.h>

#include "common/big_numbers/big_double.h"
#include "core/log/log.h"
#include "core/random/random.h"
#include "core/runtime.h"
#include "core/tasks/scheduler.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "game/domain/ids/item_ids.h"

namespace px::debug {

namespace {

// Items whose amount is a BigDouble made from the coefficient and the exponent. AddItem tests this
// list before the next one, so an id belongs in only one of them.
constexpr std::array<std::string_view, 4> BigNumberItems = {"shards", "soft-currency", "knowledge", "energy"};
// Items counted in whole numbers; for these the exponent field is ignored.
constexpr std::array<std::string_view, 7> IntItems = {
    "hero-xp", "singularity", "orbiting-attackers", "researchers", "hard-currency", "rocket-xp", "operators"};

// Succeeds only if the whole text is a number that fits T: "12" parses, while "12a", " 12" and an
// empty text fail, because from_chars skips no spaces and the end must be reached.
template <typename T>
bool Parse(std::string_view text, T& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

template <typename T>
T ParsedOr0(const scene::Ref<ui::TextInput>& input) {
    T value{};
    // Returns a fresh T{} instead of value, because for "12a" the parse has already written 12
    // when the trailing letter makes it fail. A missing field and malformed text thus both read as
    // 0.
    if (!input || !Parse(input->Text().Value(), value)) return T{};
    return value;
}

bool Contains(std::span<const std::string_view> ids, std::string_view id) {
    return std::ranges::find(ids, id) != ids.end();
}

// Hooks are optional: an unset one turns the call into a no-op.
template <typename Hook, typename... Args>
void Call(const Hook& hook, Args&&... args) {
    if (hook) hook(std::forward<Args>(args)...);
}

}  // namespace

// ---- Inventory

float DebugMenuInventory::Coefficient() const {
    return ParsedOr0<float>(settings_.coefficientInputField);
}

int32_t DebugMenuInventory::Exponent() const {
    return ParsedOr0<int32_t>(settings_.exponentInputField);
}

// With 1.5 and 3 in the two fields, a big number item receives BigDouble(1.5, 3), while an integer
// item receives 1. An id in neither list throws, but only when there is an inventory, since that
// check comes first.
void DebugMenuInventory::AddItem(std::string_view itemId) {
    if (!inventory_) return;
    if (Contains(BigNumberItems, itemId)) {
        inventory_->Add(itemId, BigDouble(Coefficient(), Exponent()));
    } else if (Contains(IntItems, itemId)) {
        inventory_->Add(itemId, static_cast<int32_t>(std::trunc(Coefficient())));
    } else {
        throw std::logic_error(fmt::format("The debug menu cannot add \"{}\"", itemId));
    }
}

// Hero shards and crafting items are in neither list, so they are recognised by the ItemIds
// functions before AddItem could throw on them. An empty id is only logged.
void DebugMenuInventory::AddSpecificItem() {
    const std::string id = settings_.specificItemIdInputField ? settings_.specificItemIdInputField->Text().Value() : "";
    if (id.empty()) {
        log::Error("Item ID is null or empty");
        return;
    }
    if (ids::ItemIds::Heroes::GetIsHeroShard(id) || ids::ItemIds::Equipment::GetIsCraftingItem(id)) {
        if (inventory_) inventory_->Add(id, static_cast<int32_t>(std::trunc(Coefficient())));
        return;
    }
    AddItem(id);
}

// ---- Level

scene_injection::Injectables DebugMenuLevel::GetAdditionalInjectables() {
    // Collects one request for each member that is to be filled. The building is asked for under
    // the key "Mothership", the others by their type alone.
    scene_injection::Injectables requests;
    const auto add = [&requests](scene_injection::Injectables more) {
        for (auto& request : more) requests.push_back(std::move(request));
    };
    add(Inject<ships::IBuilding>(motherBuilding_, dependency_injection::BindingKey("Mothership")));
    add(Inject<inventory::IInventoryItemCollection>(inventory_));
    add(Inject<ships::BuildingsById>(allBuildings_));
    add(Inject<level_upgrades::UpgradesById>(allLevelUpgrades_));
    add(Inject<talents::ITalentCollectionController>(talentCollectionController_));
    add(Inject<heroes::HeroesById>(allHeroes_));
    add(Inject<equipment::EquipmentById>(equipment_));
    add(Inject<equipment::IEquipmentItemLevelController>(equipmentLevelController_));
    return requests;
}

void DebugMenuLevel::CompleteLevel() {
    if (level_) level_->CompleteLevel();
}

// One tier up is what unlocks a building here, so each locked one gets a single step and the
// unlocked ones are left alone.
void DebugMenuLevel::UnlockAllBuildings() {
    if (!allBuildings_) return;
    for (const auto& [id, building] : *allBuildings_) {
        if (!building->IsUnlocked().Value()) Call(settings_.hooks.buildingTierUp, *building, 1);
    }
}

// A building at tier 2 of 5 gets one hook call with 3; one already at its maximum gets none.
void DebugMenuLevel::MaxTierAllBuildings() {
    if (!allBuildings_) return;
    for (const auto& [id, building] : *allBuildings_) {
        const int32_t missing = building->Config().MaxTier() - building->Tier().Value();
        if (missing > 0) Call(settings_.hooks.buildingTierUp, *building, missing);
    }
}

// Does not wait for the result: the levelling carries on over later frames.
void DebugMenuLevel::MaxLevelAllLevelUpgrades() {
    StartRoutine(&DebugMenuLevel::MaxAllLevelUpgradesAsync, this).Forget();
}

// Raises one level per frame, one upgrade after another: three upgrades that each lack 10 levels
// take about 30 frames.
tasks::Task<> DebugMenuLevel::MaxAllLevelUpgradesAsync() {
    if (!allLevelUpgrades_) co_return;
    for (const auto& [id, upgrade] : *allLevelUpgrades_) {
        while (upgrade->CurrentLevel().Value() < upgrade->Config().MaxLevel()) {
            const int32_t before = upgrade->CurrentLevel().Value();
            Call(settings_.hooks.levelUpgradeLevelUp, *upgrade, 1);
            // A hook that changes nothing would keep this loop waiting for ever.
            if (upgrade->CurrentLevel().Value() == before) break;
            co_await tasks::NextFrame();
        }
    }
}

void DebugMenuLevel::MaxAllHeroes() {
    if (!allHeroes_) return;
    for (const auto& [id, hero] : *allHeroes_) {
        const int32_t stars = hero->Config().MaxStarLevel() - hero->StarLevel().Value();
        if (stars > 0) Call(settings_.hooks.heroStarLevelUp, *hero, stars);
        // The entries count from level 0, so the top level is size - 1: with 11 entries and a hero
        // at level 4, 6 levels are missing. The cast comes before the subtraction, so an empty
        // list gives -1 instead of wrapping round to a huge unsigned number. The level is read
        // after the star hook has run.
        const int32_t levels = static_cast<int32_t>(hero->Config().levels.size()) - 1 - hero->Level().Value();
        if (levels > 0) Call(settings_.hooks.heroLevelUp, *hero, levels);
    }
}

void DebugMenuLevel::UnlockAllTalents() {
    if (talentCollectionController_) talentCollectionController_->DebugUnlockAllTalents();
}

// The hook runs first, so if it already unlocks the mothership, no cost is added. Otherwise the
// unlock cost is put into the inventory just before TryUnlock, so that the unlock can be paid for.
// Quit follows in either case.
void DebugMenuLevel::CompleteOnboarding() {
    Call(settings_.hooks.onboardingComplete);
    if (motherBuilding_ && inventory_ && !motherBuilding_->IsUnlocked().Value()) {
        inventory_->Add(motherBuilding_->UnlockCost());
        motherBuilding_->TryUnlock();
    }
    Quit();
}

void DebugMenuLevel::UnlockAllEquipment() {
    if (!equipment_ || !equipmentLevelController_) return;
    for (const auto& [id, item] : *equipment_) {
        if (!item->IsUnlocked().Value()) Call(settings_.hooks.equipmentLevelUp, *equipmentLevelController_, *item, 1);
    }
}

// Works out the missing levels as for the building tiers; the hook needs the level controller as
// well as the item, so both must be present.
void DebugMenuLevel::MaxLevelAllEquipment() {
    if (!equipment_ || !equipmentLevelController_) return;
    for (const auto& [id, item] : *equipment_) {
        const int32_t missing = item->Config().MaxLevel() - item->Level().Value();
        if (missing > 0) Call(settings_.hooks.equipmentLevelUp, *equipmentLevelController_, *item, missing);
    }
}

void DebugMenuLevel::LevelUpRandomEquipment() {
    if (!equipment_ || !equipmentLevelController_) return;
    // Borrowed pointers: equipment_ keeps the items alive, and the list does not outlast this
    // call.
    std::vector<equipment::IEquipmentController*> below;
    for (const auto& [id, item] : *equipment_) {
        if (item->Level().Value() < item->Config().MaxLevel()) below.push_back(item.get());
    }
    if (below.empty()) {
        log::Info("All equipment is at max level");
        return;
    }
    // The index relies on Range leaving out its upper bound: with 3 candidates the pick must be 0,
    // 1 or 2. The early return above keeps an empty list from getting here.
    const size_t pick = static_cast<size_t>(CurrentRuntime().random->Range(0, static_cast<int32_t>(below.size())));
    Call(settings_.hooks.equipmentLevelUp, *equipmentLevelController_, *below[pick], 1);
}

void DebugMenuLevel::Quit() {
    if (settings_.engine) settings_.engine->Quit();
}

// ---- System

std::string DebugMenuSystem::FrameTimeText(float deltaTime) {
    // The time is in seconds: 0.02 gives "20.0 ms (50 fps)".
    return fmt::format("{:.1f} ms ({:.0f} fps)", deltaTime * 1000, 1 / deltaTime);
}

void DebugMenuSystem::OnComponentEnabled() {
    deltaTime_ = 0;
    if (!settings_.engine) return;
    frames_ = settings_.engine->OnStage(app::Stage::Update, [this] {
        // A moving average that closes a tenth of the gap each frame: starting from 0 with steady
        // 20 ms frames it shows 2, 3.8, then 5.42 ms, so the reading needs a moment to settle
        // after enabling. The unscaled delta keeps the debug time scale out of it.
        deltaTime_ += (settings_.engine->Time().unscaledDelta - deltaTime_) * 0.1f;
        if (settings_.fpsText) settings_.fpsText->SetText(FrameTimeText(deltaTime_));
    });
}

void DebugMenuSystem::DisableDebugMenu() {
    if (settings_.engine) settings_.engine->Scenes().Unload(GetNode().GetScene().Name());
}

// Stops saving, clears the preferences and optionally signs out; the files go either at once or in
// a quit handler. That handler captures copies and a weak pointer instead of this, so it does not
// read the component's members.
void DebugMenuSystem::ResetPlayer(bool signOut) {
    // Nothing may write the save again, or it would come back after the files are gone.
    if (saves_) saves_->Dispose();
    if (settings_.preferences) settings_.preferences->DeleteAll();
    if (signOut) Call(settings_.hooks.signOut);
    // Without an engine there is no last frame to wait for. The flush still has to come before the
    // deletion, since a pending write could create a file again.
    if (!settings_.engine) {
        if (saves_) saves_->FlushWrites();
        DeleteGameFiles();
        return;
    }
    // A write that waits for the end of this frame still runs; the files go after the last frame, once the writes
    // handed to the disk are done.
    quit_ = settings_.engine->OnQuit([files = settings_.files, folder = settings_.dataFolder,
                                      prefs = settings_.preferences, saves = std::weak_ptr(saves_)] {
        // The result is dropped, as the deletion below goes ahead whether or not this save worked.
        if (prefs) (void)prefs->Save();
        // A controller already gone waited for its writes as it went.
        if (const auto live = saves.lock()) live->FlushWrites();
        if (files) DeleteGameFilesIn(*files, folder);
    });
    // Comes after the handler is registered, so that the handler is in place when the engine
    // quits.
    settings_.engine->Quit();
}

void DebugMenuSystem::DeleteGameFiles() {
    if (settings_.files) DeleteGameFilesIn(*settings_.files, settings_.dataFolder);
}

void DebugMenuSystem::Quit() {
    if (settings_.engine) settings_.engine->Quit();
}

// Removes the save, the backup, the preferences and files derived from the first two, and leaves
// anything else in the folder alone. A file that cannot be removed is logged and the loop goes on.
void DeleteGameFilesIn(files::FileSystem& files, std::string_view dataFolder) {
    const game_save::GameSavePaths paths = game_save::GameSavePaths::In(dataFolder);
    const std::string folder(dataFolder);
    const std::string preferences = folder + "/preferences.json";
    const files::ListResult listed = files.List(folder);
    for (const std::string& name : listed.names) {
        const std::string path = fmt::format("{}/{}", folder, name);
        // The dot ends the prefix on purpose: the save's path followed by ".tmp" matches, while
        // the same path followed by "2" belongs to something else and stays.
        const bool ours = path == paths.save || path == paths.backup || path == preferences ||
                          path.starts_with(paths.save + ".") || path.starts_with(paths.backup + ".");
        if (ours && !files.Remove(path).Ok()) log::Error("The debug menu could not delete {}", path);
    }
}

// ---- Time

void DebugMenuTime::OnModelChanged(const std::shared_ptr<time_provider::ITimeProvider>& time) {
    timeProvider_ = time;
    // Without this, a second model would add its handlers to the old ones, and one click would be
    // handled twice.
    disposables_.Clear();
    // The current offset can be read only from the concrete TimeProvider; with another
    // implementation the hours field keeps its text.
    auto* provider = dynamic_cast<time_provider::TimeProvider*>(time.get());
    if (settings_.debugHoursInput && provider) {
        settings_.debugHoursInput->SetText(fmt::format("{}", provider->DebugSystemTimeOffset().TotalHours()));
    }
    if (settings_.debugTimeScaleInput && settings_.engine) {
        settings_.debugTimeScaleInput->SetText(fmt::format("{}", settings_.engine->TimeScale()));
    }
    if (settings_.applyDebugHoursButton) {
        disposables_ += settings_.applyDebugHoursButton->OnClick().Subscribe([this](rx::Unit) {
            int32_t hours = 0;
            // Only whole hours are accepted: "24" is applied, while "1.5" or an empty field leaves
            // the offset unchanged and does not quit.
            if (!settings_.debugHoursInput || !Parse(settings_.debugHoursInput->Text().Value(), hours)) return;
            timeProvider_->DebugSetSystemTimeOffset(TimeSpan::FromHours(hours));
            Quit();
        });
    }
    if (settings_.applyDebugTimeScaleButton) {
        disposables_ += settings_.applyDebugTimeScaleButton->OnClick().Subscribe([this](rx::Unit) {
            float scale = 0;
            if (!settings_.debugTimeScaleInput || !Parse(settings_.debugTimeScaleInput->Text().Value(), scale)) return;
            // Parsing a float also accepts "inf" and "nan", so both are filtered out here along
            // with negative values. A scale of 0 is let through.
            if (settings_.engine && std::isfinite(scale) && scale >= 0) settings_.engine->SetTimeScale(scale);
        });
    }
    if (settings_.engine) {
        // Refreshes both clocks every frame, so a new offset or the passing of time shows without
        // further events.
        disposables_ += settings_.engine->OnStage(app::Stage::Update, [this] {
            if (settings_.timeTextView && timeProvider_) {
                settings_.timeTextView->SetText(fmt::format("Local {}\nUTC {}",
                                                            timeProvider_->GetNow().Local().ToIso8601(),
                                                            timeProvider_->GetNowUtc().UtcDateTime().ToIso8601()));
            }
        });
    }
}

void DebugMenuTime::OnModelChangedToNull() {
    // The subscriptions go before the pointer, because the handler for the hours button uses
    // timeProvider_ without checking it.
    disposables_.Clear();
    timeProvider_.reset();
}

void DebugMenuTime::Quit() {
    if (settings_.engine) settings_.engine->Quit();
}

}  // namespace px::debug
