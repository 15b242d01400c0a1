/*
 * Assembles the node trees of the top bar's energy indicator and of the energy pop-up's body. Each
 * builder creates images and labels, wraps the labels in text or time views, and finally adds
 * presenters holding references to those views. The builders set no energy values themselves: the
 * presenters listen to the shared reactive asset and fill the views once it holds an energy
 * system. Both can therefore be built before that system exists.
 */
#include "game/presentation/energy/energy_views.h"

#include <string>
#include <utility>

#include "common/ui/time_spans/time_span_view.h"
#include "engine/ui/image.h"
#include "game/kit/panel.h"
#include "game/kit/text.h"
#include "game/kit/theme.h"
#include "game/presentation/energy/energy_offer_pop_up.h"
#include "game/presentation/energy/energy_top_bar_presenter.h"

namespace px::presentation::energy {

namespace {

using px::energy::EnergySystemReactiveAsset;

// Adds a square icon anchored to the middle of the parent's left edge, so the position's x counts
// from that edge. The sprite keeps its proportions inside the square.
scene::Node& Icon(scene::Node& parent, std::string name, std::string sprite, Vec2 position, float size) {
    scene::Node& icon = ui::AddChild(parent, std::move(name), ui::RectTransform::At({0, 0.5f}, position, {size, size}));
    icon.Add<ui::Image>({.sprite = std::move(sprite), .preserveAspect = true});
    return icon;
}

}  // namespace

// Lays out all states of the indicator at once, on top of each other; EnergyTopBarPresenter then
// chooses which nodes are active.
void BuildEnergyIndicator(scene::Node& parent, const std::shared_ptr<EnergySystemReactiveAsset>& asset,
                          ui::RectTransform::Settings rect) {
    scene::Node& bar = ui::AddChild(parent, "EnergyTopBar", rect);
    bar.Add<ui::Image>({.sprite = "ui-pill", .color = kit::theme::Well, .sliceArtSize = 64});

    // The finite and infinite groups both stretch over the whole bar and overlap. Grouping the
    // icon with the number lets the presenter hide both by switching one node.
    scene::Node& finite = ui::AddChild(bar, "EnergyFinite", ui::RectTransform::Stretch());
    Icon(finite, "EnergyIcon", "icon-energy", {70, 0}, 96);
    ui::Label& amount = kit::Text(finite, {.name = "EnergyAmount",
                                           .type = kit::theme::Value,
                                           .horizontal = text::HorizontalAlign::Left,
                                           .rect = ui::RectTransform::At({0, 0.5f}, {180, 0}, {120, 100})});
    // The label has no text of its own; the points arrive as argument 0 of the format, so 3 points
    // read "3".
    auto& amountView = amount.GetNode().Add<ui_kit::TextView>({.label = scene::Ref(amount), .format = "{0}"});
    scene::Node& infinite = ui::AddChild(bar, "EnergyInfinite", ui::RectTransform::Stretch());
    Icon(infinite, "InfiniteEnergyIcon", "icon-energy-infinite", {90, 0}, 110);

    // Has the same anchor, offset and size as the timer below. That works because the presenter
    // shows the full mark only when the timer is hidden; a change to one rectangle normally
    // belongs in the other too.
    ui::Label& full = kit::Text(bar, {.name = "EnergyFull",
                                      .text = "Full",
                                      .type = kit::theme::Value,
                                      .color = kit::theme::Gain,
                                      .horizontal = text::HorizontalAlign::Right,
                                      .rect = ui::RectTransform::At({1, 0.5f}, {-40, 0}, {280, 100})});
    ui::Label& timer = kit::Text(bar, {.name = "EnergyTimer",
                                       .type = kit::theme::Value,
                                       .color = kit::theme::TextMuted,
                                       .horizontal = text::HorizontalAlign::Right,
                                       .rect = ui::RectTransform::At({1, 0.5f}, {-40, 0}, {280, 100})});
    // The presenter sets the time only when the energy state changes. Between changes the view has
    // to count down by itself, or the text would stand still until the next point.
    auto& timerView = timer.GetNode().Add<ui_kit::TimeSpanView>(
        {.text = {.label = scene::Ref(timer), .format = "{0}"}, .autoTickDown = true});

    // Sits on the bar, which it never hides, and not on one of the groups it switches on and off.
    bar.Add<EnergyTopBarPresenter>({.model = {.asset = asset},
                                    .fullIndicator = scene::Ref(full.GetNode()),
                                    .infiniteIndicator = scene::Ref(infinite),
                                    .finiteIndicator = scene::Ref(finite),
                                    .timer = scene::Ref(timerView)});
    // The number has its own presenter, bound straight to the energy property, so it does not wait
    // for the once-a-frame signal that drives the marks and the timer.
    bar.Add<EnergyPointsPresenter>({.model = {.asset = asset}, .points = scene::Ref(amountView)});
}

// Unlike the indicator, a single presenter on the panel feeds everything here: the amount, the
// refill time and the full mark.
void BuildEnergyOfferPanel(scene::Node& parent, const std::shared_ptr<EnergySystemReactiveAsset>& asset,
                           ui::RectTransform::Settings rect) {
    kit::PanelParts panel = kit::Panel(parent, {.name = "EnergyOfferPopUp", .rect = rect});
    kit::Text(panel.body, {.name = "EnergyTitle",
                           .text = "Energy",
                           .type = kit::theme::Title,
                           .rect = ui::RectTransform::At({0.5f, 1}, {0, -60}, {760, 110})});
    Icon(panel.body, "EnergyPopUpIcon", "icon-energy", {30, -40}, 150);
    ui::Label& amount = kit::Text(panel.body, {.name = "EnergyPopUpAmount",
                                               .type = kit::theme::Heading,
                                               .horizontal = text::HorizontalAlign::Left,
                                               .rect = ui::RectTransform::At({0, 0.5f}, {220, -10}, {560, 90})});
    // The unit is part of the format, so the presenter passes just the number: 3 becomes "3
    // energy".
    auto& amountView = amount.GetNode().Add<ui_kit::TextView>({.label = scene::Ref(amount), .format = "{0} energy"});
    ui::Label& refill = kit::Text(panel.body, {.name = "EnergyRefill",
                                               .type = kit::theme::Body,
                                               .color = kit::theme::TextMuted,
                                               .horizontal = text::HorizontalAlign::Left,
                                               .rect = ui::RectTransform::At({0, 0.5f}, {220, -90}, {560, 70})});
    // Counts down by itself for the same reason as the indicator's timer: a new time comes only
    // with a change of the energy state.
    auto& refillView = refill.GetNode().Add<ui_kit::TimeSpanView>(
        {.text = {.label = scene::Ref(refill), .format = "Next point in {0}"}, .autoTickDown = true});
    // A fixed text that is never rewritten; the presenter only switches its node. It also shows
    // during an infinite window, whatever the points are.
    ui::Label& max = kit::Text(panel.body, {.name = "EnergyMax",
                                            .text = "Energy is full",
                                            .type = kit::theme::Heading,
                                            .color = kit::theme::Gain,
                                            .rect = ui::RectTransform::At({0.5f, 0}, {0, 70}, {760, 90})});
    // Added once the labels exist, since it keeps references to their views. The full mark is
    // passed as a node because only its visibility changes.
    panel.node.Add<EnergyOfferPopUp>({.model = {.asset = asset},
                                      .energyAmountTextView = scene::Ref(amountView),
                                      .refillTimeSpanView = scene::Ref(refillView),
                                      .maxLivesView = scene::Ref(max.GetNode())});
}

}  // namespace px::presentation::energy
