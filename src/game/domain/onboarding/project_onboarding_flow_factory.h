#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/big_numbers/big_double.h"
#include "game/domain/onboarding/onboarding_config.h"
#include "game/domain/onboarding/onboarding_flow_factory.h"

namespace px::onboarding {

// The game's two flows: "BuildMothershipFlow" walks a new player from the first taps on the target to the built
// Mothership and its detail pop-up; "HireExtractorFlow", once that is done and the pop-up is open, to the first
// hired extractor. Each is one step of sub-steps, so a flow stopped midway replays from its start, unless its goal
// (the Mothership built; an extractor in orbit) holds already.
class ProjectOnboardingFlowFactory final : public OnboardingFlowFactory {
public:
    // The shards the first flow waits for, after its dialogue, before it brings the counters and the build panel
    // back: a new game must hold fewer, or they return before the player has tapped.
    static constexpr BigDouble FirstShardsAwaited = BigDouble::One();

    explicit ProjectOnboardingFlowFactory(OnboardingConfig config) : config_(std::move(config)) {}

    Created CreateWithRelease(OnboardingSaveData saveData) override;

protected:
    // Throws std::out_of_range for another id.
    std::function<bool()> GetIsAutoCompleted(const std::string& id) override;
    std::vector<OnboardingStep> GetOnboardingFlowSteps(const std::string& id) override;

private:
    std::vector<OnboardingStep> BuildMothershipSteps();
    std::vector<OnboardingStep> HireExtractorSteps();

    OnboardingStep Signal(std::string_view key, bool isActive);
    OnboardingStep Dialogue(const OnboardingDialogueConfig& dialogue);
    OnboardingStep DialogueFinished();
    OnboardingStep PointerOn(const OnboardingConfig::PointerConfig& pointer);
    OnboardingStep PointerOff(const OnboardingConfig::PointerConfig& pointer);
    OnboardingStep Poll(std::function<bool()> condition);
    OnboardingStep ShardsAtLeast(BigDouble amount);
    OnboardingStep ShipDetailPopUpOpened();
    bool MothershipBuilt() const;
    bool ExtractorHired() const;

    OnboardingConfig config_;
};

}  // namespace px::onboarding
