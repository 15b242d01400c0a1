#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/rx/observable.h"
#include "core/rx/subject.h"
#include "core/rx/subscription.h"
#include "engine/render/color.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"

namespace px::kit {

// What a button is for: gold spends, green claims, blue does anything else, and inactive is the face of a
// button that cannot be used now.
enum class ButtonStyle : uint8_t { Spend, Claim, Neutral, Inactive };

// The art a button shows in its style, normal and pressed, and the colour of the text on its face.
struct ButtonSkin {
    std::string sprite;
    std::string pressedSprite;
    Color text;
};
ButtonSkin SkinOf(ButtonStyle style);

// Makes a button's art follow its selectable (the one on the same node): pressed art while held, with the face's
// content dropping as the face does; inactive art and muted text while it cannot be used, with everything it
// shows (its cost too) still in place. A symbol button (close, back) uses its own art in every state and dims
// while disabled.
class ButtonLook final : public scene::Component {
public:
    struct Settings {
        ButtonStyle style = ButtonStyle::Neutral;
        // The button's whole footprint.
        scene::Ref<ui::Image> art;
        // The face's content: moved down while pressed, its labels coloured for the style. May be empty.
        scene::Ref<ui::RectTransform> face;
        // How far the face drops, in canvas units.
        float drop = 8;
        // Art whose pressed form is this name with "-pressed"; empty for a button in a style.
        std::string symbol;
    };

    explicit ButtonLook(Settings settings);

    ButtonStyle Style() const { return settings_.style; }
    void SetStyle(ButtonStyle style);
    // Once for each press: where the dry tick of a button is played.
    rx::Observable<rx::Unit> Presses() const { return presses_.AsObservable(); }

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void Apply(ui::SelectionState state);
    ButtonSkin Skin(bool disabled) const;

    Settings settings_;
    scene::Ref<ui::Selectable> selectable_;
    rx::Subscription changes_;
    rx::Subject<> presses_;
    std::optional<Vec2> faceRest_;
    bool pressed_ = false;
};

}  // namespace px::kit
