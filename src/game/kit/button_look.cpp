/*
 * Drives a button's art from the selection state of the Selectable on its node, and keeps one
 * shared colour palette per style. Enabling subscribes to the palette model and to state changes,
 * then applies the current state once; later changes go through Apply, which swaps sprites, shows
 * or removes the inactive palette, moves the face and reports a new press. Palettes are compared
 * by pointer, so reading a style back works only because PaletteOf hands out the same objects
 * every time.
 */
#include "game/kit/button_look.h"

#include <array>
#include <utility>

#include "core/rx/observer.h"
#include "engine/ui/label.h"
#include "game/kit/theme.h"
#include "game/kit/ui_sounds.h"

namespace px::kit {

namespace {

// One shade palette per style, its shades holding the style's colours, so that the palette's four references
// name them.
std::shared_ptr<const ui_kit::ButtonColorPalette> MakePalette(const theme::ButtonColors& colors) {
    auto config = std::make_shared<ui_kit::ShadedColorConfig>();
    config->shades[static_cast<int>(ui_kit::ShadeType::Shade100)] = colors.top;
    // The gradient shade carries the shine strength in its alpha, so the bottom colour's own alpha
    // is dropped.
    Color bottom = colors.bottom;
    bottom.a = colors.shine;
    config->shades[static_cast<int>(ui_kit::ShadeType::Shade300)] = bottom;
    config->shades[static_cast<int>(ui_kit::ShadeType::Shade700)] = colors.bevel;
    config->shades[static_cast<int>(ui_kit::ShadeType::Shade900)] = colors.label;
    return std::make_shared<const ui_kit::ButtonColorPalette>(
        ui_kit::ButtonColorPalette{.base = {config, ui_kit::ShadeType::Shade100},
                                   .content = {config, ui_kit::ShadeType::Shade900},
                                   .bevel = {config, ui_kit::ShadeType::Shade700},
                                   .gradient = {config, ui_kit::ShadeType::Shade300}});
}

}  // namespace

std::shared_ptr<const ui_kit::ButtonColorPalette> PaletteOf(ButtonStyle style) {
    // Built once, on the first call, in the order of the ButtonStyle enumerators, which index it:
    // Claim is 1 and gets ClaimButton. A new style needs its entry at the same place, or at()
    // throws.
    static const std::array palettes{MakePalette(theme::SpendButton), MakePalette(theme::ClaimButton),
                                     MakePalette(theme::NeutralButton), MakePalette(theme::InactiveButton)};
    return palettes.at(static_cast<size_t>(style));
}

ui_kit::ButtonColorPaletteSwitcher PaletteSwitcher(const ButtonLook& look, ButtonStyle active) {
    return ui_kit::ButtonColorPaletteSwitcher({.applyButtonColorPalette = look.Palette(),
                                               .active = PaletteOf(active),
                                               .inactive = PaletteOf(ButtonStyle::Inactive)});
}

ButtonStyle ShownStyle(const scene::Node& button) {
    auto* apply = button.Get<ui_kit::ApplyButtonColorPalette>();
    if (!apply) return ButtonStyle::Inactive;
    const auto shown = apply->Model().Value();
    // Inactive is not tried because it is also the fallback, so a palette that did not come from
    // PaletteOf reads as Inactive too.
    for (const ButtonStyle style : {ButtonStyle::Spend, ButtonStyle::Claim, ButtonStyle::Neutral})
        if (shown == PaletteOf(style)) return style;
    return ButtonStyle::Inactive;
}

ButtonLook::ButtonLook(Settings settings) : settings_(std::move(settings)) {}

void ButtonLook::OnEnabled() {
    // Scenes add their own labels to a face (a "Max tier" in place of a price): every label on it takes the
    // palette's content colour, not only those the palette was given.
    if (const ui_kit::ApplyButtonColorPalette* apply = settings_.palette.Get()) {
        contentColor_ = apply->Model().SubscribeObserver(
            rx::MakeObserver<std::shared_ptr<const ui_kit::ButtonColorPalette>>([this](const auto& palette) {
                // The face is searched again for each palette received, so a label added in
                // between keeps its own colour until the next one arrives.
                ui::RectTransform* face = settings_.face.Get();
                if (!face || !palette) return;
                for (ui::Label* label : face->GetNode().FindAll<ui::Label>()) label->SetColor(palette->content.Value());
            }));
    }
    ui::Selectable* selectable = GetNode().Get<ui::Selectable>();
    if (!selectable) return;
    selectable_ = scene::Ref(*selectable);
    changes_ = selectable->StateChanges().Subscribe([this](const ui::StateChange& change) { Apply(change.state); });
    // The state may have changed while nothing was subscribed, so it is applied once by hand.
    Apply(selectable->State());
}

void ButtonLook::OnDisabled() {
    // The rest positions and disabledShown_ stay: the face may be left dropped, and measuring it
    // again would take that for its rest. Clearing pressed_ lets a press found on enabling count
    // as new.
    changes_ = {};
    contentColor_ = {};
    pressed_ = false;
}

void ButtonLook::ShowDisabled(bool disabled) {
    ui_kit::ApplyButtonColorPalette* apply = settings_.palette.Get();
    // Without the check for a repeat, a second disabled state would save the inactive palette as
    // the one to restore.
    if (!apply || disabled == disabledShown_) return;
    disabledShown_ = disabled;
    if (disabled) {
        beforeDisabled_ = apply->Model().Value();
        apply->Model().Set(PaletteOf(ButtonStyle::Inactive));
    } else {
        apply->Model().Set(std::exchange(beforeDisabled_, nullptr));
    }
}

void ButtonLook::Apply(ui::SelectionState state) {
    const bool disabled = state == ui::SelectionState::Disabled;
    const bool pressed = state == ui::SelectionState::Pressed;
    const auto drop = [&](const scene::Ref<ui::RectTransform>& ref, std::optional<Vec2>& rest) {
        ui::RectTransform* rect = ref.Get();
        if (!rect) return;
        // Rest is measured once, before the first move, and each position is worked out from it,
        // so drops never add up: resting at y 10 with a drop of 8, the face goes to 2 and back to
        // 10.
        if (!rest) rest = rect->AnchoredPosition();
        rect->SetAnchoredPosition(*rest - Vec2{0, pressed ? settings_.drop : 0.0f});
    };
    if (settings_.symbol.empty()) {
        if (ui::Image* art = settings_.art.Get())
            art->SetSprite(pressed ? "ui-button-outline-pressed" : "ui-button-outline");
        if (ui::Image* bevel = settings_.bevel.Get())
            bevel->SetSprite(pressed ? "ui-button-bevel-pressed" : "ui-button-bevel");
        ShowDisabled(disabled);
    } else if (ui::Image* art = settings_.art.Get()) {
        // Symbol art has no inactive form of its own.
        art->SetSprite(pressed ? settings_.symbol + "-pressed" : settings_.symbol);
        art->SetColor(disabled ? theme::DisabledTint : Color::White());
    }
    drop(settings_.faceArt, faceArtRest_);
    drop(settings_.face, faceRest_);
    // Updated before the sound and the subscribers run, so a state change they cause while the
    // button is held is not counted as another press.
    const bool wasPressed = std::exchange(pressed_, pressed);
    if (pressed && !wasPressed) {
        UiSounds::PlayFor(GetNode(), PressSoundKind::Button);
        presses_.OnNext({});
    }
}

}  // namespace px::kit
