#include "game/kit/button_look.h"

#include <utility>

#include "engine/scene/node.h"
#include "engine/ui/label.h"
#include "game/kit/theme.h"
#include "game/kit/ui_sounds.h"

namespace px::kit {

ButtonSkin SkinOf(ButtonStyle style) {
    switch (style) {
        case ButtonStyle::Spend: return {"ui-button-spend", "ui-button-spend-pressed", theme::SpendLabel};
        case ButtonStyle::Claim: return {"ui-button-claim", "ui-button-claim-pressed", theme::ClaimLabel};
        case ButtonStyle::Neutral: return {"ui-button-neutral", "ui-button-neutral-pressed", theme::TextMain};
        case ButtonStyle::Inactive: break;
    }
    return {"ui-button-inactive", "ui-button-inactive-pressed", theme::TextMuted};
}

ButtonLook::ButtonLook(Settings settings) : settings_(std::move(settings)) {}

void ButtonLook::SetStyle(ButtonStyle style) {
    settings_.style = style;
    if (ui::Selectable* selectable = selectable_.Get()) Apply(selectable->State());
}

void ButtonLook::OnEnabled() {
    ui::Selectable* selectable = GetNode().Get<ui::Selectable>();
    if (!selectable) return;
    selectable_ = scene::Ref(*selectable);
    changes_ = selectable->StateChanges().Subscribe([this](const ui::StateChange& change) { Apply(change.state); });
    Apply(selectable->State());
}

void ButtonLook::OnDisabled() {
    changes_ = {};
    pressed_ = false;
}

ButtonSkin ButtonLook::Skin(bool disabled) const {
    if (settings_.symbol.empty()) return SkinOf(disabled ? ButtonStyle::Inactive : settings_.style);
    return {settings_.symbol, settings_.symbol + "-pressed", theme::TextMain};
}

void ButtonLook::Apply(ui::SelectionState state) {
    const bool disabled = state == ui::SelectionState::Disabled;
    const bool pressed = state == ui::SelectionState::Pressed;
    const ButtonSkin skin = Skin(disabled);
    if (ui::Image* art = settings_.art.Get()) {
        art->SetSprite(pressed ? skin.pressedSprite : skin.sprite);
        // Symbol art has no inactive form of its own.
        const bool dim = disabled && !settings_.symbol.empty();
        art->SetColor(dim ? theme::DisabledTint : Color::White());
    }
    if (ui::RectTransform* face = settings_.face.Get()) {
        if (!faceRest_) faceRest_ = face->AnchoredPosition();
        face->SetAnchoredPosition(*faceRest_ - Vec2{0, pressed ? settings_.drop : 0.0f});
        for (ui::Label* label : face->GetNode().FindAll<ui::Label>()) label->SetColor(skin.text);
    }
    const bool wasPressed = std::exchange(pressed_, pressed);
    if (pressed && !wasPressed) {
        UiSounds::PlayFor(GetNode(), PressSoundKind::Button);
        presses_.OnNext({});
    }
}

}  // namespace px::kit
