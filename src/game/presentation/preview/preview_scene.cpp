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
#include "game/kit/theme.h"

namespace px::presentation {

namespace {

namespace theme = kit::theme;
using ui::RectTransform;

constexpr Vec2 CrystalAt{0, 160};
constexpr float CrystalSize = 760;

struct Ship {
    const char* sprite;
    const char* name;
};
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

// "12.3k" style: enough for a preview's counter.
std::string Shards(int count) {
    return fmt::format("<sprite name=currency-shards> <color=#5BE7FF>{}</color> shards", count);
}

// Counts the taps on the crystal, bursts shards out of it and makes it give a little under the finger.
class TapCounter final : public scene::Component {
public:
    struct Settings {
        scene::Ref<ui::Button> target;
        scene::Ref<ui::Button> tap;
        scene::Ref<ui::Label> counter;
        scene::Ref<particles::ParticleSystem> burst;
        scene::Ref<scene::Node> crystal;
    };
    explicit TapCounter(Settings settings) : settings_(std::move(settings)) {}

protected:
    void OnEnabled() override {
        for (const scene::Ref<ui::Button>& button : {settings_.target, settings_.tap}) {
            if (ui::Button* found = button.Get()) clicks_.Add(found->OnClick().Subscribe([this] { OnTap(); }));
        }
    }
    void OnDisabled() override { clicks_.Clear(); }

private:
    void OnTap() {
        ++taps_;
        if (ui::Label* counter = settings_.counter.Get()) counter->SetText(Shards(taps_));
        if (particles::ParticleSystem* burst = settings_.burst.Get()) burst->Emit(14);
        if (scene::Node* crystal = settings_.crystal.Get()) {
            squash_.Complete();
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

void BuildWorld(scene::Scene& scene, scene::Ref<particles::ParticleSystem>& burst, scene::Ref<scene::Node>& crystal) {
    scene.CreateRoot("Camera").Add<world::Camera2D>({.size = 1104, .background = theme::SpaceTop});

    scene::Node& stars = scene.CreateRoot("Stars");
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

scene::Node& Text(scene::Node& parent, std::string name, RectTransform::Settings rect, ui::Label::Settings label) {
    scene::Node& node = ui::AddChild(parent, std::move(name), rect);
    node.Add<ui::Label>(std::move(label));
    return node;
}

void BuildFleet(scene::Node& canvas) {
    scene::Node& strip = ui::AddChild(canvas, "Fleet", RectTransform::At({0.5f, 0}, {0, 200}, {968, 360}));
    strip.Add<ui::Image>({.color = theme::Well, .gradient = ui::Gradient{theme::PanelTop, theme::PanelBottom}});
    strip.Add<ui::Mask>({});
    scene::Node& content = ui::AddChild(strip, "FleetContent", RectTransform::At({0, 0.5f}, {0, 0}, {968, 320}));
    content.Add<ui::RowLayout>({.padding = {.left = theme::Gap, .right = theme::Gap},
                                .spacing = theme::Gap,
                                .childAlignment = ui::align::MiddleLeft,
                                .fitWidth = true});
    strip.Add<ui::ScrollView>({.content = scene::Ref(*ui::RectOf(content)), .horizontal = true, .vertical = false});
    for (const Ship& ship : Fleet) {
        scene::Node& card =
            ui::AddChild(content, std::string(ship.name), RectTransform::At({0, 0}, {0, 0}, {240, 300}));
        card.Add<ui::Image>({.gradient = ui::Gradient{theme::Line, theme::Well}});
        scene::Node& art = ui::AddChild(card, "Art", RectTransform::At({0.5f, 1}, {0, -20}, {200, 200}));
        art.Add<ui::Image>({.sprite = ship.sprite, .preserveAspect = true, .raycastTarget = false});
        Text(card, "Name", RectTransform::At({0.5f, 0}, {0, 12}, {228, 80}),
             {.text = ship.name,
              .weight = theme::Caption.weight,
              .size = theme::Caption.size,
              .color = theme::TextMain,
              .minSize = theme::Caption.size});
    }
}

void BuildPreview(scene::Scene& scene, ui::UiSystem& ui) {
    scene::Ref<particles::ParticleSystem> burst;
    scene::Ref<scene::Node> crystal;
    BuildWorld(scene, burst, crystal);

    scene::Node& canvas = scene.CreateRoot("Canvas");
    canvas.Add<ui::Canvas>({.system = ui});
    Text(canvas, "Title", RectTransform::At({0.5f, 1}, {0, -90}, {960, 120}),
         {.text = "<color=#5BE7FF>MORV</color>ANTIS",
          .weight = theme::HeroName.weight,
          .size = theme::HeroName.size,
          .color = theme::TextMain,
          .outline = theme::WorldTextOutline,
          .outlineColor = theme::Ink});
    Text(canvas, "Subtitle", RectTransform::At({0.5f, 1}, {0, -200}, {960, 60}),
         {.text = "Tap the crystal. <color=#FFD45E>Build the fleet.</color>",
          .weight = theme::Body.weight,
          .size = theme::Body.size,
          .color = theme::TextMuted,
          .outline = theme::WorldTextOutline,
          .outlineColor = theme::Ink});
    scene::Node& counter = Text(canvas, "Counter", RectTransform::At({0.5f, 1}, {0, -300}, {960, 80}),
                                {.text = Shards(0),
                                 .weight = theme::Value.weight,
                                 .size = theme::Value.size,
                                 .color = theme::TextMain,
                                 .outline = theme::WorldTextOutline,
                                 .outlineColor = theme::Ink});

    // The crystal is drawn by the world; this catches the taps on it.
    scene::Node& target = ui::AddChild(canvas, "Target", RectTransform::At({0.5f, 0.5f}, CrystalAt, {560, 620}));
    target.Add<ui::Image>({.color = Color::Clear()});
    ui::Button& targetButton = target.Add<ui::Button>({});

    scene::Node& tap = ui::AddChild(canvas, "Tap", RectTransform::At({0.5f, 0}, {0, 620}, {440, 150}));
    ui::Image& face = tap.Add<ui::Image>({.gradient = ui::Gradient{Color::Hex(0xFFE27A), Color::Hex(0xFFA72E)}});
    ui::Button& tapButton = tap.Add<ui::Button>({.target = scene::Ref<ui::Graphic>(face)});
    Text(tap, "Label", RectTransform::Stretch(),
         {.text = "Tap",
          .weight = theme::ButtonLabel.weight,
          .size = theme::ButtonLabel.size,
          .color = theme::SpendLabel});

    BuildFleet(canvas);

    canvas.Add<TapCounter>({.target = scene::Ref(targetButton),
                            .tap = scene::Ref(tapButton),
                            .counter = scene::Ref(*counter.Get<ui::Label>()),
                            .burst = burst,
                            .crystal = crystal});
}

}  // namespace

void RegisterPreviewScene(scene::SceneManager& scenes, ui::UiSystem& ui) {
    scenes.Register("s_Preview", [&ui](scene::Scene& scene) { BuildPreview(scene, ui); });
}

}  // namespace px::presentation
