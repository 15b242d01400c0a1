/*
 * Builds three pop-ups under a given node and attaches the components that keep two of them up to
 * date. The rewards list and the reward sequence follow their controllers through subscriptions
 * made on enabling and dropped on disabling; their buttons only call back into the controller, so
 * what is shown next is decided there. The odds table differs: its rows are written once, while it
 * is built. Art and amounts of rewards go through InventoryItemAmountPresenter, which works from
 * the provider asset in the services.
 */
#include "game/presentation/rewards/reward_pop_up_scenes.h"

#include <cmath>
#include <optional>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "common/scene_management/scene_root.h"
#include "common/ui/buttons/click_action.h"
#include "common/ui/layout/center_aligned_grid_layout_group.h"
#include "core/rx/subscription.h"
#include "core/tasks/scheduler.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "game/kit/button.h"
#include "game/kit/frames.h"
#include "game/kit/text.h"
#include "game/kit/theme.h"
#include "game/presentation/inventory/inventory_item_amount_presenter.h"

namespace px::presentation::rewards {
namespace {

namespace theme = kit::theme;
using inventory::presentation::InventoryItemAmountPresenter;
using kit::ViewOn;
using ui::RectTransform;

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
    // Runs on each enabling and presents the card's own copy of the item, so the card does not
    // depend on the controller's list once Fill has ended.
    void OnEnabled() override { presenter_.Present(item_); }

private:
    inventory::InventoryItem item_;
    InventoryItemAmountPresenter presenter_;
};

// Whether clicks count: the scene's root is interactable, or the pop-up stands on a canvas of no managed scene.
bool SceneTakesClicks(const scene::Component& component) {
    // Looked up at each click and not stored, so a root that stops being interactable while the
    // pop-up is open blocks the very next click.
    const scene_management::SceneRoot* root = scene_management::SceneRoot::Get(component);
    return root == nullptr || root->IsInteractable();
}

// Up to this many rewards sit in the plain list; more go into the scrolling one.
constexpr size_t PlainListCapacity = 8;
// The cell size of both grids; the insets in AddCard are chosen against it.
constexpr Vec2 RewardCardSize{200, 260};

// Fills the reward lists each time the pop-up opens, keeps its title and closes it from its buttons.
class RewardsPopUpPresenter final : public scene::Component {
public:
    struct Settings {
        // Must be set, as it is used unchecked; the node, label and button references may be empty
        // and are tested first.
        std::shared_ptr<inventory::IRewardsPopUpController> controller;
        std::shared_ptr<inventory::InventoryItemPresentationProviderReactiveAsset> provider;
        scene::Ref<ui::Label> title;
        // Shown for 1 to PlainListCapacity rewards, with its cards under `defaultItems`.
        scene::Ref<scene::Node> defaultItemView;
        scene::Ref<scene::Node> defaultItems;
        // Shown for more, with its cards under `scrollableItems`.
        scene::Ref<scene::Node> scrollableDefaultItemView;
        scene::Ref<scene::Node> scrollableItems;
        std::vector<scene::Ref<ui::Button>> closeButtons;
    };
    explicit RewardsPopUpPresenter(Settings settings) : settings_(std::move(settings)) {}

protected:
    void OnEnabled() override {
        const auto& controller = settings_.controller;
        subscriptions_ += controller->Title().Subscribe([this](const std::string& title) {
            // An empty title keeps the one shown.
            if (!title.empty() && settings_.title) settings_.title->SetText(title);
        });
        // Only opening does any work here. Closing leaves the cards as they are, until the next
        // Fill or OnDisabled clears them.
        subscriptions_ += controller->IsPopUpOpen().Subscribe([this](bool open) {
            if (open) Fill();
        });
        for (const scene::Ref<ui::Button>& button : settings_.closeButtons) {
            if (!button) continue;
            subscriptions_ += button->OnClick().Subscribe([this](rx::Unit) {
                // Both conditions are read when the click comes, so a click on a pop-up that is
                // already closed never reaches ClosePopUp.
                if (settings_.controller->IsPopUpOpen().Value() && SceneTakesClicks(*this)) {
                    settings_.controller->ClosePopUp();
                }
            });
        }
    }
    void OnDisabled() override {
        subscriptions_.Clear();
        Clear(settings_.defaultItems);
        Clear(settings_.scrollableItems);
    }

private:
    // Picks one of the two lists by the number of rewards and rebuilds it from nothing: 0 rewards
    // hide both views, 8 show the plain one and 9 the scrolling one.
    void Fill() {
        const auto rewards = settings_.controller->Rewards();
        const bool scrolls = rewards.size() > PlainListCapacity;
        SetShown(settings_.defaultItemView, !rewards.empty() && !scrolls);
        SetShown(settings_.scrollableDefaultItemView, scrolls);
        // Both lists are cleared because the opening before may have used the other one. This
        // comes ahead of the early returns, so that a request without rewards leaves no old cards
        // behind.
        Clear(settings_.defaultItems);
        Clear(settings_.scrollableItems);
        if (rewards.empty()) return;
        scene::Node* list = scrolls ? settings_.scrollableItems.Get() : settings_.defaultItems.Get();
        if (list == nullptr) return;
        int index = 0;
        for (const inventory::InventoryItem& item : rewards) AddCard(*list, item, index++);
    }

    // Makes the art and the label first and adds RewardCard last, because the card's settings
    // refer to both. The index only serves the node's name: the first card is "Reward0", the ninth
    // "Reward8".
    void AddCard(scene::Node& list, const inventory::InventoryItem& item, int index) {
        scene::Node& card = ui::AddChild(list, fmt::format("Reward{}", index));
        card.Add<ui::Image>({.sprite = "ui-card", .sliceArtSize = 40});
        // The insets run left, bottom, right, top. In a cell of 200 by 260 the icon gets 200 - 30
        // - 30 = 140 by 260 - 100 - 24 = 136. The amount under it reaches from 16 to 260 - 170 =
        // 90 above the card's bottom, which is 10 short of the icon.
        scene::Node& icon = ui::AddChild(card, "Icon", RectTransform::Stretch(30, 100, 30, 24));
        auto& image = icon.Add<ui::Image>({.preserveAspect = true});
        auto& amount =
            kit::Text(card, {.name = "Amount", .type = theme::Value, .rect = RectTransform::Stretch(8, 16, 8, 170)});
        // The format holds the amount alone, so the item's name is not written on the card.
        card.Add<RewardCard>({.item = item,
                              .presenter = {.presentationProvider = settings_.provider,
                                            .texts = {{.format = "{amount}", .textView = ViewOn(amount)}},
                                            .images = {image}}});
    }

    static void SetShown(const scene::Ref<scene::Node>& node, bool shown) {
        if (node) node->SetActive(shown);
    }
    static void Clear(const scene::Ref<scene::Node>& list) {
        if (!list) return;
        for (scene::Node& card : list->Children()) {
            // Deactivated as well as destroyed, so that an old card is out of sight before Fill
            // adds the new ones, whenever its destruction takes effect.
            card.SetActive(false);
            card.Destroy();
        }
    }

    Settings settings_;
    rx::SubscriptionBag subscriptions_;
};

// Follows the sequence's current entry while shown, and steps on with the next button once the pop-up has been
// open for TapDelay, so that a tap meant for the screen before does not skip the first reward.
class SequentialRewardsPopUpPresenter final : public scene::Component {
public:
    // In seconds. A tap after exactly 0.25 counts, since only a smaller difference is dropped.
    static constexpr double TapDelay = 0.25;

    struct Settings {
        std::shared_ptr<inventory::ISequentialRewardsPopUpController> controller;
        InventoryItemAmountPresenter::Settings presenter;
        scene::Ref<ui::Label> title;
        scene::Ref<ui::Label> description;
        scene::Ref<ui::Button> next;
        // Where an entry without an override finds its item's own description.
        std::shared_ptr<inventory::InventoryItemPresentationProviderReactiveAsset> provider;
    };
    explicit SequentialRewardsPopUpPresenter(Settings settings)
        : controller_(std::move(settings.controller)),
          provider_(std::move(settings.provider)),
          title_(std::move(settings.title)),
          description_(std::move(settings.description)),
          next_(std::move(settings.next)),
          presenter_(std::move(settings.presenter)) {}

protected:
    void OnEnabled() override {
        // Taken once per enabling, not per entry, and from the unscaled clock, so that a slowed
        // game does not stretch the wait. Enabled at 10.0, the pop-up drops a tap at 10.2 and
        // accepts one at 10.3; the entry after that can be passed without a new delay.
        openTime_ = tasks::CurrentScheduler().UnscaledTime();
        subscriptions_ += controller_->CurrentReward().Subscribe(
            [this](const std::optional<inventory::RewardPresentationData>& entry) { Show(entry); });
        if (next_) {
            subscriptions_ += next_->OnClick().Subscribe([this](rx::Unit) {
                if (!SceneTakesClicks(*this)) return;
                if (tasks::CurrentScheduler().UnscaledTime() - openTime_ < TapDelay) return;
                controller_->CompleteCurrentReward();
            });
        }
    }
    void OnDisabled() override { subscriptions_.Clear(); }

private:
    // Replaces the reward shown with the given entry. No entry changes nothing, so the last reward
    // stays on screen for as long as the pop-up does. The title is taken as it is, whereas the
    // rewards list skips an empty one.
    void Show(const std::optional<inventory::RewardPresentationData>& entry) {
        if (!entry) return;
        if (title_) title_->SetText(entry->title);
        presenter_.Present(entry->reward);
        if (!description_) return;
        // Without an override the item's own description shows, never the one of the reward before.
        if (!entry->overrideDescription.empty()) {
            description_->SetText(entry->overrideDescription);
        } else if (const auto provider = provider_ ? provider_->Value() : nullptr) {
            // The provider is read from the asset for each entry, so one that is set later serves
            // only the entries shown after it.
            description_->SetText(provider->GetConfig(entry->reward.TypeId()).description);
        } else {
            description_->SetText("");
        }
    }

    std::shared_ptr<inventory::ISequentialRewardsPopUpController> controller_;
    std::shared_ptr<inventory::InventoryItemPresentationProviderReactiveAsset> provider_;
    scene::Ref<ui::Label> title_;
    scene::Ref<ui::Label> description_;
    scene::Ref<ui::Button> next_;
    InventoryItemAmountPresenter presenter_;
    double openTime_ = 0;
    rx::SubscriptionBag subscriptions_;
};

// Turns a share of one into percent with one decimal: 0.125 gives "12.5%". Each share is rounded
// by itself, so three equal thirds read "33.3%" each and add up to 99.9. Not-a-number is caught
// first, as it would otherwise be printed as "nan%".
std::string PercentOf(float share) {
    if (std::isnan(share)) return "-";
    return fmt::format("{:.1f}%", share * 100);
}

}  // namespace

// The struct is read only during this call, and the presenter keeps shared pointers of its own, so
// the struct need not outlive it. The rewards controller must be set, because its title is read
// straight away.
void BuildRewardsPopUp(scene::Node& canvas, const RewardPopUpServices& services) {
    auto controller = services.rewards;
    auto popUp = kit::PopUp(
        canvas, {.name = "RewardsPopUp", .title = controller->Title().Value(), .height = 1060, .backdrop = false});
    // Both lists end clear of the claim button, with room for two rows of four.
    const RectTransform::Settings listRect = RectTransform::Stretch(0, 264, 0, 0);

    // The plain list keeps the fixed height of listRect, while the scrolling content takes the
    // height of its rows; without that the view would have nothing to scroll.
    const auto grid = [](scene::Node& list, bool fitHeight) {
        list.Add<ui_kit::CenterAlignedGridLayoutGroup>({.cellSize = RewardCardSize,
                                                        .spacing = {theme::Gap, theme::Gap},
                                                        .childAlignment = ui::align::UpperCenter,
                                                        .fitHeight = fitHeight});
    };
    scene::Node& plain = ui::AddChild(popUp.body, "Rewards", listRect);
    grid(plain, false);

    scene::Node& scrolling = ui::AddChild(popUp.body, "ScrollableRewards", listRect);
    scrolling.Add<ui::Blocker>();
    scrolling.Add<ui::Mask>({});
    // Pinned to the view's top edge across its full width, with the pivot on top and no height of
    // its own. The grid supplies the height, so the content grows downwards and the first row
    // starts at the top.
    scene::Node& content = ui::AddChild(
        scrolling, "ScrollableRewardsContent",
        {.anchorMin = {0, 1}, .anchorMax = {1, 1}, .pivot = {0.5f, 1}, .position = {0, 0}, .size = {0, 0}});
    grid(content, true);
    scrolling.Add<ui::ScrollView>({.content = scene::Ref(*ui::RectOf(content))});

    auto claim = kit::Button(popUp.body, {.name = "RewardsClaim",
                                          .style = kit::ButtonStyle::Claim,
                                          .label = "Claim",
                                          .rect = RectTransform::At({0.5f, 0}, {0, 90}, {460, 150})});
    // The plain list is both the view and the holder of its cards. For the scrolling one the outer
    // node is shown or hidden and the cards go into the content, so clearing them leaves the
    // content node and its grid in place. The close button and "Claim" share one handler.
    popUp.node.Add<RewardsPopUpPresenter>(
        {.controller = controller,
         .provider = services.presentationProvider,
         .title = popUp.title,
         .defaultItemView = scene::Ref(plain),
         .defaultItems = scene::Ref(plain),
         .scrollableDefaultItemView = scene::Ref(scrolling),
         .scrollableItems = scene::Ref(content),
         .closeButtons = {scene::Ref(popUp.close.Get<ui::Button>()), scene::Ref(claim.button)}});
}

void BuildSequentialRewardsPopUp(scene::Node& canvas, const RewardPopUpServices& services) {
    auto controller = services.sequential;
    auto popUp = kit::PopUp(canvas, {.name = "SequentialRewardsPopUp", .height = 1100});
    // With the close button off, "Continue" is the only button left, so the rewards are passed one
    // by one.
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
    // The provider goes in twice: once for the presenter, which fills the image and the amount
    // text, and once for the item's own description in Show.
    popUp.node.Add<SequentialRewardsPopUpPresenter>(
        {.controller = controller,
         .presenter = {.presentationProvider = services.presentationProvider,
                       .texts = {{.format = "{amount} {name}", .textView = ViewOn(amount)}},
                       .images = {image}},
         .title = popUp.title,
         .description = description,
         .next = scene::Ref(next.button),
         .provider = services.presentationProvider});
}

// Title and entries are read here once, so odds that change later do not reach the rows. The
// controller must not be null. The click handler holds a shared pointer to it, which keeps it
// alive as long as the handler exists.
void BuildProbabilityPopUp(scene::Node& canvas,
                           const std::shared_ptr<probabilities::IProbabilityPopUpController>& odds) {
    auto popUp = kit::PopUp(canvas, {.name = "ProbabilityPopUp", .title = odds->Title(), .height = 1000});
    ui_kit::WhenClicked(popUp.close, [odds] { odds->UnloadPopUp(); });
    scene::Node& rows = ui::AddChild(popUp.body, "Odds", RectTransform::Stretch());
    rows.Add<ui::ColumnLayout>({.spacing = theme::Gap, .childWidth = ui::ChildSize::Fill});
    int index = 0;
    for (const auto& entry : odds->Entries()) {
        // Only the height of 70 matters here; the width of 0 is replaced by the column, which
        // stretches its children to fill it.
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

}  // namespace px::presentation::rewards
