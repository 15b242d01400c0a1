#include "common/onboarding/onboarding_dialogue_presenter.h"

#include <cmath>

#include "core/tasks/scheduler.h"
#include "engine/text/utf8.h"

namespace px::onboarding {

namespace {

bool IsPunctuation(char32_t c) {
    return c == U'.' || c == U',' || c == U'!' || c == U'?';
}

}  // namespace

float OnboardingDialoguePresenter::GetTextContainerHeightApproximate(const std::string& text) {
    const auto lines = std::ceil(static_cast<double>(text.size()) / CharactersPerLine);
    return static_cast<float>(lines * HeightPerLine + TopPadding + BottomPadding);
}

void OnboardingDialoguePresenter::OnModelChanged(const std::shared_ptr<IOnboardingDialogueController>& model) {
    ShowBox(false);
    ModelSubscriptions() +=
        model->CurrentDialogueText().Subscribe([this](const std::optional<std::string>& text) { OnText(text); });
    if (auto* button = settings_.skipButton.Get()) {
        ModelSubscriptions() += button->OnClick().Subscribe([this, weak = std::weak_ptr(model)] {
            if (const auto live = weak.lock()) OnSkip(live);
        });
    }
}

void OnboardingDialoguePresenter::OnModelChangedToNull() {
    StopTyping();
    ShowBox(false);
}

void OnboardingDialoguePresenter::OnText(const std::optional<std::string>& text) {
    const bool shown = text && !text->empty();
    ShowBox(shown);
    StopTyping();
    if (shown) {
        typing_ = true;
        typewriter_ = StartRoutine(&OnboardingDialoguePresenter::Type, this, *text);
    }
}

void OnboardingDialoguePresenter::OnSkip(const std::shared_ptr<IOnboardingDialogueController>& model) {
    if (typing_) {
        StopTyping();
        if (auto* label = settings_.dialogueText.Get())
            label->SetText(model->CurrentDialogueText().Value().value_or(""));
        return;
    }
    model->AdvanceStep();
}

void OnboardingDialoguePresenter::ShowBox(bool shown) const {
    for (const auto& handler : {settings_.content, settings_.inputBlocker, settings_.background}) {
        if (auto* live = handler.Get()) live->SetActive(shown);
    }
}

void OnboardingDialoguePresenter::StopTyping() {
    if (typewriter_.IsValid()) StopRoutines();
    typewriter_ = {};
    typing_ = false;
}

tasks::Task<> OnboardingDialoguePresenter::Type(std::string line) {
    ui::Label* label = settings_.dialogueText.Get();
    if (!label) co_return;
    std::string shown;
    label->SetText(shown);
    bool inTag = false;
    size_t position = 0;
    while (position < line.size()) {
        const size_t start = position;
        const char32_t c = text::DecodeUtf8(line, position);
        if (c == U'<') inTag = true;
        if (c == U'>') inTag = false;
        shown.append(line, start, position - start);
        if (auto* live = settings_.dialogueText.Get()) live->SetText(shown);
        if (!inTag) {
            co_await tasks::Delay(IsPunctuation(c) ? PunctuationPauseSeconds : CharacterPauseSeconds,
                                  tasks::DelayClock::Scaled);
        }
    }
    typing_ = false;
}

}  // namespace px::onboarding
