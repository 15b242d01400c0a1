/*
 * Builds the events pop-up, the registration of its scene and the button that opens it. Opening
 * runs from that button to the registered callback, which creates a root with a canvas and calls
 * BuildLiveOpsPopUp. The event collection is first reduced to plain EventRow values, then rows are
 * stacked from the top down with the energy views beneath them. Afterwards the presenters added to
 * the nodes do the updating. The open button, its visibility and the close button all hang on the
 * one loader asset, assets.popUp.
 */
#include "game/presentation/live_ops/live_ops_pop_up_scene.h"

#include <string>
#include <utility>
#include <vector>

#include "common/scene_management/load_pop_up_button.h"
#include "common/scene_management/load_scene_button.h"
#include "common/scene_management/scene_root.h"
#include "common/ui/time_spans/time_span_view.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/domain/lucky_draw/lucky_draw_controller.h"
#include "game/kit/alert_dot.h"
#include "game/kit/button.h"
#include "game/kit/frames.h"
#include "game/kit/layout.h"
#include "game/kit/text.h"
#include "game/kit/theme.h"
#include "game/presentation/energy/energy_views.h"
#include "game/presentation/live_ops/live_ops_event_row_presenter.h"

namespace px::presentation::live_ops {

namespace {

namespace theme = kit::theme;
using kit::Row;
using ui::RectTransform;

// Over the screens and their bars, under the loading screen.
constexpr int PopUpSortingOrder = 100;
// The step from one row to the next, gap included: the row's node is theme::Gap shorter. The
// pop-up's height and the stacking of the rows both use it.
constexpr float EventRowHeight = 220;
constexpr float IndicatorHeight = 130;
constexpr float EnergyPanelHeight = 560;

struct EventRow {
    std::string id;
    std::string icon;
};

// The events with a screen of their own: the lucky draws.
std::vector<EventRow> EventsWithScreens(const LiveOpsAssets& assets) {
    std::vector<EventRow> rows;
    // An unbound collection gives an empty list, which the pop-up shows as its "No event is
    // running." text.
    const auto& events = assets.events->Value();
    if (!events) return rows;
    for (const auto& [id, schedule] : events->EventActiveControllers()) {
        // The controller's type decides: an event whose controller is not a lucky draw gets no
        // row. Another kind of event screen needs its own case here.
        if (const auto* board = dynamic_cast<const lucky_draw::ILuckyDrawController*>(&schedule->EventController())) {
            const auto& provider = assets.presentationProvider->Value();
            // Without a provider the event is still listed, just without an icon. The sprite is
            // read once, so a provider bound later does not fill it in while the pop-up is open.
            rows.push_back({id, provider ? provider->GetSprite(board->Config().mainRewardItemId) : std::string()});
        }
    }
    return rows;
}

void BuildEventRow(scene::Node& parent, const LiveOpsAssets& assets, const EventRow& event, float top) {
    scene::Node& row = ui::AddChild(parent, "Event" + event.id, Row(top, EventRowHeight - theme::Gap));
    row.Add<ui::Image>({.sprite = "ui-well", .sliceArtSize = 40});
    ui::AddChild(row, "Icon", RectTransform::At({0, 0.5f}, {30, 0}, {140, 140}))
        .Add<ui::Image>({.sprite = event.icon, .preserveAspect = true});
    ui::Label& title = kit::Text(row, {.name = "Title",
                                       .type = theme::Heading,
                                       .horizontal = text::HorizontalAlign::Left,
                                       .rect = kit::Box(200, 30, 420, 70)});
    // TimeLeft and Closed use the same box, so only one of them may be visible at a time; the row
    // presenter receives refs to both.
    ui::Label& timeLeft = kit::Text(row, {.name = "TimeLeft",
                                          .color = theme::TextMuted,
                                          .horizontal = text::HorizontalAlign::Left,
                                          .rect = kit::Box(200, 105, 420, 60)});
    ui_kit::TimeSpanView& time = timeLeft.GetNode().Add<ui_kit::TimeSpanView>(
        {.text = {.label = scene::Ref(timeLeft), .format = "Ends in {0}"}, .autoTickDown = true});
    ui::Label& closed = kit::Text(row, {.name = "Closed",
                                        .text = "Closed until the next round",
                                        .color = theme::TextMuted,
                                        .horizontal = text::HorizontalAlign::Left,
                                        .rect = kit::Box(200, 105, 420, 60)});
    kit::ButtonParts open = kit::Button(row, {.name = "Open" + event.id,
                                              .style = kit::ButtonStyle::Claim,
                                              .label = "Open",
                                              .rect = RectTransform::At({1, 0.5f}, {-30, 0}, {240, 140})});
    scene::Node& dot = kit::AlertDot(
        open.node,
        {.name = "Alert", .rect = RectTransform::At({1, 1}, {-14, -14}, {kit::AlertDotSize, kit::AlertDotSize})});
    // Added last because it takes refs to the components created above. It is given the event's id
    // and the collection asset, not the controller found while listing the rows.
    row.Add<LiveOpsEventRowPresenter>({.model = {.asset = assets.events},
                                       .eventId = event.id,
                                       .popUpLoader = assets.popUp,
                                       .title = scene::Ref(title),
                                       .timeLeft = scene::Ref(time),
                                       .closed = scene::Ref(closed),
                                       .notification = scene::Ref(dot),
                                       .open = scene::Ref(open.button)});
}

// Shows the button while its model, the pop-up's loader, is bound.
class LiveOpsButtonVisibility final
    : public views::ReactiveAssetReferenceComponent<std::shared_ptr<scene_management::ISceneLoader>> {
public:
    struct Settings {
        ModelSettings model;
        scene::Ref<scene::Node> button;
    };
    explicit LiveOpsButtonVisibility(Settings settings)
        : ReactiveAssetReferenceComponent(std::move(settings.model)), button_(std::move(settings.button)) {}

protected:
    void OnModelChanged(const std::shared_ptr<scene_management::ISceneLoader>&) override {
        if (button_) button_->SetActive(true);
    }
    void OnModelChangedToNull() override {
        if (button_) button_->SetActive(false);
    }

private:
    scene::Ref<scene::Node> button_;
};

}  // namespace

void BuildLiveOpsPopUp(scene::Node& parent, const LiveOpsAssets& assets) {
    const std::vector<EventRow> events = EventsWithScreens(assets);
    const float eventsHeight = EventRowHeight * static_cast<float>(events.size());
    // Two events make eventsHeight 440 and the pop-up 300 + 440 + 130 + 560 = 1430 plus one gap.
    // Anything added to the body needs its height added here as well.
    kit::PopUpParts popUp =
        kit::PopUp(parent, {.name = "LiveOpsPopUp",
                            .title = "Events",
                            .height = 300 + eventsHeight + IndicatorHeight + theme::Gap + EnergyPanelHeight,
                            .backdrop = false});
    popUp.close.SetName("LiveOpsClose");
    popUp.close.Add<scene_management::UnloadSceneButton>(
        {.model = {.asset = assets.popUp}, .button = scene::Ref(popUp.close.Get<ui::Button>())});
    float top = 0;
    // `top` is the distance from the body's upper edge to the next free spot: rows land at 0, 220,
    // 440 and so on.
    for (const EventRow& event : events) {
        BuildEventRow(popUp.body, assets, event, top);
        top += EventRowHeight;
    }
    if (events.empty()) {
        kit::Text(popUp.body,
                  {.name = "NoEvents", .text = "No event is running.", .color = theme::TextMuted, .rect = Row(0, 100)});
        top += EventRowHeight;
    }
    // Offsets from the top edge go down as negative values: after two events the indicator hangs
    // at -440, and the panel starts at 440 + 130 = 570 plus a gap.
    energy::BuildEnergyIndicator(popUp.body, assets.energy,
                                 RectTransform::At({0.5f, 1}, {0, -top}, {620, IndicatorHeight}));
    energy::BuildEnergyOfferPanel(popUp.body, assets.energy,
                                  Row(top + IndicatorHeight + theme::Gap, EnergyPanelHeight));
}

void RegisterLiveOpsPopUp(scene::SceneManager& scenes, ui::UiSystem& ui, LiveOpsAssets assets) {
    // The callback owns its assets but holds the UI system by reference. Events are read when it
    // runs, not at registration.
    scenes.Register(std::string(LiveOpsPopUpSceneName), [&ui, assets = std::move(assets)](scene::Scene& scene) {
        scene::Node& root = scene.CreateRoot("LiveOpsPopUpRoot");
        root.Add<scene_management::SceneRoot>();
        root.Add<ui::Canvas>({.system = ui, .sortingOrder = PopUpSortingOrder});
        BuildLiveOpsPopUp(root, assets);
    });
}

void BuildLiveOpsButton(scene::Node& parent, const LiveOpsAssets& assets, ui::RectTransform::Settings rect) {
    scene::Node& holder = ui::AddChild(parent, "LiveOpsButtonHolder", rect);
    kit::ButtonParts button = kit::Button(
        holder, {.name = "LiveOpsButton", .label = "Events", .icon = "icon-star", .rect = RectTransform::Stretch()});
    button.node.Add<scene_management::LoadPopUpButton>({.model = {.asset = assets.popUp},
                                                        .popUpSceneController = assets.popUpSceneController,
                                                        .button = scene::Ref(button.button)});
    // Sits on the holder, not on the button's node that it switches: hiding the button leaves this
    // component's own node active, ready to show the button again once a loader is bound.
    holder.Add<LiveOpsButtonVisibility>({.model = {.asset = assets.popUp}, .button = scene::Ref(button.node)});
}

}  // namespace px::presentation::live_ops
