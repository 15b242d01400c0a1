#pragma once

#include <string>

#include "common/big_numbers/big_double.h"
#include "common/onboarding/onboarding_dialogue_controller.h"
#include "common/reactive_assets/reactive_asset.h"
#include "common/sheets/table.h"
#include "engine/math/rect.h"

namespace px::onboarding {

// The tutorial's numbers, lines and pointers.
struct OnboardingConfig {
    struct PointerConfig {
        // The id of the scene anchor pointed at.
        std::string anchor;
        // Degrees, counter-clockwise from the x axis, from the anchor to the arrow.
        float angle = 0;
        Vec2 distanceFromAnchor{0, 0};
        bool blockOtherInput = false;
        bool operator==(const PointerConfig&) const = default;
    };

    OnboardingDialogueConfig preTapDialogue;
    PointerConfig morvantisPointer;
    PointerConfig mothershipPointer;
    PointerConfig buildMothershipButtonPointer;
    float mothershipBuildAnimationDuration = 0;
    // The shards the first flow waits for before it points at the build button: enough for the Mothership and
    // the first hire.
    BigDouble shardsRequiredToOpenPopUp = BigDouble(0.0);
    OnboardingDialogueConfig preBuyWorkerDialogue;
    PointerConfig hireWorkerPointer;
    OnboardingDialogueConfig postBuyWorkerDialogue;
    PointerConfig levelUpgradeButtonPointer;
    PointerConfig hireExtractorPointer;
    // A Mothership upgrade of tier 1 that hires an extractor.
    std::string firstUpgradeId;
    float extractorFocusCameraDuration = 0;

    // From three sheets: `settings` (the columns "MothershipBuildAnimationDuration", "ShardsRequiredToOpenPopUp",
    // "FirstUpgradeId" and "ExtractorFocusCameraDuration"), `pointers` (a row per field name in "Pointer", with
    // "Anchor", "Angle", "DistanceFromAnchor.X", "DistanceFromAnchor.Y" and "BlockOtherInput") and `dialogues` (a
    // row per line under the field name in "Dialogue", the line in "Text"; empty lines are kept). A field no row
    // names stays empty. Throws sheets::SheetError naming the file, row and column of a bad cell or an unknown
    // field name.
    static OnboardingConfig FromSheets(const sheets::Table& settings, const sheets::Table& pointers,
                                       const sheets::Table& dialogues);

    bool operator==(const OnboardingConfig&) const = default;
};

using OnboardingConfigReactiveAsset = reactive_assets::ReactiveAsset<OnboardingConfig>;

}  // namespace px::onboarding
