/*
 * Checks how onboarding progress is mirrored into a save record and how the onboarding settings
 * are read from sheets. The mirroring test starts one flow that waits at a gate and one that is
 * complete from the beginning, attaches the controller, then opens the gate and counts the changes
 * reported. The flows must be initialized before the controller, since it copies the state they
 * have at that moment. The settings test feeds hand-made column maps through the reader and looks
 * at the fields they fill.
 */
#include "game/domain/onboarding/onboarding_flow_save_data_controller.h"

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "common/sheets/sheet_error.h"
#include "common/sheets/table.h"
#include "core/tasks/completion_source.h"
#include "core/tasks/frame_loop.h"
#include "game/domain/onboarding/onboarding_config.h"

namespace px::onboarding {
namespace {

// The copies made while initializing are silent; every later change of a flow is one change of the record.
TEST(OnboardingFlowSaveDataControllerTest, MirrorsEachFlowUnderItsIdAndReportsLaterChanges) {
    tasks::testing::FrameLoop loop;
    // The one step of the running flow holds a reference to this gate, so it has to be declared
    // before the flow and outlive it.
    tasks::CompletionSource<> gate;
    auto saveData = std::make_shared<OnboardingSaveData>();
    (*saveData)["Done"] = {.id = "Done", .isCompleted = true, .currentStepIndex = 1};
    auto running = std::make_shared<OnboardingFlowController>(
        "Running", 0, false, nullptr,
        std::vector<OnboardingStep>{[&gate](tasks::CancellationToken) { return gate.GetTask(); }});
    // Complete by its condition before the controller starts: stored as complete.
    auto reached = std::make_shared<OnboardingFlowController>(
        "Reached", 0, false, [] { return true; }, std::vector<OnboardingStep>{});
    running->Initialize();
    reached->Initialize();

    OnboardingFlowSaveDataController controller(saveData, {running, reached});
    int changes = 0;
    // Listens before Initialize, so a report made for a copied flow would show up in the count.
    const rx::Subscription watch = controller.OnSaveDataChangedAsObservable().Subscribe([&](rx::Unit) { ++changes; });
    controller.Initialize();
    EXPECT_EQ(changes, 1) << "only becoming initialized";
    EXPECT_EQ(saveData->at("Reached"), (OnboardingFlowSaveData{.isCompleted = true}));
    EXPECT_EQ(saveData->at("Running"), OnboardingFlowSaveData{});
    EXPECT_EQ(saveData->at("Done").currentStepIndex, 1) << "a record of no flow stays";

    loop.Frame();
    gate.TrySetResult();
    EXPECT_EQ(saveData->at("Running"), (OnboardingFlowSaveData{.isCompleted = true, .currentStepIndex = 1}));
    // Finishing the single step moves the index to 1 and marks the flow complete. These count as
    // two changes on top of the first: 1 + 2 = 3.
    EXPECT_EQ(changes, 3);
    controller.Dispose();
}

TEST(OnboardingConfigTest, ReadsPointersAndDialoguesByFieldName) {
    // Takes the columns by value, so the maps can be passed again for the second read at the end.
    const auto table = [](sheets::ColumnMap columns) { return sheets::Table(columns); };
    sheets::ColumnMap settings;
    settings.TryAdd("mothershipbuildanimationduration", {"2"});
    settings.TryAdd("shardsrequiredtoopenpopup", {"25"});
    settings.TryAdd("firstupgradeid", {"Hire"});
    settings.TryAdd("extractorfocuscameraduration", {"3"});
    sheets::ColumnMap pointers;
    pointers.TryAdd("pointer", {"HireExtractorPointer"});
    pointers.TryAdd("anchor", {"Buy"});
    pointers.TryAdd("angle", {"45"});
    // Two columns with a dotted suffix fill the two parts of one field, giving {1, 2}.
    pointers.TryAdd("distancefromanchor.x", {"1"});
    pointers.TryAdd("distancefromanchor.y", {"2"});
    pointers.TryAdd("blockotherinput", {"true"});
    sheets::ColumnMap dialogues;
    // A blank name continues the dialogue above it, so "Two" becomes the second text of the first
    // dialogue and "Three" opens the next.
    dialogues.TryAdd("dialogue", {"PreTapDialogue", "", "PostBuyWorkerDialogue"});
    dialogues.TryAdd("text", {"One", "Two", "Three"});

    const OnboardingConfig config = OnboardingConfig::FromSheets(table(settings), table(pointers), table(dialogues));
    EXPECT_EQ(config.firstUpgradeId, "Hire");
    EXPECT_EQ(config.hireExtractorPointer,
              (OnboardingConfig::PointerConfig{
                  .anchor = "Buy", .angle = 45, .distanceFromAnchor = {1, 2}, .blockOtherInput = true}));
    EXPECT_EQ(config.preTapDialogue.texts, (std::vector<std::string>{"One", "Two"}));
    EXPECT_EQ(config.postBuyWorkerDialogue.texts, (std::vector<std::string>{"Three"}));
    // A dialogue without rows in the sheet is left empty and isn't an error.
    EXPECT_TRUE(config.preBuyWorkerDialogue.texts.empty());

    dialogues = {};
    dialogues.TryAdd("dialogue", {"Unknown"});
    dialogues.TryAdd("text", {"x"});
    // A name that matches no field is refused. The other two tables are the ones that were just
    // read without trouble, so the error comes from the dialogue name.
    EXPECT_THROW(OnboardingConfig::FromSheets(table(settings), table(pointers), table(dialogues)), sheets::SheetError);
}

}  // namespace
}  // namespace px::onboarding
