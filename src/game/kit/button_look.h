#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "common/ui/colors/button_color_palette.h"
#include "core/rx/observable.h"
#include "core/rx/subject.h"
#include "core/rx/subscription.h"
#include "engine/render/color.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/scene/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"

namespace px::kit {

// What a button is for: gold spends, green claims, blue does anything else, and inactive is the face of a
// button that cannot be used now.
enum class ButtonStyle : uint8_t { Spend, Claim, Neutral, Inactive };

// The colours of a button in a style: base and gradient are the top and bottom of its face (the gradient's alpha
// is how strongly the white shine across the face's top shows), bevel its lip and content its label.
std::shared_ptr<const ui_kit::ButtonColorPalette> PaletteOf(ButtonStyle style);

// Makes a button's art follow its selectable (the one on the same node): the pressed outline and lip while held,
// with the face and its content dropping together; the inactive palette while it cannot be used, with everything
// it shows (its cost too) still in place. A symbol button (close, back) uses its own art in every state and dims
// while disabled.
class ButtonLook final : public scene::Component {
public:
    struct Settings {
        // The button's whole footprint: its outline, or a symbol's art.
        scene::Ref<ui::Image> art;
        // The lip under the face; swapped for its pressed form while held.
        scene::Ref<ui::Image> bevel;
        // The face's art and its content, both moved down while pressed. May be empty.
        scene::Ref<ui::RectTransform> faceArt;
        scene::Ref<ui::RectTransform> face;
        // Colours the button; the inactive palette is shown on it while it is disabled.
        scene::Ref<ui_kit::ApplyButtonColorPalette> palette;
        // How far the face drops, in canvas units.
        float drop = 8;
        // Art whose pressed form is this name with "-pressed"; empty for a button in a style.
        std::string symbol;
    };

    explicit ButtonLook(Settings settings);

    const scene::Ref<ui_kit::ApplyButtonColorPalette>& Palette() const { return settings_.palette; }
    // Once for each press: where the dry tick of a button is played.
    rx::Observable<rx::Unit> Presses() const { return presses_.AsObservable(); }

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void Apply(ui::SelectionState state);
    void ShowDisabled(bool disabled);

    Settings settings_;
    scene::Ref<ui::Selectable> selectable_;
    rx::Subscription changes_;
    rx::Subscription contentColor_;
    rx::Subject<> presses_;
    std::optional<Vec2> faceRest_;
    std::optional<Vec2> faceArtRest_;
    // The palette the button had before it was disabled, shown again once it is enabled.
    std::shared_ptr<const ui_kit::ButtonColorPalette> beforeDisabled_;
    bool disabledShown_ = false;
    bool pressed_ = false;
};

// Switches the button between the palette of `active` and the inactive one; the button stays pressable either way.
ui_kit::ButtonColorPaletteSwitcher PaletteSwitcher(const ButtonLook& look, ButtonStyle active = ButtonStyle::Spend);

// The style whose palette the button on this node shows now; inactive for a node without one.
ButtonStyle ShownStyle(const scene::Node& button);

}  // namespace px::kit
