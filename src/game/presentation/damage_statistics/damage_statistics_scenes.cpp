/*
 * Builds the damage statistics pop-up and the button that shows the total and opens it. Both work
 * on the same DamageStatisticsAssets: the presenters read statProvider, while the open and close
 * buttons go through popUpLoader. The pop-up is laid out with a fixed number of rows, which
 * DamageStatPopUpPresenter later assigns, sorts and hides. FitPanelToRows then follows the number
 * of visible rows with the panel's height.
 */
#include "game/presentation/damage_statistics/damage_statistics_scenes.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "common/scene_management/load_scene_button.h"
#include "common/scene_management/scene_root.h"
#include "common/ui/selectables/custom_button.h"
#include "common/ui/text/text_view.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_group.h"
#include "game/kit/art_sizes.h"
#include "game/kit/frames.h"
#include "game/kit/progress_bar.h"
#include "game/kit/text.h"
#include "game/kit/theme.h"
#include "game/kit/touch_size.h"
#include "game/presentation/damage_statistics/damage_stat_entry_presenter.h"
#include "game/presentation/damage_statistics/damage_stat_pop_up_presenter.h"

namespace px::presentation::damage_statistics {

namespace {

namespace theme = kit::theme;
using ui::RectTransform;

// Over the screens and their bars, under the loading screen.
constexpr int PopUpSortingOrder = 100;
// The height and spacing of a row enter the row's own rectangle, the column layout, the initial
// list height and FitPanelToRows. Sharing the constants keeps the four in agreement.
constexpr float RowHeight = 112;
constexpr float RowSpacing = 16;
constexpr float IconSize = 88;
constexpr float NumberWidth = 230;
constexpr float BarHeight = 32;

// Keeps the pop-up's panel as tall as the rows it shows, so that a young game's two sources do not sit in a panel
// made for ten.
class FitPanelToRows final : public scene::Component {
public:
    struct Settings {
        scene::Ref<ui::RectTransform> panel;
        scene::Ref<scene::Node> rows;
        // The panel's height less its rows.
        float chrome = 0;
    };

    explicit FitPanelToRows(Settings settings) : settings_(std::move(settings)) {}

protected:
    void OnEnabled() override { Fit(); }
    // Checked every frame because DamageStatPopUpPresenter switches rows on and off without
    // telling this component.
    void LateUpdate() override { Fit(); }

private:
    void Fit() {
        if (!settings_.panel || !settings_.rows) return;
        size_t shown = 0;
        // Every child of the list counts as one row of RowHeight, so nothing else may be placed
        // under that node.
        for (const scene::Node& row : settings_.rows->Children()) shown += row.ActiveSelf() ? 1 : 0;
        // With no row visible the panel keeps room for one. A count of 0 would give 0 * 112 - 16 =
        // -16 and make the panel shorter than its own frame.
        shown = std::max<size_t>(shown, 1);
        const auto count = static_cast<float>(shown);
        // There is one space fewer than there are rows: two rows take 2 * 112 + 16 = 240 on top of
        // the chrome.
        settings_.panel->SetHeight(settings_.chrome + count * RowHeight + (count - 1) * RowSpacing);
    }

    Settings settings_;
};

// Builds a row that has no source yet. Its presenter gets the provider but no model;
// DamageStatPopUpPresenter sets the source id later, so the returned reference has to reach its
// list of rows.
DamageStatEntryPresenter& BuildRow(scene::Node& list, size_t index, const DamageStatisticsAssets& assets) {
    // Anchored to both sides at the top, so the width follows the list and only the height is
    // fixed.
    scene::Node& row =
        ui::AddChild(list, fmt::format("DamageStat{}", index),
                     {.anchorMin = {0, 1}, .anchorMax = {1, 1}, .pivot = {0.5f, 1}, .size = {0, RowHeight}});
    row.Add<ui::Image>({.sprite = "ui-well", .sliceArtSize = kit::art::Card, .raycastTarget = false});
    ui::Image& icon = ui::AddChild(row, "Icon", RectTransform::At({0, 0.5f}, {theme::Gap, 0}, {IconSize, IconSize}))
                          .Add<ui::Image>({.preserveAspect = true, .raycastTarget = false});
    const float barLeft = theme::Gap + IconSize + theme::Gap;
    // The bar stretches with the row, so its negative width is what the row keeps for the rest: 88
    // for the icon, 230 for the number and three gaps. Its right end therefore meets the left edge
    // of the number, and a change to NumberWidth moves both.
    kit::ProgressBarParts bar =
        kit::ProgressBar(row, {.name = "Share",
                               .rect = {.anchorMin = {0, 0.5f},
                                        .anchorMax = {1, 0.5f},
                                        .pivot = {0, 0.5f},
                                        .position = {barLeft, 0},
                                        .size = {-(barLeft + NumberWidth + theme::Gap), BarHeight}}});
    ui::Label& number = kit::Text(row, {.name = "Number",
                                        .type = theme::Value,
                                        .color = theme::Selection,
                                        .horizontal = text::HorizontalAlign::Right,
                                        .rect = {.anchorMin = {1, 0},
                                                 .anchorMax = {1, 1},
                                                 .pivot = {1, 0.5f},
                                                 .position = {-theme::Gap, 0},
                                                 .size = {NumberWidth, 0}}});
    // The unit belongs to the view's format, so the presenter passes only the bare value.
    ui_kit::TextView& text = kit::ViewOn(number, "{0}/s");
    return row.Add<DamageStatEntryPresenter>({.statProvider = assets.statProvider,
                                              .statIcon = scene::Ref(icon),
                                              .damageStatSlider = scene::Ref(bar.bar),
                                              .damageText = scene::Ref(text)});
}

void BuildPopUpScene(scene::Scene& scene, ui::UiSystem& ui, const DamageStatisticsAssets& assets) {
    scene::Node& root = scene.CreateRoot("DamageStatPopUp");
    root.Add<scene_management::SceneRoot>();
    root.Add<ui::Canvas>({.system = ui, .sortingOrder = PopUpSortingOrder});
    BuildDamageStatPopUp(root, assets);
}

}  // namespace

void BuildDamageStatPopUp(scene::Node& canvas, const DamageStatisticsAssets& assets) {
    // Room for the full set of rows. FitPanelToRows gets the same chrome value, so with every row
    // visible it arrives at this very height.
    constexpr float listHeight = DamageStatRowCount * RowHeight + (DamageStatRowCount - 1) * RowSpacing;
    // The title row and the gap under it, the panel's padding and a gap under the last row.
    constexpr float chrome = theme::MinTouch + 2 * theme::Gap + 2 * theme::Margin;
    kit::PopUpParts popUp =
        kit::PopUp(canvas, {.name = "DamageStats", .title = "Damage per second", .height = chrome + listHeight});
    // Closing goes through the loader that also opens the pop-up, so both buttons act on the same
    // scene.
    popUp.close.Add<scene_management::UnloadSceneButton>(
        {.model = {.asset = assets.popUpLoader}, .button = scene::Ref(popUp.close.Get<ui::Button>())});

    scene::Node& list = ui::AddChild(popUp.body, "Sources", RectTransform::Stretch());
    // The column follows the order of the children, which is why the presenter can sort rows just
    // by changing their sibling index.
    list.Add<ui::ColumnLayout>({.spacing = RowSpacing, .childWidth = ui::ChildSize::Fill});
    std::vector<scene::Ref<DamageStatEntryPresenter>> rows;
    rows.reserve(DamageStatRowCount);
    // Sources are matched to rows by position, so the order of this loop decides which row the
    // first configured source gets.
    for (size_t i = 0; i < DamageStatRowCount; ++i) rows.emplace_back(BuildRow(list, i, assets));
    // Added once the rows exist, since it takes its references to them here and never looks for
    // more.
    list.Add<DamageStatPopUpPresenter>({.model = {.asset = assets.statProvider}, .statEntries = std::move(rows)});
    popUp.panel.node.Add<FitPanelToRows>(
        {.panel = scene::Ref(*ui::RectOf(popUp.panel.node)), .rows = scene::Ref(list), .chrome = chrome});
}

scene::Node& BuildTotalDamagePerSecondButton(scene::Node& parent, const DamageStatisticsAssets& assets,
                                             ui::RectTransform::Settings rect) {
    scene::Node& node = ui::AddChild(parent, "DamageStatButton", rect);
    // This may change the node's size, so it has to come before the height is read. The background
    // slice, the icon and the text insets are all derived from that height.
    kit::EnsureTouchSize(*ui::RectOf(node));
    const float height = ui::RectOf(node)->Size().y;
    node.Add<ui::Image>({.sprite = "ui-pill",
                         .sliceArtSize = kit::art::LengthOnlySlice(kit::art::PillWidth, kit::art::PillHeight, height)});
    ui::Button& button = node.Add<ui_kit::CustomButton>({});
    const float icon = height * 0.8f;
    ui::AddChild(node, "Icon", RectTransform::At({0, 0.5f}, {theme::Gap, 0}, {icon, icon}))
        .Add<ui::Image>({.sprite = "icon-stats", .preserveAspect = true, .raycastTarget = false});
    // The text starts after the left gap, the icon and half a gap. On a button 100 high the icon
    // is 80 wide, so that is 80 plus one and a half gaps.
    const float textLeft = theme::Gap + icon + theme::Gap / 2;
    // The value and the caption under it are inset from opposite ends: at a height of 100 the
    // value's box is 64 high and the caption's 44, so they share a band of 8. Changing one factor
    // calls for a look at the other.
    ui::Label& value =
        kit::Text(node, {.name = "Value",
                         .type = theme::Value,
                         .horizontal = text::HorizontalAlign::Right,
                         .rect = RectTransform::Stretch(textLeft, height * 0.36f, theme::Gap * 1.5f, 0)});
    kit::Text(node, {.name = "PerSecond",
                     .text = "per sec",
                     .type = theme::Caption,
                     .color = theme::TextMuted,
                     .horizontal = text::HorizontalAlign::Right,
                     .rect = RectTransform::Stretch(textLeft, 0, theme::Gap * 1.5f, height * 0.56f)});
    ui_kit::TextView& text = kit::ViewOn(value);
    // The total is refreshed by its own presenter on the button, so it does not depend on the
    // pop-up being open.
    node.Add<TotalDamagePerSecondPresenter>({.model = {.asset = assets.statProvider}, .dpsText = scene::Ref(text)});
    node.Add<scene_management::LoadSceneButton>({.model = {.asset = assets.popUpLoader}, .button = scene::Ref(button)});
    return node;
}

// The assets are moved into the builder, so each pop-up it builds shares the same live values. The
// UI system is held only by reference and must outlive the registration.
void RegisterDamageStatPopUpScene(scene::SceneManager& scenes, ui::UiSystem& ui, DamageStatisticsAssets assets) {
    scenes.Register(std::string(DamageStatPopUpName),
                    [&ui, assets = std::move(assets)](scene::Scene& scene) { BuildPopUpScene(scene, ui, assets); });
}

}  // namespace px::presentation::damage_statistics
