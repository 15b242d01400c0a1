/*
 * Builds the two tutorial flows and supplies, for each flow id, the condition that makes it count
 * as done and the steps that play it. CreateWithRelease asks the base class for each flow; a
 * flow's single outer step builds its list of sub-steps when it runs and hands it to Combine. The
 * small helpers further down produce those sub-steps as closures. They capture this factory and
 * fetch services only when they run, so the factory must outlive any step still in use.
 */
#include "game/domain/onboarding/project_onboarding_flow_factory.h"

#include <optional>
#include <stdexcept>
#include <utility>

#include "common/inventory/inventory_item_collection.h"
#include "common/onboarding/onboarding_helpers.h"
#include "common/onboarding/onboarding_pointer_controller.h"
#include "common/onboarding/onboarding_signals.h"
#include "common/scene_management/pop_up_scene_controller.h"
#include "common/scene_management/scene.h"
#include "common/signal_bus/signal_bus.h"
#include "game/domain/extractors/extractor_collection_controller.h"
#include "game/domain/ids/building_ids.h"
#include "game/domain/ids/item_ids.h"
#include "game/domain/level_upgrades/level_upgrade_clicked_signal.h"
#include "game/domain/onboarding/onboarding_ids.h"
#include "game/domain/ships/building.h"

namespace px::onboarding {

namespace {

// Compared with the sceneName of a SceneLoadedSignal, whereas the pop-up's name below serves as
// the binding key of its IScene.
constexpr std::string_view GameSceneName = "s_Game";
constexpr std::string_view ShipDetailPopUpName = "s_ShipDetailPopUp";
constexpr std::string_view Shards = "shards";

using dependency_injection::BindingKey;
using tasks::CancellationToken;
using tasks::Task;

// The parameters are taken by value because a coroutine keeps its own copies of them while
// suspended; references could dangle once the calling step has returned.
Task<> WaitForSceneLoadedSignal(std::shared_ptr<signal_bus::ISignalBus> bus, std::string sceneName,
                                CancellationToken token) {
    co_await WaitFor<SceneLoadedSignal>(
        bus->AsObservable<SceneLoadedSignal>(),
        [sceneName](const SceneLoadedSignal& signal) { return signal.sceneName == sceneName; }, token);
}

// Ends on a click whose id equals upgradeId; clicks on other upgrades leave it waiting.
Task<> WaitForUpgradeClick(std::shared_ptr<signal_bus::ISignalBus> bus, std::string upgradeId,
                           CancellationToken token) {
    using level_upgrades::LevelUpgradeClickedSignal;
    co_await WaitFor<LevelUpgradeClickedSignal>(
        bus->AsObservable<LevelUpgradeClickedSignal>(),
        [upgradeId](const LevelUpgradeClickedSignal& signal) { return signal.id == upgradeId; }, token);
}

Task<> WaitForDialogueEnd(std::shared_ptr<IOnboardingDialogueController> dialogue, CancellationToken token) {
    // A missing text and an empty one both count as the end of the dialogue.
    co_await WaitFor<std::optional<std::string>>(
        dialogue->CurrentDialogueText().AsObservable(),
        [](const std::optional<std::string>& text) { return !text || text->empty(); }, token);
}

}  // namespace

// Both flows are created from the same set of saved records. The hire flow's first step looks the
// build flow up by id in Flows(), so leaving the build flow out here would break the hire flow
// too.
ProjectOnboardingFlowFactory::Created ProjectOnboardingFlowFactory::CreateWithRelease(OnboardingSaveData saveData) {
    OnboardingFlows flows;
    flows.push_back(CreateFlow(std::string(OnboardingFlowIds::BuildMothershipFlow), saveData));
    flows.push_back(CreateFlow(std::string(OnboardingFlowIds::HireExtractorFlow), saveData));
    return {.result = std::move(flows), .release = nullptr};
}

// The returned closures read the game state when called, not when the flow is created, so the
// building and inventory need not be bound yet at this point.
std::function<bool()> ProjectOnboardingFlowFactory::GetIsAutoCompleted(const std::string& id) {
    if (id == OnboardingFlowIds::BuildMothershipFlow) return [this] { return MothershipBuilt(); };
    if (id == OnboardingFlowIds::HireExtractorFlow) return [this] { return ExtractorHired(); };
    throw std::out_of_range("No auto-completion condition defined for onboarding flow with id: " + id);
}

std::vector<OnboardingStep> ProjectOnboardingFlowFactory::GetOnboardingFlowSteps(const std::string& id) {
    if (id == OnboardingFlowIds::BuildMothershipFlow) {
        // The list holds one outer step, so the saved top-level index does not count sub-steps,
        // and adding or reordering these leaves the meaning of stored indexes unchanged.
        return {[this](CancellationToken token) { return Combine(BuildMothershipSteps(), std::move(token)); }};
    }
    if (id == OnboardingFlowIds::HireExtractorFlow) {
        return {[this](CancellationToken token) { return Combine(HireExtractorSteps(), std::move(token)); }};
    }
    // A new flow id needs a branch here and in GetIsAutoCompleted, plus a CreateFlow call in
    // CreateWithRelease.
    throw std::out_of_range("No flow defined for onboarding flow with id: " + id);
}

// The steps are listed in playing order. Mind the key DisableResourceAndBuildUI: sending false
// hides the counters and the build panel, and sending true brings them back once the first shards
// are in.
std::vector<OnboardingStep> ProjectOnboardingFlowFactory::BuildMothershipSteps() {
    using Ids = OnboardingSignalIds;
    const float buildAnimation = config_.mothershipBuildAnimationDuration;
    return {
        [this](CancellationToken token) {
            return WaitForSceneLoadedSignal(Get<signal_bus::ISignalBus>(), std::string(GameSceneName),
                                            std::move(token));
        },
        Signal(Ids::EnableMorvantisFocusCamera, true),
        Signal(Ids::DisableResourceAndBuildUI, false),
        Dialogue(config_.preTapDialogue),
        DialogueFinished(),
        Signal(Ids::EnableMothershipPointer, true),
        ShardsAtLeast(FirstShardsAwaited),
        Signal(Ids::DisableResourceAndBuildUI, true),
        ShardsAtLeast(config_.shardsRequiredToOpenPopUp),
        Signal(Ids::EnableMothershipPointer, false),
        [this](CancellationToken token) {
            // The build button gets its pointer only after this wait for pop-ups to close, and
            // after the tap hint has been switched off.
            return WaitForNoPopUps(Get<scene_management::PopUpSceneController>(), std::move(token));
        },
        PointerOn(config_.buildMothershipButtonPointer),
        Poll([this] { return MothershipBuilt(); }),
        Signal(Ids::EnableMorvantisFocusCamera, false),
        Signal(Ids::EnableMothershipFocusCamera, true),
        PointerOff(config_.buildMothershipButtonPointer),
        // The build animation plays out whatever happens to the flow.
        [buildAnimation](const CancellationToken&) { return WaitSeconds(buildAnimation); },
        PointerOn(config_.mothershipPointer),
        ShipDetailPopUpOpened(),
        PointerOff(config_.mothershipPointer),
    };
    // The static analyser loses the steps copied out of the braced list and calls them leaked.
}  // NOLINT(clang-analyzer-cplusplus.NewDeleteLeaks)

// Each pointer is removed before the next one is added, so the player is led first to the
// upgrade's selection button and then to its buy button.
std::vector<OnboardingStep> ProjectOnboardingFlowFactory::HireExtractorSteps() {
    using Ids = OnboardingSignalIds;
    const float focus = config_.extractorFocusCameraDuration;
    return {
        // Not given the token: it waits for a flow of this factory, which ends with it.
        [this](const CancellationToken&) {
            return WaitForFlow(Flows().At(std::string(OnboardingFlowIds::BuildMothershipFlow)), {});
        },
        ShipDetailPopUpOpened(),
        Dialogue(config_.postBuyWorkerDialogue),
        DialogueFinished(),
        PointerOn(config_.levelUpgradeButtonPointer),
        [this](CancellationToken token) {
            // Only the click on the first upgrade is awaited here; the hire itself is awaited by
            // the Poll on ExtractorHired further down.
            return WaitForUpgradeClick(Get<signal_bus::ISignalBus>(), config_.firstUpgradeId, std::move(token));
        },
        PointerOff(config_.levelUpgradeButtonPointer),
        PointerOn(config_.hireExtractorPointer),
        Poll([this] { return ExtractorHired(); }),
        PointerOff(config_.hireExtractorPointer),
        Signal(Ids::EnableExtractorFocusCamera, true),
        [focus](const CancellationToken&) { return WaitSeconds(focus); },
        Signal(Ids::EnableExtractorFocusCamera, false),
    };
}

// The key is copied into a string because the step runs later, when the caller's view need not be
// valid any more. The token is ignored: the step fires one signal and has nothing to wait for.
OnboardingStep ProjectOnboardingFlowFactory::Signal(std::string_view key, bool isActive) {
    return [this, key = std::string(key), isActive](const CancellationToken&) {
        return Do([this, key, isActive] {
            Get<signal_bus::ISignalBus>()->Fire(ObjectActivationSignal{.key = key, .isActive = isActive});
        });
    };
}

// Only adds the dialogue and does not wait for it to be read, so a DialogueFinished step has to
// follow where the flow must pause. The config is copied into the step.
OnboardingStep ProjectOnboardingFlowFactory::Dialogue(const OnboardingDialogueConfig& dialogue) {
    return [this, dialogue](const CancellationToken&) {
        return Do([this, dialogue] { Get<IOnboardingDialogueController>()->Add(dialogue); });
    };
}

OnboardingStep ProjectOnboardingFlowFactory::DialogueFinished() {
    return [this](CancellationToken token) {
        return WaitForDialogueEnd(Get<IOnboardingDialogueController>(), std::move(token));
    };
}

// Adds the pointer and moves on; the flow is held back by whichever waiting step comes next.
OnboardingStep ProjectOnboardingFlowFactory::PointerOn(const OnboardingConfig::PointerConfig& pointer) {
    return [this, pointer](const CancellationToken&) {
        return Do([this, pointer] {
            Get<OnboardingPointerController>()->AddPointer(pointer.anchor, pointer.angle, pointer.distanceFromAnchor,
                                                           "", pointer.blockOtherInput);
        });
    };
}

// Removal goes by the anchor alone, so give it the same PointerConfig as the matching PointerOn,
// or at least one with the same anchor.
OnboardingStep ProjectOnboardingFlowFactory::PointerOff(const OnboardingConfig::PointerConfig& pointer) {
    return [this, anchor = pointer.anchor](const CancellationToken&) {
        return Do([this, anchor] { Get<OnboardingPointerController>()->RemovePointer(anchor); });
    };
}

// WaitUntil receives a copy of the condition, so the closure keeps its own and the step can be run
// again.
OnboardingStep ProjectOnboardingFlowFactory::Poll(std::function<bool()> condition) {
    return
        [condition = std::move(condition)](CancellationToken token) { return WaitUntil(condition, std::move(token)); };
}

// Compares the amount held now, not the total ever earned. With FirstShardsAwaited, which is 1, a
// stack of 0 keeps waiting and a stack of 1 passes.
OnboardingStep ProjectOnboardingFlowFactory::ShardsAtLeast(BigDouble amount) {
    return Poll([this, amount] {
        return Get<inventory::IInventoryItemCollection>()->GetStackableItemAmount<BigDouble>(Shards).Value() >= amount;
    });
}

// Ends the build flow and, after the wait for that flow, opens the hire flow's own part.
OnboardingStep ProjectOnboardingFlowFactory::ShipDetailPopUpOpened() {
    return [this](CancellationToken token) {
        return WaitForSceneLoaded(Get<scene_management::IScene>(BindingKey(std::string(ShipDetailPopUpName))),
                                  std::move(token));
    };
}

// Serves both as the auto-completion condition and as the goal polled inside the build flow, so
// the two cannot disagree.
bool ProjectOnboardingFlowFactory::MothershipBuilt() const {
    return Get<ships::IBuilding>(BindingKey(std::string(ids::BuildingIds::MissionControlBuilding)))
        ->IsUnlocked()
        .Value();
}

// Extractors join the collection a tick after their units arrive, so at start-up a player who hired one has none
// in play yet: the units count as well.
bool ProjectOnboardingFlowFactory::ExtractorHired() const {
    // Extractors in play settle the answer without a look at the inventory. With none in play but
    // 2 units held the result is still true; with 0 of both it is false.
    if (Get<extractors::IExtractorCollectionController>()->AllAttackers().Count() > 0) return true;
    const auto inventory = Get<inventory::IInventoryItemCollection>();
    return inventory->GetStackableItemAmount<int32_t>(ids::ItemIds::Match::Extractors).Value() > 0;
}

}  // namespace px::onboarding
