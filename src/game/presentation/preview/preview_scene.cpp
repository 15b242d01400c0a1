/*
 * Builds the preview scene from two parts: world nodes for the camera, stars, crystal and burst,
 * and a canvas for the texts, tap areas and fleet strip. BuildWorld hands back references to the
 * crystal and its burst, and BuildPreview passes them with the buttons and the counter to a
 * TapCounter. A tap on the crystal's area or on the button runs the same handler, which raises the
 * count, emits particles and punches the crystal's scale. The fleet strip takes no part in this.
 */
#include "game/presentation/preview/preview_scene.h"

#include <array>

#include "engine/animation/tween_runner.h"
#include "engine/app/engine.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/world/camera_2d.h"
#include "engine/world/sprite_renderer.h"
#include "game/kit/badge.h"
#include "game/kit/button.h"
#include "game/kit/card.h"
#include "game/kit/panel.h"
#include "game/kit/text.h"
#include "game/kit/theme.h"

namespace px::presentation {

namespace {

namespace theme = kit::theme;
using ui::RectTransform;

// Shared by the crystal, its burst and the tap target on the canvas, so that moving the crystal
// moves all three.
constexpr Vec2 CrystalAt{0, 160};
constexpr float CrystalSize = 760;

struct Ship {
    const char* sprite;
    const char* name;
};
// The strip shows the ships in this order. The length is part of the type, so a new ship needs it
// raised too.
constexpr std::array<Ship, 10> Fleet{{
    {"ship-mothership", "Mothership"},
    {"ship-striker", "Kinetic Striker"},
    {"ship-drill", "Asteroid Drill"},
    {"ship-solar-mirror", "Solar Mirror"},
    {"ship-reactor", "Anti-matter Reactor"},
    {"ship-laser", "Laser"},
    {"ship-rocket-hub", "Rocket Hub"},
    {"ship-drone-hub", "Drone Hub"},
    {"ship-sanctuary", "Sanctuary"},
    {"ship-research", "Research Ship"},
}};

// Used for the badge's first value and for every update, so the wording stays the same after the
// first tap.
std::string Shards(int count) {
    return fmt::format("{} shards", count);
}

// Counts the taps on the crystal, bursts shards out of it and makes it give a little under the finger.
class TapCounter final : public scene::Component {
public:
    // Each reference is looked up at the time of use and skipped when empty, so a missing part
    // costs only its own effect: without the burst, taps still count and the crystal still gives.
    struct Settings {
        scene::Ref<ui::Button> target;
        scene::Ref<ui::Button> tap;
        scene::Ref<kit::Counter> counter;
        scene::Ref<particles::ParticleSystem> burst;
        scene::Ref<scene::Node> crystal;
    };
    explicit TapCounter(Settings settings) : settings_(std::move(settings)) {}

protected:
    void OnEnabled() override {
        // Both buttons feed one handler and one count: two taps on the crystal and one on the
        // button make three.
        for (const scene::Ref<ui::Button>& button : {settings_.target, settings_.tap}) {
            if (ui::Button* found = button.Get()) clicks_.Add(found->OnClick().Subscribe([this] { OnTap(); }));
        }
    }
    // The handlers hold this component, so they must go when it is disabled; left in place, they
    // would be doubled by the next enable and each tap would count twice. The count itself is
    // kept.
    void OnDisabled() override { clicks_.Clear(); }

private:
    void OnTap() {
        ++taps_;
        if (kit::Counter* counter = settings_.counter.Get()) counter->SetText(Shards(taps_));
        if (particles::ParticleSystem* burst = settings_.burst.Get()) burst->Emit(14);
        if (scene::Node* crystal = settings_.crystal.Get()) {
            // Finishes a punch still running, so that the crystal is back at its resting scale
            // before the next one reads it. Otherwise quick taps would start from a squashed scale
            // and the crystal could end up at a wrong size.
            squash_.Complete();
            // The two lambdas hold a plain pointer to the crystal; tying the tween to the node's
            // lifetime keeps it from running on after the node is gone.
            squash_ = GetEngine().Tweens().Play(
                animation::PunchSettings<Vec2>{.get = [crystal] { return crystal->LocalScale(); },
                                               .set = [crystal](Vec2 scale) { crystal->SetLocalScale(scale); },
                                               .strength = {-0.03f, -0.03f},
                                               .duration = 0.12f,
                                               .lifetime = crystal->Lifetime()});
        }
    }

    Settings settings_;
    rx::SubscriptionBag clicks_;
    animation::Tween squash_;
    int taps_ = 0;
};

// Both references are outputs: they are overwritten here, and stay empty for a caller that reads
// them before the call.
void BuildWorld(scene::Scene& scene, scene::Ref<particles::ParticleSystem>& burst, scene::Ref<scene::Node>& crystal) {
    scene.CreateRoot("Camera").Add<world::Camera2D>({.size = 1104, .background = theme::SpaceTop});

    scene::Node& stars = scene.CreateRoot("Stars");
    // At 14 a second and at most 9 seconds of life, about 126 stars are alive at once, well under
    // the cap of 200. The alpha curve starts and ends at zero, so stars fade in and out instead of
    // popping.
    stars.Add<particles::ParticleSystem>({
        .rate = 14,
        .lifetime = {5, 9},
        .speed = {6, 22},
        .direction = {1.4f, 1.75f},
        .radius = 1300,
        .size = {3, 9},
        .color = {.min = theme::TextMain, .max = theme::Selection},
        .alphaOverLife = animation::AnimationCurve({{0, 0}, {0.2f, 0.9f}, {0.8f, 0.9f}, {1, 0}}),
        .blend = render::BlendMode::Additive,
        .maxParticles = 200,
        .order = -10,
    });

    scene::Node& node = scene.CreateRoot("Crystal");
    node.SetLocalPosition(CrystalAt);
    node.Add<world::SpriteRenderer>({.sprite = "morvantis", .size = {CrystalSize, CrystalSize}});
    crystal = scene::Ref<scene::Node>(node);

    scene::Node& chips = scene.CreateRoot("Burst");
    chips.SetLocalPosition(CrystalAt);
    // With no rate and no start of its own, this system shows only what a tap emits. At 14 chips a
    // tap and up to 1.1 seconds of life, the cap of 300 leaves room for 21 taps inside that time.
    burst = scene::Ref(chips.Add<particles::ParticleSystem>({
        .sprite = "currency-shards",
        .playOnStart = false,
        .rate = 0,
        .lifetime = {0.6f, 1.1f},
        .speed = {420, 900},
        .radius = 120,
        .size = {34, 64},
        .rotation = {-0.6f, 0.6f},
        .angularVelocity = {-4, 4},
        .gravity = {0, -1400},
        .drag = 0.6f,
        .alphaOverLife = animation::AnimationCurve({{0, 1}, {0.7f, 1}, {1, 0}}),
        .maxParticles = 300,
        .order = 10,
    }));
}

void BuildFleet(scene::Node& canvas) {
    kit::PanelParts strip = kit::Panel(
        canvas, {.name = "Fleet", .rect = RectTransform::At({0.5f, 0}, {0, 200}, {968, 370}), .padding = theme::Gap});
    scene::Node& view = strip.body;
    view.Add<ui::Blocker>();
    view.Add<ui::Mask>({});
    // The size is the panel's less 48 each way, 968 to 920 and 370 to 322, so a change to the
    // panel has to be carried over here and to the card height. The row then fits its width to its
    // children: ten cards of 240 make 2400 before spacing, far wider than the view, which is why
    // it is masked and scrolls sideways.
    scene::Node& content = ui::AddChild(view, "FleetContent", RectTransform::At({0, 0.5f}, {0, 0}, {920, 322}));
    content.Add<ui::RowLayout>({.spacing = theme::Gap, .childAlignment = ui::align::MiddleLeft, .fitWidth = true});
    view.Add<ui::ScrollView>({.content = scene::Ref(*ui::RectOf(content)), .horizontal = true, .vertical = false});
    for (const Ship& ship : Fleet) {
        kit::CardParts card =
            kit::Card(content, {.name = std::string(ship.name), .rect = RectTransform::At({0, 0}, {0, 0}, {240, 322})});
        ui::AddChild(card.content, "Art", RectTransform::At({0.5f, 1}, {0, -16}, {200, 200}))
            .Add<ui::Image>({.sprite = ship.sprite, .preserveAspect = true, .raycastTarget = false});
        kit::Text(card.content, {.name = "Name",
                                 .text = ship.name,
                                 .type = theme::Caption,
                                 .rect = RectTransform::At({0.5f, 0}, {0, 12}, {216, 90})});
    }
}

void BuildPreview(scene::Scene& scene, ui::UiSystem& ui) {
    scene::Ref<particles::ParticleSystem> burst;
    scene::Ref<scene::Node> crystal;
    // Must come before the TapCounter is added below, since the counter receives copies of these
    // references and would not see them filled later.
    BuildWorld(scene, burst, crystal);

    scene::Node& canvas = scene.CreateRoot("Canvas");
    canvas.Add<ui::Canvas>({.system = ui});
    kit::Text(canvas, {.name = "Title",
                       .text = kit::Tinted("MORV", theme::Selection) + "ANTIS",
                       .type = theme::HeroName,
                       .rect = RectTransform::At({0.5f, 1}, {0, -90}, {960, 120}),
                       .outline = theme::WorldTextOutline});
    kit::Text(canvas, {.name = "Subtitle",
                       .text = "Tap the crystal. " + kit::Tinted("Build the fleet.", theme::Stars),
                       .type = theme::Body,
                       .color = theme::TextMuted,
                       .rect = RectTransform::At({0.5f, 1}, {0, -200}, {960, 60}),
                       .outline = theme::WorldTextOutline});
    kit::BadgeParts counter = kit::Badge(canvas, {.name = "Counter",
                                                  .icon = "currency-shards",
                                                  .value = Shards(0),
                                                  .rect = RectTransform::At({0.5f, 1}, {0, -290}, {420, 88})});

    // The crystal is drawn by the world; this catches the taps on it.
    scene::Node& target = ui::AddChild(canvas, "Target", RectTransform::At({0.5f, 0.5f}, CrystalAt, {560, 620}));
    target.Add<ui::Blocker>();
    ui::Button& targetButton = target.Add<ui::Button>({});

    kit::ButtonParts tap = kit::Button(canvas, {.name = "Tap",
                                                .style = kit::ButtonStyle::Spend,
                                                .label = "Tap",
                                                .rect = RectTransform::At({0.5f, 0}, {0, 630}, {440, 150})});

    BuildFleet(canvas);

    // Added last, because it needs the buttons, the counter and the world's parts to exist.
    canvas.Add<TapCounter>({.target = scene::Ref(targetButton),
                            .tap = scene::Ref(tap.button),
                            .counter = scene::Ref(counter.counter),
                            .burst = burst,
                            .crystal = crystal});
}

}  // namespace

void RegisterPreviewScene(scene::SceneManager& scenes, ui::UiSystem& ui) {
    // The builder keeps a reference to the UI system, which must therefore outlive the
    // registration. The tap count lives in the scene's component, so a newly built scene starts
    // from zero.
    scenes.Register("s_Preview", [&ui](scene::Scene& scene) { BuildPreview(scene, ui); });
}

}  // namespace px::presentation
