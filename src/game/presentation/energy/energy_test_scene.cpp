#include "game/presentation/energy/energy_test_scene.h"

#include <memory>
#include <string>
#include <utility>

#include "common/scene_management/scene_root.h"
#include "common/time_provider/time_provider.h"
#include "common/ui/text/text_view.h"
#include "common/ui/time_spans/time_span_view.h"
#include "engine/scene/component.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/domain/energy/energy_system.h"
#include "game/kit/button.h"
#include "game/kit/panel.h"
#include "game/kit/text.h"
#include "game/kit/theme.h"
#include "game/presentation/energy/energy_offer_pop_up.h"
#include "game/presentation/energy/energy_top_bar_presenter.h"

namespace px::presentation::energy {

namespace {

using px::energy::EnergySystem;
using px::energy::EnergySystemReactiveAsset;

// The energy system that start-up would bind, made by the scene for itself, and the scene's two test buttons.
class EnergyTestServices final : public scene::Component {
public:
    struct Settings {
        std::shared_ptr<EnergySystemReactiveAsset> energySystem;
        scene::Ref<ui_kit::TextView> topBarAmount;
        scene::Ref<ui::Button> spend;
        scene::Ref<ui::Button> addInfiniteEnergy;
    };
    explicit EnergyTestServices(Settings settings) : settings_(std::move(settings)) {}

protected:
    void OnEnabled() override {
        auto time = std::make_shared<time_provider::TimeProvider>(GetEngine().GetClock());
        energy_ = std::make_shared<EnergySystem>(px::energy::EnergyConfig{.newPlayerStartingEnergy = 3,
                                                                          .maxEnergy = 5,
                                                                          .energyRechargeTimeSeconds = 600,
                                                                          .startLevelEnergyCost = 1},
                                                 time, 0, DateTimeOffset(), DateTimeOffset());
        energy_->Initialize();
        if (settings_.topBarAmount) subscriptions_ += settings_.topBarAmount->Set(energy_->Energy(), 0);
        if (settings_.spend) {
            subscriptions_ += settings_.spend->OnClick().Subscribe([this](const rx::Unit&) {
                if (energy_->HasInfiniteEnergy().Value() || energy_->Energy().Value() > 0) energy_->Remove(1);
            });
        }
        if (settings_.addInfiniteEnergy) {
            subscriptions_ += settings_.addInfiniteEnergy->OnClick().Subscribe(
                [this](const rx::Unit&) { energy_->AddInfiniteEnergy(60); });
        }
        settings_.energySystem->SetValue(energy_);
    }
    void OnDisabled() override {
        subscriptions_.Clear();
        settings_.energySystem->SetValue(nullptr);
        if (energy_) energy_->Dispose();
    }

private:
    Settings settings_;
    std::shared_ptr<EnergySystem> energy_;
    rx::SubscriptionBag subscriptions_;
};

scene::Node& Icon(scene::Node& parent, std::string name, std::string sprite, Vec2 position, float size) {
    scene::Node& icon = ui::AddChild(parent, std::move(name), ui::RectTransform::At({0, 0.5f}, position, {size, size}));
    icon.Add<ui::Image>({.sprite = std::move(sprite), .preserveAspect = true});
    return icon;
}

// The indicator: the bolt with the points (and "Full" at the maximum) or the loop of infinite energy, then the
// timer.
ui_kit::TextView& BuildTopBar(scene::Node& root, const std::shared_ptr<EnergySystemReactiveAsset>& asset) {
    scene::Node& bar = ui::AddChild(root, "EnergyTopBar", ui::RectTransform::At({0.5f, 1}, {0, -140}, {620, 130}));
    bar.Add<ui::Image>({.sprite = "ui-pill", .color = kit::theme::Well, .sliceArtSize = 64});

    scene::Node& finite = ui::AddChild(bar, "EnergyFinite", ui::RectTransform::Stretch());
    Icon(finite, "EnergyIcon", "icon-energy", {70, 0}, 96);
    ui::Label& amount = kit::Text(finite, {.name = "EnergyAmount",
                                           .type = kit::theme::Value,
                                           .horizontal = text::HorizontalAlign::Left,
                                           .rect = ui::RectTransform::At({0, 0.5f}, {180, 0}, {120, 100})});
    auto& amountView = amount.GetNode().Add<ui_kit::TextView>({.label = scene::Ref(amount), .format = "{0}"});
    scene::Node& infinite = ui::AddChild(bar, "EnergyInfinite", ui::RectTransform::Stretch());
    Icon(infinite, "InfiniteEnergyIcon", "icon-energy-infinite", {90, 0}, 110);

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
    auto& timerView = timer.GetNode().Add<ui_kit::TimeSpanView>(
        {.text = {.label = scene::Ref(timer), .format = "{0}"}, .autoTickDown = true});

    bar.Add<EnergyTopBarPresenter>({.model = {.asset = asset},
                                    .fullIndicator = scene::Ref(full.GetNode()),
                                    .infiniteIndicator = scene::Ref(infinite),
                                    .finiteIndicator = scene::Ref(finite),
                                    .timer = scene::Ref(timerView)});
    return amountView;
}

void BuildOfferPopUp(scene::Node& root, const std::shared_ptr<EnergySystemReactiveAsset>& asset) {
    kit::PanelParts panel = kit::Panel(
        root, {.name = "EnergyOfferPopUp", .rect = ui::RectTransform::At({0.5f, 0.5f}, {0, 120}, {880, 560})});
    kit::Text(panel.body, {.name = "EnergyTitle",
                           .text = "Energy",
                           .type = kit::theme::Title,
                           .rect = ui::RectTransform::At({0.5f, 1}, {0, -60}, {760, 110})});
    Icon(panel.body, "EnergyPopUpIcon", "icon-energy", {30, -40}, 150);
    ui::Label& amount = kit::Text(panel.body, {.name = "EnergyPopUpAmount",
                                               .type = kit::theme::Heading,
                                               .horizontal = text::HorizontalAlign::Left,
                                               .rect = ui::RectTransform::At({0, 0.5f}, {220, -10}, {560, 90})});
    auto& amountView = amount.GetNode().Add<ui_kit::TextView>({.label = scene::Ref(amount), .format = "{0} energy"});
    ui::Label& refill = kit::Text(panel.body, {.name = "EnergyRefill",
                                               .type = kit::theme::Body,
                                               .color = kit::theme::TextMuted,
                                               .horizontal = text::HorizontalAlign::Left,
                                               .rect = ui::RectTransform::At({0, 0.5f}, {220, -90}, {560, 70})});
    auto& refillView = refill.GetNode().Add<ui_kit::TimeSpanView>(
        {.text = {.label = scene::Ref(refill), .format = "Next point in {0}"}, .autoTickDown = true});
    ui::Label& max = kit::Text(panel.body, {.name = "EnergyMax",
                                            .text = "Energy is full",
                                            .type = kit::theme::Heading,
                                            .color = kit::theme::Gain,
                                            .rect = ui::RectTransform::At({0.5f, 0}, {0, 70}, {760, 90})});
    panel.node.Add<EnergyOfferPopUp>({.model = {.asset = asset},
                                      .energyAmountTextView = scene::Ref(amountView),
                                      .refillTimeSpanView = scene::Ref(refillView),
                                      .maxLivesView = scene::Ref(max.GetNode())});
}

}  // namespace

void RegisterEnergyTestScene(const TestSceneContext& context) {
    context.scenes.Register(std::string(EnergyTestSceneName), [&ui = context.ui](scene::Scene& scene) {
        scene::Node& root = scene.CreateRoot("EnergyTest");
        root.Add<scene_management::SceneRoot>();
        root.Add<ui::Canvas>({.system = ui});
        ui::AddChild(root, "Space", ui::RectTransform::Stretch()).Add<ui::Image>({.sprite = "bg-space"});

        const auto asset = std::make_shared<EnergySystemReactiveAsset>();
        ui_kit::TextView& topBarAmount = BuildTopBar(root, asset);
        BuildOfferPopUp(root, asset);
        kit::ButtonParts spend = kit::Button(root, {.name = "SpendEnergy",
                                                    .style = kit::ButtonStyle::Spend,
                                                    .label = "Spend 1",
                                                    .rect = ui::RectTransform::At({0.5f, 0}, {-230, 360}, {420, 150})});
        kit::ButtonParts infinite =
            kit::Button(root, {.name = "AddInfiniteEnergy",
                               .style = kit::ButtonStyle::Claim,
                               .label = "+1 min infinite",
                               .rect = ui::RectTransform::At({0.5f, 0}, {230, 360}, {420, 150})});
        root.Add<EnergyTestServices>({.energySystem = asset,
                                      .topBarAmount = scene::Ref(topBarAmount),
                                      .spend = scene::Ref(spend.button),
                                      .addInfiniteEnergy = scene::Ref(infinite.button)});
    });
}

}  // namespace px::presentation::energy
