#include "game/kit/button.h"

#include <fmt/format.h>

#include "common/ui/selectables/custom_button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "game/kit/art_sizes.h"
#include "game/kit/text.h"
#include "game/kit/theme.h"
#include "game/kit/touch_size.h"

namespace px::kit {

namespace {

// The face within the art (3 of ink outline all round, 12 of lip below it), so that its content centres on the
// face; the sides keep text a little further from the rounded edge.
constexpr float FaceSide = 3 + 21;
constexpr float FaceTop = 3;
constexpr float FaceBottom = 3 + 12;
// A symbol's art inside its touch area.
constexpr float SymbolArt = 112;

SymbolButtonParts SymbolButton(scene::Node& parent, SymbolButtonSettings settings, std::string symbol) {
    scene::Node& node = ui::AddChild(parent, std::move(settings.name), settings.rect);
    EnsureTouchSize(*ui::RectOf(node));
    node.Add<ui::Blocker>();
    scene::Node& artNode =
        ui::AddChild(node, "Art", ui::RectTransform::At({0.5f, 0.5f}, {0, 0}, {SymbolArt, SymbolArt}));
    ui::Image& art = artNode.Add<ui::Image>({.sprite = symbol, .preserveAspect = true, .raycastTarget = false});
    ui::Button& button = node.Add<ui_kit::CustomButton>({});
    ButtonLook& look = node.Add<ButtonLook>({.art = scene::Ref(art), .symbol = std::move(symbol)});
    return {node, button, look};
}

}  // namespace

ButtonParts Button(scene::Node& parent, ButtonSettings settings) {
    scene::Node& node = ui::AddChild(parent, std::move(settings.name), settings.rect);
    EnsureTouchSize(*ui::RectOf(node));
    ui::Image& art = node.Add<ui::Image>({.sprite = SkinOf(settings.style).sprite, .sliceArtSize = art::Button});

    scene::Node& face = ui::AddChild(node, "Face", ui::RectTransform::Stretch(FaceSide, FaceBottom, FaceSide, FaceTop));
    face.Add<ui::ColumnLayout>({.childAlignment = ui::align::Center,
                                .childWidth = ui::ChildSize::Fill,
                                .childHeight = ui::ChildSize::Preferred});
    const bool hasCost = !settings.cost.empty();
    ui::Label* label = nullptr;
    if (!settings.label.empty() || !settings.icon.empty()) {
        std::string text = settings.icon.empty() ? std::move(settings.label)
                                                 : fmt::format("<sprite name={}> {}", settings.icon, settings.label);
        label = &Text(face, {.name = "Label",
                             .text = std::move(text),
                             .type = hasCost ? theme::Caption : theme::ButtonLabel,
                             .rect = ui::RectTransform::At({0.5f, 0.5f}, {0, 0}, {0, 0})});
    }
    ui::Label* cost = nullptr;
    if (hasCost) {
        cost = &Text(face, {.name = "Cost",
                            .text = std::move(settings.cost),
                            .type = theme::Value,
                            .rect = ui::RectTransform::At({0.5f, 0.5f}, {0, 0}, {0, 0})});
    }

    const ui_kit::CustomButton::Settings custom{.button = {.interactable = settings.interactable}};
    ui::Button& button = settings.repeatWhileHeld
                             ? node.Add<ui_kit::HoldableCustomButton>(
                                   {.button = custom,
                                    .heldAmountMaxCurve = theme::HoldRepeatSteps,
                                    .holdTimeCurve = animation::AnimationCurve::Linear(
                                        0, theme::HoldFirstRepeatSeconds, 1, theme::HoldFastestRepeatSeconds)})
                             : node.Add<ui_kit::CustomButton>(custom);
    ButtonLook& look =
        node.Add<ButtonLook>({.style = settings.style, .art = scene::Ref(art), .face = scene::Ref(*ui::RectOf(face))});
    return {node, button, look, label, cost};
}

SymbolButtonParts CloseButton(scene::Node& parent, SymbolButtonSettings settings) {
    return SymbolButton(parent, std::move(settings), "ui-button-close");
}

SymbolButtonParts BackButton(scene::Node& parent, SymbolButtonSettings settings) {
    return SymbolButton(parent, std::move(settings), "ui-button-back");
}

}  // namespace px::kit
