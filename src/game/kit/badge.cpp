/*
 * Builds a pill with an icon and an amount, and bumps the amount when its text changes. Badge sets
 * the first value directly on the label, so it appears without a bump; later changes should go
 * through the returned Counter.
 */
#include "game/kit/badge.h"

#include "engine/animation/tween_runner.h"
#include "engine/app/engine.h"
#include "engine/ui/image.h"
#include "game/kit/art_sizes.h"
#include "game/kit/text.h"
#include "game/kit/theme.h"

namespace px::kit {

namespace {

// The icon stands a little taller than the pill, as if resting on it.
constexpr float IconGrowth = 1.15f;

}  // namespace

void Counter::SetText(std::string_view text) {
    ui::Label* label = settings_.label.Get();
    // Does nothing once the label is gone or when it already shows this text.
    if (!label || label->Text() == text) return;
    label->SetText(text);
    // Finishes a bump still under way, so that two tweens never scale the label at once.
    tween_.Complete();
    scene::Node* node = &label->GetNode();
    tween_ = GetEngine().Tweens().Play(animation::TweenSettings<Vec2>{
        .get = [node] { return node->LocalScale(); },
        .set = [node](Vec2 scale) { node->SetLocalScale(scale); },
        .to = {settings_.bump, settings_.bump},
        .from = Vec2{1, 1},
        .duration = settings_.duration / 2,
        .ease = animation::Ease::OutQuad,
        .cycles = 2,
        .loop = animation::LoopKind::Yoyo,
        .lifetime = node->Lifetime(),
    });
}

void Counter::OnDisabled() {
    tween_.Complete();
}

BadgeParts Badge(scene::Node& parent, BadgeSettings settings) {
    scene::Node& node = ui::AddChild(parent, std::move(settings.name), settings.rect);
    const float height = ui::RectOf(node)->Size().y;
    node.Add<ui::Image>(
        {.sprite = "ui-pill", .sliceArtSize = art::LengthOnlySlice(art::PillWidth, art::PillHeight, height)});
    const float icon = height * IconGrowth;
    // A fifth of the icon hangs over the left edge, and the value starts 8 past the remaining four
    // fifths. A height of 88 gives an icon of 101.2 and a text inset of 80.96 + 8 = 88.96.
    ui::AddChild(node, "Icon", ui::RectTransform::At({0, 0.5f}, {-icon * 0.2f, 0}, {icon, icon}))
        .Add<ui::Image>({.sprite = std::move(settings.icon), .preserveAspect = true, .raycastTarget = false});
    ui::Label& value = Text(node, {.name = "Value",
                                   .text = std::move(settings.value),
                                   .type = theme::Value,
                                   .horizontal = text::HorizontalAlign::Right,
                                   .rect = ui::RectTransform::Stretch(icon * 0.8f + 8, 0, theme::Gap, 0)});
    Counter& counter = node.Add<Counter>({.label = scene::Ref(value)});
    return {node, value, counter};
}

}  // namespace px::kit
