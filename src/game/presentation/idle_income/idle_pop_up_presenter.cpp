/*
 * Fills the offline reward pop-up from its controller and claims the reward on a click. A new
 * controller draws the reward lines and the time once, then wires the buttons; nothing here
 * redraws them while the same controller stays. A claim reads the rewards for the flying icons
 * before it tells the controller to pay.
 */
#include "game/presentation/idle_income/idle_pop_up_presenter.h"

#include <stdexcept>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "common/scene_management/scene_management_extensions.h"
#include "common/utilities/time_span_text.h"
#include "core/log/log.h"

namespace px::presentation::idle_income {

namespace {

std::string AmountText(const inventory::InventoryItem& item) {
    if (const auto* stack = item.AsStack<BigDouble>()) return stack->Amount().ToString();
    if (const auto* stack = item.AsStack<int32_t>()) return std::to_string(stack->Amount());
    throw std::out_of_range(fmt::format("Id: Unknown item type {}", item.Id()));
}

}  // namespace

// The base is built first and takes only settings.model; the other fields are still intact when
// settings_ takes them. After this, settings_.model is moved from and should not be read.
IdlePopUpPresenter::IdlePopUpPresenter(Settings settings)
    : ReactiveAssetReferenceComponent(std::move(settings.model)), settings_(std::move(settings)) {}

void IdlePopUpPresenter::OnModelChanged(const std::shared_ptr<px::idle_income::IIdleIncomeController>& controller) {
    ShowRewards(*controller);
    ShowIdleTime(*controller);
    for (const scene::Ref<ui::Button>& button : settings_.closeButtons) {
        if (!button) continue;
        ModelSubscriptions() +=
            scene_management::SubscribeWhereSceneIsInteractable(button->OnClick(), *this, [this, controller](rx::Unit) {
                // Tested at each click and not when wiring, because the controller can stay set as
                // the model after its offer has closed.
                if (controller->IsPopUpLoaded().Value()) Claim(*controller);
            });
    }
}

void IdlePopUpPresenter::ShowRewards(const px::idle_income::IIdleIncomeController& controller) {
    const auto rewards = controller.LastIdleRewards();
    const auto provider = settings_.itemPresentationProvider ? settings_.itemPresentationProvider->Value() : nullptr;
    const std::vector<scene::Ref<ui_kit::TextView>>& lines = settings_.rewardPresenters;
    if (rewards.size() > lines.size()) {
        log::Warning("[IdlePopUp] {} offline rewards and {} lines: the rest is paid but not shown", rewards.size(),
                     lines.size());
    }
    for (size_t i = 0; i < lines.size(); ++i) {
        if (!lines[i]) continue;
        if (i >= rewards.size()) {
            lines[i]->GetNode().SetActive(false);
            continue;
        }
        // Worked out before the line is touched, so an unknown item type throws without showing a
        // half-filled line.
        const std::string amount = AmountText(rewards[i]);
        lines[i]->GetNode().SetActive(true);
        lines[i]->Set(provider ? provider->GetConfig(rewards[i]).textSpriteTag : std::string(), 0);
        lines[i]->Set(amount, 1);
    }
}

void IdlePopUpPresenter::ShowIdleTime(const px::idle_income::IIdleIncomeController& controller) {
    const TimeSpan current = controller.CurrentIdleTime();
    const TimeSpan max = controller.MaxIdleTime();
    if (settings_.timerText) {
        settings_.timerText->Set(utilities::Format(current), 0);
        settings_.timerText->Set(utilities::Format(max), 1);
    }
    // Set at once, never tweened: the pop-up is gone the moment the reward is claimed.
    if (settings_.idleTimeSlider) {
        // The fill is a share of the maximum: 83 minutes of 120 is 4980 / 7200, about 0.69.
        settings_.idleTimeSlider->SetValue(static_cast<float>(current.TotalSeconds() / max.TotalSeconds()));
    }
}

// The icons are only decoration: without a controller, a source or a pixel rectangle they are
// skipped and the claim still goes through. They come first because the source's place on screen
// and the reward list are needed from before the claim.
void IdlePopUpPresenter::Claim(px::idle_income::IIdleIncomeController& controller) {
    const auto icons = settings_.flyingIconsController ? settings_.flyingIconsController->Value() : nullptr;
    if (icons && settings_.flyingIconsSource) {
        if (const auto pixels = settings_.flyingIconsSource->PixelRect()) {
            icons->Show(pixels->Center(), controller.LastIdleRewards());
        }
    }
    controller.ClaimIdleReward();
}

}  // namespace px::presentation::idle_income
