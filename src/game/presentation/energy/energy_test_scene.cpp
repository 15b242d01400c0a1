/*
 * Builds a self-contained scene in which the energy views run without the game's start-up. The
 * views and a service component share one reactive asset: the component creates an energy system
 * when enabled and publishes it there, and the views react to the asset. Two buttons change the
 * system, and the changes come back to the views through its properties. Disabling the component
 * withdraws the system from the asset before disposing of it.
 */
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
#include "game/presentation/energy/energy_views.h"

namespace px::presentation::energy {

namespace {

using px::energy::EnergySystem;
using px::energy::EnergySystemReactiveAsset;

// The energy system that start-up would bind, made by the scene for itself, and the scene's two test buttons.
class EnergyTestServices final : public scene::Component {
public:
    // The energy asset is required, since it is used without a check; a missing button only leaves
    // its action out.
    struct Settings {
        std::shared_ptr<EnergySystemReactiveAsset> energySystem;
        scene::Ref<ui::Button> spend;
        scene::Ref<ui::Button> addInfiniteEnergy;
    };
    explicit EnergyTestServices(Settings settings) : settings_(std::move(settings)) {}

protected:
    // Every enable makes a new energy system, so points spent or windows added before a disable do
    // not carry over.
    void OnEnabled() override {
        auto time = std::make_shared<time_provider::TimeProvider>(GetEngine().GetClock());
        // Starting at 3 of 5 puts the scene below the maximum, so the views open with the timer
        // running rather than with the full mark.
        energy_ = std::make_shared<EnergySystem>(px::energy::EnergyConfig{.newPlayerStartingEnergy = 3,
                                                                          .maxEnergy = 5,
                                                                          .energyRechargeTimeSeconds = 600,
                                                                          .startLevelEnergyCost = 1},
                                                 time, 0, DateTimeOffset(), DateTimeOffset());
        // Initialization comes before the asset receives the system, so no view reads a system
        // that is not initialized yet.
        energy_->Initialize();
        if (settings_.spend) {
            subscriptions_ += settings_.spend->OnClick().Subscribe([this](const rx::Unit&) {
                // Without a window, three quick taps take the points from 3 to 0 and a fourth does
                // nothing. During a window Remove is called even at 0 points.
                if (energy_->HasInfiniteEnergy().Value() || energy_->Energy().Value() > 0) energy_->Remove(1);
            });
        }
        if (settings_.addInfiniteEnergy) {
            subscriptions_ += settings_.addInfiniteEnergy->OnClick().Subscribe(
                [this](const rx::Unit&) { energy_->AddInfiniteEnergy(60); });
        }
        // Publishing is the last step: setting the value is what hands the system to the views, so
        // it has to be complete by then.
        settings_.energySystem->SetValue(energy_);
    }
    // Runs in the opposite order to enabling. The click handlers go first because they use the
    // energy system through this component, then the asset is emptied so that the views let go of
    // the model, and only then is the system disposed of.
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

}  // namespace

void RegisterEnergyTestScene(const TestSceneContext& context) {
    // The handler runs after this function has returned, so it captures the UI system by reference
    // and not the context. The UI system must therefore outlive the registration.
    context.scenes.Register(std::string(EnergyTestSceneName), [&ui = context.ui](scene::Scene& scene) {
        scene::Node& root = scene.CreateRoot("EnergyTest");
        root.Add<scene_management::SceneRoot>();
        root.Add<ui::Canvas>({.system = ui});
        ui::AddChild(root, "Space", ui::RectTransform::Stretch()).Add<ui::Image>({.sprite = "bg-space"});

        // Made inside the handler, so each load of the scene has its own asset. It is still empty
        // while the views below are built.
        const auto asset = std::make_shared<EnergySystemReactiveAsset>();
        BuildEnergyIndicator(root, asset, ui::RectTransform::At({0.5f, 1}, {0, -140}, {620, 130}));
        BuildEnergyOfferPanel(root, asset, ui::RectTransform::At({0.5f, 0.5f}, {0, 120}, {880, 560}));
        kit::ButtonParts spend = kit::Button(root, {.name = "SpendEnergy",
                                                    .style = kit::ButtonStyle::Spend,
                                                    .label = "Spend 1",
                                                    .rect = ui::RectTransform::At({0.5f, 0}, {-230, 360}, {420, 150})});
        // Both buttons share an anchor and are 420 wide with centres 460 apart, which leaves a gap
        // of 40 between them.
        kit::ButtonParts infinite =
            kit::Button(root, {.name = "AddInfiniteEnergy",
                               .style = kit::ButtonStyle::Claim,
                               .label = "+1 min infinite",
                               .rect = ui::RectTransform::At({0.5f, 0}, {230, 360}, {420, 150})});
        // Added last because its settings refer to the buttons made above.
        root.Add<EnergyTestServices>({.energySystem = asset,
                                      .spend = scene::Ref(spend.button),
                                      .addInfiniteEnergy = scene::Ref(infinite.button)});
    });
}

}  // namespace px::presentation::energy
