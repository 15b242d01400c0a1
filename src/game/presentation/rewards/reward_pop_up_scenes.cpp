#include "game/presentation/rewards/reward_pop_up_scenes.h"

#include <cmath>
#include <optional>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "common/ui/text/text_view.h"
#include "core/rx/subscription.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "game/kit/button.h"
#include "game/kit/frames.h"
#include "game/kit/text.h"
#include "game/kit/theme.h"
#include "game/presentation/inventory/inventory_item_amount_presenter.h"

namespace px::presentation::rewards {
namespace {

namespace theme = kit::theme;
using inventory::presentation::InventoryItemAmountPresenter;
using ui::RectTransform;

// A text view on a kit label, for the amount presenter to write into.
scene::Ref<ui_kit::TextView> TextViewOn(ui::Label& label) {
    return label.GetNode().Add<ui_kit::TextView>({});
}

// One reward: its art above "{amount} {name}".
class RewardCard final : public scene::Component {
public:
    struct Settings {
        inventory::InventoryItem item;
        InventoryItemAmountPresenter::Settings presenter;
    };
    explicit RewardCard(Settings settings)
        : item_(std::move(settings.item)), presenter_(std::move(settings.presenter)) {}

protected:
    void OnEnabled() override { presenter_.Present(item_); }

private:
    inventory::InventoryItem item_;
    InventoryItemAmountPresenter presenter_;
};

// Follows the sequence's current entry while shown.
class SequentialRewardView final : public scene::Component {
public:
    struct Settings {
        std::shared_ptr<inventory::ISequentialRewardsPopUpController> controller;
        std::shared_ptr<inventory::InventoryItemPresentationProviderReactiveAsset> provider;
        InventoryItemAmountPresenter::Settings presenter;
        scene::Ref<ui::Label> title;
        scene::Ref<ui::Label> description;
    };
    explicit SequentialRewardView(Settings settings)
        : controller_(std::move(settings.controller)),
          provider_(std::move(settings.provider)),
          title_(std::move(settings.title)),
          description_(std::move(settings.description)),
          presenter_(std::move(settings.presenter)) {}

protected:
    void OnEnabled() override {
        current_ = controller_->CurrentReward().Subscribe(
            [this](const std::optional<inventory::RewardPresentationData>& entry) { Show(entry); });
    }
    void OnDisabled() override { current_.Dispose(); }

private:
    void Show(const std::optional<inventory::RewardPresentationData>& entry) {
        if (!entry) return;
        if (title_) title_->SetText(entry->title);
        presenter_.Present(entry->reward);
        if (!description_) return;
        if (!entry->overrideDescription.empty()) {
            description_->SetText(entry->overrideDescription);
        } else if (const auto provider = provider_ ? provider_->Value() : nullptr) {
            description_->SetText(provider->GetConfig(entry->reward.TypeId()).description);
        }
    }

    std::shared_ptr<inventory::ISequentialRewardsPopUpController> controller_;
    std::shared_ptr<inventory::InventoryItemPresentationProviderReactiveAsset> provider_;
    scene::Ref<ui::Label> title_;
    scene::Ref<ui::Label> description_;
    InventoryItemAmountPresenter presenter_;
    rx::Subscription current_;
};

// Runs an action on every click of a button for as long as the button lives.
class OnClick final : public scene::Component {
public:
    struct Settings {
        scene::Ref<ui::Button> button;
        std::function<void()> action;
    };
    explicit OnClick(Settings settings) : settings_(std::move(settings)) {}

protected:
    void OnEnabled() override {
        clicks_ = settings_.button->OnClick().Subscribe([action = settings_.action](rx::Unit) { action(); });
    }
    void OnDisabled() override { clicks_.Dispose(); }

private:
    Settings settings_;
    rx::Subscription clicks_;
};

void WhenClicked(scene::Node& node, std::function<void()> action) {
    node.Add<OnClick>({.button = *node.Get<ui::Button>(), .action = std::move(action)});
}

std::string PercentOf(float share) {
    if (std::isnan(share)) return "-";
    return fmt::format("{:.1f}%", share * 100);
}

}  // namespace

void BuildRewardsPopUp(scene::Node& canvas, const RewardPopUpServices& services) {
    auto controller = services.rewards;
    auto popUp = kit::PopUp(canvas, {.name = "RewardsPopUp", .title = controller->Title().Value(), .height = 1000});
    WhenClicked(popUp.close, [controller] { controller->ClosePopUp(); });

    scene::Node& grid = ui::AddChild(popUp.body, "Rewards", RectTransform::Stretch(0, 200, 0, 0));
    grid.Add<ui::GridLayout>({.cellSize = {240, 300},
                              .spacing = {theme::Gap, theme::Gap},
                              .childAlignment = ui::align::UpperCenter,
                              .centerLastLine = true});
    int index = 0;
    for (const inventory::InventoryItem& item : controller->Rewards()) {
        scene::Node& card = ui::AddChild(grid, fmt::format("Reward{}", index++));
        card.Add<ui::Image>({.sprite = "ui-card", .sliceArtSize = 40});
        scene::Node& icon = ui::AddChild(card, "Icon", RectTransform::Stretch(36, 110, 36, 30));
        auto& image = icon.Add<ui::Image>({.preserveAspect = true});
        auto& amount =
            kit::Text(card, {.name = "Amount", .type = theme::Value, .rect = RectTransform::Stretch(8, 20, 8, 200)});
        card.Add<RewardCard>({.item = item,
                              .presenter = {.presentationProvider = services.presentationProvider,
                                            .texts = {{.format = "{amount}", .textView = TextViewOn(amount)}},
                                            .images = {image}}});
    }
    auto claim = kit::Button(popUp.body, {.name = "RewardsClaim",
                                          .style = kit::ButtonStyle::Claim,
                                          .label = "Claim",
                                          .rect = RectTransform::At({0.5f, 0}, {0, 90}, {460, 150})});
    WhenClicked(claim.node, [controller] { controller->ClosePopUp(); });
}

void BuildSequentialRewardsPopUp(scene::Node& canvas, const RewardPopUpServices& services) {
    auto controller = services.sequential;
    auto popUp = kit::PopUp(canvas, {.name = "SequentialRewardsPopUp", .height = 1100});
    popUp.close.SetActive(false);

    scene::Node& icon = ui::AddChild(popUp.body, "RewardIcon", RectTransform::Stretch(0, 520, 0, 20));
    auto& image = icon.Add<ui::Image>({.preserveAspect = true});
    auto& amount = kit::Text(
        popUp.body,
        {.name = "RewardAmount", .type = theme::Heading, .rect = RectTransform::At({0.5f, 0}, {0, 440}, {800, 80})});
    auto& description = kit::Text(popUp.body, {.name = "RewardDescription",
                                               .color = theme::TextMuted,
                                               .rect = RectTransform::At({0.5f, 0}, {0, 320}, {800, 130})});
    auto next = kit::Button(popUp.body, {.name = "RewardContinue",
                                         .style = kit::ButtonStyle::Claim,
                                         .label = "Continue",
                                         .rect = RectTransform::At({0.5f, 0}, {0, 90}, {460, 150})});
    WhenClicked(next.node, [controller] { controller->CompleteCurrentReward(); });
    popUp.node.Add<SequentialRewardView>(
        {.controller = controller,
         .provider = services.presentationProvider,
         .presenter = {.presentationProvider = services.presentationProvider,
                       .texts = {{.format = "{amount} {name}", .textView = TextViewOn(amount)}},
                       .images = {image}},
         .title = popUp.title,
         .description = description});
}

void BuildProbabilityPopUp(scene::Node& canvas, std::shared_ptr<probabilities::IProbabilityPopUpController> odds) {
    auto popUp = kit::PopUp(canvas, {.name = "ProbabilityPopUp", .title = odds->Title(), .height = 1000});
    WhenClicked(popUp.close, [odds] { odds->UnloadPopUp(); });
    scene::Node& rows = ui::AddChild(popUp.body, "Odds", RectTransform::Stretch());
    rows.Add<ui::ColumnLayout>({.spacing = theme::Gap, .childWidth = ui::ChildSize::Fill});
    int index = 0;
    for (const auto& entry : odds->Entries()) {
        scene::Node& row =
            ui::AddChild(rows, fmt::format("Odds{}", index++), RectTransform::At({0, 1}, {0, 0}, {0, 70}));
        kit::Text(row, {.name = "Name",
                        .text = kit::Tinted(entry->Name(), entry->GetColor()),
                        .horizontal = text::HorizontalAlign::Left});
        kit::Text(row, {.name = "Share",
                        .text = PercentOf(entry->Weight()),
                        .type = theme::Value,
                        .horizontal = text::HorizontalAlign::Right});
    }
}

void RegisterRewardPopUpScenes(scene::SceneManager& scenes, ui::UiSystem& ui, RewardPopUpServices services) {
    const auto withCanvas = [&ui](void (*build)(scene::Node&, const RewardPopUpServices&),
                                  RewardPopUpServices services) {
        return [&ui, build, services = std::move(services)](scene::Scene& scene) {
            scene::Node& canvas = scene.CreateRoot("Canvas");
            canvas.Add<ui::Canvas>({.system = ui});
            build(canvas, services);
        };
    };
    scenes.Register(std::string(RewardsPopUpSceneName), withCanvas(&BuildRewardsPopUp, services));
    scenes.Register(std::string(SequentialRewardsPopUpSceneName),
                    withCanvas(&BuildSequentialRewardsPopUp, std::move(services)));
}

}  // namespace px::presentation::rewards
