/*
 * Registers a scene in which the mission card can be tried by hand. Its builder creates a fresh
 * sample chain, a canvas with a star counter and a "Meet goal" button, and the card fed from the
 * chain's assets. SampleChainHolder joins them: a tap sets goalMet on the active sample, the
 * mission turns claimable, and the card follows through the chain.
 */
#include "game/presentation/claimable_missions/claimable_missions_test_scene.h"

#include <memory>
#include <string>

#include "common/big_numbers/big_double.h"
#include "common/scene_management/scene_root.h"
#include "common/ui/text/text_view.h"
#include "engine/scene/component.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "game/kit/button.h"
#include "game/kit/text.h"
#include "game/kit/theme.h"
#include "game/presentation/claimable_missions/claimable_mission_sample_chain.h"
#include "game/presentation/claimable_missions/claimable_mission_widget.h"

namespace px::presentation::claimable_missions {

namespace {

namespace theme = kit::theme;
using ui::RectTransform;

// Keeps the sample chain for as long as the scene lives, and meets the active mission's goal on a tap.
class SampleChainHolder final : public scene::Component {
public:
    struct Settings {
        // Shared ownership, because the builder's own pointer is gone once the scene is built.
        std::shared_ptr<SampleMissionChain> chain;
        scene::Ref<ui::Button> meetGoal;
        scene::Ref<ui_kit::TextView> stars;
    };
    explicit SampleChainHolder(Settings settings) : settings_(std::move(settings)) {}

protected:
    // Bound on enabling and cleared on disabling, so switching the component off and on does not
    // leave two handlers on the button.
    void OnEnabled() override {
        subscriptions_ += settings_.meetGoal->OnClick().Subscribe([this](rx::Unit) {
            // The chain hands out the mission without goalMet, so the same object is looked up by
            // pointer in the sample's typed list. With no active mission the pointer is null,
            // matches no sample, and the tap does nothing.
            const auto mission = settings_.chain->chain->ActiveMission().Value();
            for (const auto& sample : settings_.chain->missions)
                if (sample == mission) sample->goalMet.Set(true);
        });
        // The bag keeps the counter tied to the inventory's star amount until the component is
        // disabled.
        subscriptions_ +=
            settings_.stars->Set(settings_.chain->inventory->GetStackableItemAmount<BigDouble>("soft-currency"), 0);
    }
    void OnDisabled() override { subscriptions_.Clear(); }

private:
    Settings settings_;
    // Declared after settings_ and so destroyed before it, while the chain and views its handlers
    // use are still held.
    rx::SubscriptionBag subscriptions_;
};

}  // namespace

void RegisterClaimableMissionsTestScene(const TestSceneContext& context) {
    ui::UiSystem& ui = context.ui;
    // The UI system is captured by reference and must outlive the registration. The chain is
    // created inside the builder, so each build starts again from the first mission.
    context.scenes.Register("t_ClaimableMissions", [&ui](scene::Scene& scene) {
        auto chain = std::make_shared<SampleMissionChain>();
        // The sample chain starts out disabled and would give the card no mission to show.
        chain->enabled->Set(true);
        scene::Node& root = scene.CreateRoot("ClaimableMissionsTest");
        root.Add<scene_management::SceneRoot>();
        root.Add<ui::Canvas>({.system = ui});
        ui::AddChild(root, "Space", RectTransform::Stretch()).Add<ui::Image>({.sprite = "bg-space"});
        ui::Label& stars = kit::Text(root, {.name = "Stars",
                                            .type = theme::Value,
                                            .color = theme::Stars,
                                            .rect = RectTransform::At({0.5f, 1}, {0, -200}, {600, 80})});
        auto& starsView = kit::ViewOn(stars, "Stars {0}");
        kit::ButtonParts meet = kit::Button(
            root,
            {.name = "MeetGoal", .label = "Meet goal", .rect = RectTransform::At({0.5f, 0.5f}, {0, 0}, {420, 150})});
        BuildClaimableMissionWidget(root, chain->assets, RectTransform::At({0.5f, 0}, {0, 400}, {326, 260}));
        // Added last, since it needs the button and the star view made above.
        root.Add<SampleChainHolder>(
            {.chain = chain, .meetGoal = scene::Ref(meet.button), .stars = scene::Ref(starsView)});
    });
}

}  // namespace px::presentation::claimable_missions
