/*
 * Lays out the mission card and connects it to its presenters. The outer node carries
 * ClaimableMissionPresenter and stays active, while the bar inside it carries the button and is
 * what gets hidden. Labels, reward slots and button faces are created once here; from then on the
 * two presenters fill and switch them, fed by the chain, presentation provider and flying icons
 * slots of the assets.
 */
#include "game/presentation/claimable_missions/claimable_mission_widget.h"

#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "common/ui/selectables/custom_button.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "game/kit/art_sizes.h"
#include "game/kit/button_look.h"
#include "game/kit/panel.h"
#include "game/kit/text.h"
#include "game/kit/theme.h"

namespace px::presentation::claimable_missions {

namespace {

namespace theme = kit::theme;
using kit::ViewOn;
using ui::RectTransform;

// The longest reward list of the chain has two items.
constexpr int RewardSlots = 2;
// Used twice: as the width of a button face and, with a gap of 8, as the 148 the rewards leave
// free on the right.
constexpr float PillWidth = 140;
constexpr float RowHeight = 84;
// Half of RowHeight, so the two reward slots fill the row exactly: 2 * 42 = 84. Change one of the
// three numbers and the others have to follow.
constexpr float RewardHeight = 42;
// The no-break space keeps the sprite and its amount on one line.
constexpr std::string_view RewardFormat = "{sprite}\u00A0{amount}";

// The face of a button drawn on the bar, in the art of its style ("ui-button-claim", "ui-button-neutral"); the bar
// takes the tap.
scene::Node& Pill(scene::Node& parent, std::string name, std::string_view style, kit::ButtonStyle palette,
                  std::string label) {
    // Anchored to the parent's right edge over its full height, so two pills in one parent lie on
    // top of each other and just one may be shown at a time.
    scene::Node& pill =
        ui::AddChild(parent, std::move(name),
                     {.anchorMin = {1, 0}, .anchorMax = {1, 1}, .pivot = {1, 0.5f}, .size = {PillWidth, 0}});
    // The style picks the sprite while the palette colours the label; nothing ties the two
    // together, so the caller has to pass a matching pair.
    pill.Add<ui::Image>(
        {.sprite = fmt::format("ui-button-{}", style), .sliceArtSize = kit::art::Button, .raycastTarget = false});
    kit::Text(pill, {.name = "Label",
                     .text = std::move(label),
                     .type = theme::Caption,
                     .color = kit::PaletteOf(palette)->content.Value(),
                     .rect = RectTransform::Stretch(4, 10, 4, 2)});
    return pill;
}

}  // namespace

// The returned references point into the node tree under parent and are good for as long as those
// nodes exist.
ClaimableMissionWidgetParts BuildClaimableMissionWidget(scene::Node& parent, const ClaimableMissionAssets& assets,
                                                        ui::RectTransform::Settings rect) {
    // Stays shown while the bar hides, so that the presenter keeps following the chain.
    scene::Node& node = ui::AddChild(parent, "MissionWidget", rect);
    kit::PanelParts bar = kit::Panel(
        node, {.name = "ClaimableMission", .rect = RectTransform::Stretch(), .padding = 18, .slideIn = false});
    // Sits on the bar's own node, because the presenter hides the card through the button's node:
    // from here that takes the description and rewards with it.
    ui::Button& button = bar.node.Add<ui_kit::CustomButton>({});
    scene::Node& body = bar.body;

    // The description above; the rewards and the face of the button along the bottom.
    ui::Label& description = kit::Text(body, {.name = "Description",
                                              .type = theme::Caption,
                                              .horizontal = text::HorizontalAlign::Left,
                                              .rect = RectTransform::Stretch(0, RowHeight + 8, 0, 0)});
    // Pinned to the bottom edge at full width, 84 high; the description stops 84 + 8 = 92 above
    // that edge, which leaves a gap of 8 between them.
    const RectTransform::Settings row{
        .anchorMin = {0, 0}, .anchorMax = {1, 0}, .pivot = {0.5f, 0}, .size = {0, RowHeight}};
    scene::Node& bottom = ui::AddChild(body, "BottomRow", row);
    scene::Node& rewards = ui::AddChild(bottom, "Rewards", RectTransform::Stretch(0, 0, PillWidth + 8, 0));
    // Stacks the slots at their own height and stretches them to the column's width.
    rewards.Add<ui::ColumnLayout>({.childAlignment = ui::align::MiddleLeft,
                                   .childWidth = ui::ChildSize::Fill,
                                   .childHeight = ui::ChildSize::Keep});
    std::vector<inventory::presentation::InventoryItemAmountPresenter::Settings> rewardPresenters;
    // Slots are pushed in the order they are stacked, and the config presenter puts reward i into
    // slot i, so the list on screen keeps the order of the config.
    for (int i = 0; i < RewardSlots; ++i) {
        ui::Label& reward = kit::Text(rewards, {.name = fmt::format("Reward{}", i),
                                                .type = theme::Caption,
                                                .color = theme::Stars,
                                                .horizontal = text::HorizontalAlign::Left,
                                                .rect = RectTransform::At({0, 1}, {0, 0}, {0, RewardHeight})});
        rewardPresenters.push_back(
            {.presentationProvider = assets.presentationProvider,
             .texts = {{.format = std::string(RewardFormat), .textView = scene::Ref(ViewOn(reward))}}});
    }

    // The face is as tall as a line of text; the whole card takes the tap.
    scene::Node& go = Pill(bottom, "Go", "neutral", kit::ButtonStyle::Neutral, "Go");
    // Takes the same place as "Go"; the presenter switches the two in opposite directions from the
    // claimable flag.
    scene::Node& claim = Pill(bottom, "Claim", "claim", kit::ButtonStyle::Claim, "Claim");

    // Gets no model asset of its own: ClaimableMissionPresenter sets its model whenever the active
    // mission changes.
    auto& config = body.Add<ClaimableMissionConfigPresenter>(
        {.descriptionTexts = {scene::Ref(ViewOn(description))}, .rewardPresenters = std::move(rewardPresenters)});
    auto& presenter = node.Add<ClaimableMissionPresenter>({.model = {.asset = assets.chain},
                                                           .button = scene::Ref(button),
                                                           .configPresenter = scene::Ref(config),
                                                           .notClaimableObjects = {scene::Ref(go)},
                                                           .claimableObjects = {scene::Ref(claim)},
                                                           .flyingIconsController = assets.flyingIcons});
    // Hidden until the presenter finds an active mission. Hiding the bar and not the outer node
    // leaves the presenter's own node active.
    bar.node.SetActive(false);
    return {node, presenter};
}

}  // namespace px::presentation::claimable_missions
