/*
 * Builds an OnboardingConfig from three sheets: single values from the settings, then one pointer
 * or dialogue for each named item. Names are lower-cased and mapped by two helpers to the address
 * of a field, which the loops then fill. An unknown name stops the whole read instead of being
 * skipped, so a misspelt row cannot silently leave a field empty. A new pointer or dialogue field
 * therefore also needs a line in the matching helper.
 */
#include "game/domain/onboarding/onboarding_config.h"

#include <string_view>

#include "common/sheets/common_cells.h"
#include "common/sheets/sheet_error.h"

namespace px::onboarding {

namespace {

// Returns an address inside config, valid only as long as config lives, or null for an unknown
// name. The comparison is exact, so the caller must lower-case first: "HireWorkerPointer" matches
// only as "hireworkerpointer".
OnboardingConfig::PointerConfig* PointerField(OnboardingConfig& config, std::string_view name) {
    if (name == "morvantispointer") return &config.morvantisPointer;
    if (name == "mothershippointer") return &config.mothershipPointer;
    if (name == "buildmothershipbuttonpointer") return &config.buildMothershipButtonPointer;
    if (name == "hireworkerpointer") return &config.hireWorkerPointer;
    if (name == "levelupgradebuttonpointer") return &config.levelUpgradeButtonPointer;
    if (name == "hireextractorpointer") return &config.hireExtractorPointer;
    return nullptr;
}

// Follows the same contract as PointerField, for the dialogue fields.
OnboardingDialogueConfig* DialogueField(OnboardingConfig& config, std::string_view name) {
    if (name == "pretapdialogue") return &config.preTapDialogue;
    if (name == "prebuyworkerdialogue") return &config.preBuyWorkerDialogue;
    if (name == "postbuyworkerdialogue") return &config.postBuyWorkerDialogue;
    return nullptr;
}

}  // namespace

OnboardingConfig OnboardingConfig::FromSheets(const sheets::Table& settings, const sheets::Table& pointers,
                                              const sheets::Table& dialogues) {
    OnboardingConfig config;
    config.mothershipBuildAnimationDuration = settings.GetFirst<float>("MothershipBuildAnimationDuration");
    config.shardsRequiredToOpenPopUp = settings.GetFirst<BigDouble>("ShardsRequiredToOpenPopUp");
    config.firstUpgradeId = settings.GetFirst<std::string>("FirstUpgradeId");
    config.extractorFocusCameraDuration = settings.GetFirst<float>("ExtractorFocusCameraDuration");

    for (const auto& [name, item] : pointers.GetTableItems("Pointer")) {
        // The lowered text is a temporary that lasts through the call, which is enough because the
        // helper keeps no view of it. The error below quotes the name as written.
        PointerConfig* field = PointerField(config, sheets::Lowered(name));
        if (!field) {
            throw sheets::SheetError(sheets::SheetErrorKind::Format, "\"" + name + "\" names no pointer", "pointer",
                                     item.Origin().firstRow, item.Origin().file);
        }
        *field = {
            .anchor = item.Get<std::string>("Anchor"),
            .angle = item.Get<float>("Angle"),
            .distanceFromAnchor = {item.Get<float>("DistanceFromAnchor.X"), item.Get<float>("DistanceFromAnchor.Y")},
            .blockOtherInput = item.Get<bool>("BlockOtherInput")};
    }
    for (const auto& [name, item] : dialogues.GetTableItems("Dialogue")) {
        OnboardingDialogueConfig* field = DialogueField(config, sheets::Lowered(name));
        if (!field) {
            throw sheets::SheetError(sheets::SheetErrorKind::Format, "\"" + name + "\" names no dialogue", "dialogue",
                                     item.Origin().firstRow, item.Origin().file);
        }
        // Takes the raw column because one dialogue spans several rows: three rows under one name
        // give three texts.
        const sheets::Cells* lines = item.RawData().Find("text");
        // The raw lookup signals a missing column with null, so the error is raised by hand.
        if (!lines) {
            throw sheets::SheetError(sheets::SheetErrorKind::MissingKey, "no such column", "text",
                                     item.Origin().firstRow, item.Origin().file);
        }
        field->texts = *lines;
    }
    return config;
}

}  // namespace px::onboarding
