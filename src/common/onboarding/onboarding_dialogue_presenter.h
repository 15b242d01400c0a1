#pragma once

#include <memory>
#include <optional>
#include <string>

#include "common/onboarding/onboarding_dialogue_controller.h"
#include "common/ui/animations/active_handler.h"
#include "common/views/reactive_asset_reference_component.h"
#include "core/tasks/task.h"
#include "engine/scene/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"

namespace px::onboarding {

// The tutorial's dialogue box: types each line out, a code point at a time, with a longer pause after ". , ! ?";
// a markup tag appears in one step. The skip button completes a line that is still typing, and otherwise moves
// to the next line; after the last the box hides.
class OnboardingDialoguePresenter final
    : public views::ReactiveAssetReferenceComponent<std::shared_ptr<IOnboardingDialogueController>> {
public:
    static constexpr int CharactersPerLine = 52;
    static constexpr float HeightPerLine = 67.5f;
    static constexpr float TopPadding = 70;
    static constexpr float BottomPadding = 50;
    static constexpr double PunctuationPauseSeconds = 0.25;
    static constexpr double CharacterPauseSeconds = 0.02;

    struct Settings {
        ModelSettings model;
        scene::Ref<ui::Label> dialogueText;
        scene::Ref<ui::Button> skipButton;
        scene::Ref<ui_kit::ActiveHandler> inputBlocker;
        scene::Ref<ui_kit::ActiveHandler> content;
        scene::Ref<ui_kit::ActiveHandler> background;
    };

    explicit OnboardingDialoguePresenter(Settings settings)
        : ReactiveAssetReferenceComponent(std::move(settings.model)), settings_(std::move(settings)) {}

    // The box height a text of this many characters needs, by the line estimate above.
    static float GetTextContainerHeightApproximate(const std::string& text);
    bool IsTyping() const { return typing_; }

protected:
    void OnModelChanged(const std::shared_ptr<IOnboardingDialogueController>& model) override;
    void OnModelChangedToNull() override;

private:
    void OnText(const std::optional<std::string>& text);
    void OnSkip(const std::shared_ptr<IOnboardingDialogueController>& model);
    void ShowBox(bool shown) const;
    void StopTyping();
    tasks::Task<> Type(std::string line);

    Settings settings_;
    tasks::Task<> typewriter_;
    bool typing_ = false;
};

}  // namespace px::onboarding
