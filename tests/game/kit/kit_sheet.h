/*
 * Builds one page with the widgets of the kit and returns handles to a selection of their parts.
 * BuildKitSheet adds the counters, level and progress bar straight to the page's body, then opens
 * a sheet whose column stacks the remaining rows. Buttons and cards also carry names, by which
 * they can be found through inspection. The nodes belong to the scene under the root passed in, so
 * the returned handles are of use only while those nodes live.
 */
#pragma once

#include <optional>

#include "engine/scene/node.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "game/kit/alert_dot.h"
#include "game/kit/badge.h"
#include "game/kit/button.h"
#include "game/kit/card.h"
#include "game/kit/cost_label.h"
#include "game/kit/frames.h"
#include "game/kit/panel.h"
#include "game/kit/progress_bar.h"
#include "game/kit/tabs.h"
#include "game/kit/text.h"
#include "game/kit/toggle_row.h"

namespace px::testing {

// Every widget of the kit on one page, as a player would meet them: counters, a progress bar, and a sheet with buttons
// in each style, a row of cards in each state, a toggle and tabs.
struct KitSheet {
    // The optionals are empty in a new KitSheet and are filled one by one as the widgets are made.
    std::optional<kit::ButtonParts> spend, claim, neutral, disabled;
    std::optional<kit::CardParts> normal, selected, affordable, locked;
    std::optional<kit::ProgressBarParts> progress;
    std::optional<kit::BadgeParts> badge;
    std::optional<kit::TabsParts> tabs;
    // Points at a toggle in the scene and does not own it.
    ui::Toggle* toggle = nullptr;
};

// Rows pass a width of 0, since the column fills the width itself; only the height counts.
inline ui::RectTransform::Settings Cell(float width, float height) {
    return {.size = {width, height}};
}

inline KitSheet BuildKitSheet(scene::Node& root) {
    KitSheet sheet;
    scene::Node& canvas = kit::Page(root, {.title = "Kit"}).body;
    // Anchored to both sides, so the width is relative: -64 leaves 32 free at each side, and the
    // bar starts 40 below the top.
    scene::Node& top = ui::AddChild(
        canvas, "TopBar",
        {.anchorMin = {0, 1}, .anchorMax = {1, 1}, .pivot = {0.5f, 1}, .position = {0, -40}, .size = {-64, 88}});
    top.Add<ui::RowLayout>({.spacing = 24, .childWidth = ui::ChildSize::Fill, .childHeight = ui::ChildSize::Fill});
    sheet.badge.emplace(kit::Badge(top, {.name = "Shards", .icon = "currency-shards", .value = "48.2M"}));
    kit::Badge(top, {.name = "Hard", .icon = "currency-hard", .value = "1,250"});
    kit::Badge(top, {.name = "Soft", .icon = "currency-soft", .value = "36.5k"});

    kit::Text(
        canvas,
        {.name = "Level",
         .text = "Level 14",
         .type = kit::theme::Heading,
         .horizontal = text::HorizontalAlign::Left,
         .rect = {
             .anchorMin = {0, 1}, .anchorMax = {0, 1}, .pivot = {0, 1}, .position = {40, -160}, .size = {600, 70}}});
    sheet.progress.emplace(kit::ProgressBar(
        canvas,
        {.value = 0.62f,
         .rect = {
             .anchorMin = {0, 1}, .anchorMax = {1, 1}, .pivot = {0.5f, 1}, .position = {0, -240}, .size = {-80, 36}}}));

    // Without the slide-in the sheet stands in place from the start, which suits a picture taken
    // after few frames.
    kit::PanelParts panel = kit::Sheet(canvas, {.height = 1500, .slideIn = false});
    scene::Node& column = panel.body;
    // Eight rows follow: their heights add up to 1034 and the seven gaps of 28 to 196, so 1230 of
    // the requested 1500 are used. Adding a row costs its height plus 28.
    column.Add<ui::ColumnLayout>(
        {.spacing = 28, .childAlignment = ui::align::UpperCenter, .childWidth = ui::ChildSize::Fill});

    scene::Node& head = ui::AddChild(column, "Head", Cell(0, 130));
    // Head has no layout, so its title and close button are placed by their own anchors.
    kit::Text(head, {.name = "Title",
                     .text = "Mothership",
                     .type = kit::theme::Title,
                     .horizontal = text::HorizontalAlign::Left,
                     .rect = ui::RectTransform::Stretch(0, 0, 160, 0)});
    kit::CloseButton(head, {.name = "Close", .rect = ui::RectTransform::At({1, 0.5f}, {0, 0}, {130, 130})});

    scene::Node& first = ui::AddChild(column, "Buttons", Cell(0, 172));
    first.Add<ui::RowLayout>({.spacing = 24, .childWidth = ui::ChildSize::Fill, .childHeight = ui::ChildSize::Fill});
    // The render test looks up four buttons by name, Ascend, Prestige, Claim and Upgrade, so
    // renaming one breaks it.
    sheet.spend.emplace(kit::Button(first, {.name = "Ascend",
                                            .style = kit::ButtonStyle::Spend,
                                            .label = "Ascend",
                                            .cost = kit::CostText("currency-shards", "32.0M")}));
    sheet.neutral.emplace(kit::Button(first, {.name = "Prestige", .label = "Prestige", .icon = "icon-star"}));

    kit::Text(column, {.name = "Upgrades",
                       .text = "UPGRADES",
                       .type = kit::theme::Caption,
                       .color = kit::theme::TextMuted,
                       .horizontal = text::HorizontalAlign::Left,
                       .rect = Cell(0, 44)});
    scene::Node& cards = ui::AddChild(column, "Cards", Cell(0, 180));
    cards.Add<ui::RowLayout>({.spacing = 24, .childWidth = ui::ChildSize::Fill, .childHeight = ui::ChildSize::Fill});
    // Each card's picture lies in its content with an inset of 22 and takes no raycasts, so a tap
    // on it reaches the card behind.
    const auto card = [&cards](const char* name, kit::CardState state, const char* art) {
        kit::CardParts parts = kit::Card(cards, {.name = name, .state = state});
        ui::AddChild(parts.content, "Art", ui::RectTransform::Stretch(22, 22, 22, 22))
            .Add<ui::Image>({.sprite = art, .preserveAspect = true, .raycastTarget = false});
        return parts;
    };
    sheet.normal.emplace(card("Aim", kit::CardState::Normal, "icon-aim"));
    sheet.selected.emplace(card("Extractor", kit::CardState::Selected, "extractor"));
    sheet.affordable.emplace(card("Speed", kit::CardState::Affordable, "icon-speed"));
    sheet.locked.emplace(card("Burst", kit::CardState::Locked, "icon-burst"));

    scene::Node& second = ui::AddChild(column, "Actions", Cell(0, 172));
    second.Add<ui::RowLayout>({.spacing = 24, .childWidth = ui::ChildSize::Fill, .childHeight = ui::ChildSize::Fill});
    sheet.claim.emplace(kit::Button(second, {.name = "Claim", .style = kit::ButtonStyle::Claim, .label = "Claim"}));
    sheet.disabled.emplace(kit::Button(second, {.name = "Upgrade",
                                                .style = kit::ButtonStyle::Spend,
                                                .label = "Upgrade",
                                                .cost = kit::CostText("currency-soft", "1.85M"),
                                                .interactable = false}));

    sheet.toggle = &kit::ToggleRow(column, {.name = "Music", .label = "Music", .isOn = true, .rect = Cell(0, 130)});
    sheet.tabs.emplace(
        kit::Tabs(column, {.labels = {"<sprite name=icon-talents> Upgrades", "Crew"}, .rect = Cell(0, 146)}));
    // The row of 60 leaves 6 above and below the dot of 48, which is anchored to the left edge at
    // half height.
    scene::Node& alert = ui::AddChild(column, "AlertRow", Cell(0, 60));
    kit::AlertDot(alert, {.name = "Alert", .rect = ui::RectTransform::At({0, 0.5f}, {0, 0}, {48, 48})});
    return sheet;
}

}  // namespace px::testing
