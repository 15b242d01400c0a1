/*
 * Builds a row with a label and a switch made of two layers: an unlit track and knob that stay in
 * place, and a lit pair drawn over them while the toggle is on. The toggle sits on the row, not on
 * the switch, and the switch's images ignore taps, so the whole row is the control.
 */
#include "game/kit/toggle_row.h"

#include <memory>
#include <vector>

#include "common/ui/selectables/custom_toggle.h"
#include "common/ui/selectables/selectable_animations.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "game/kit/art_sizes.h"
#include "game/kit/text.h"
#include "game/kit/theme.h"
#include "game/kit/touch_size.h"
#include "game/kit/ui_sounds.h"

namespace px::kit {

namespace {

constexpr Vec2 Switch{168, 84};
constexpr float Knob = 72;
// Centres the knob in the switch's height: (84 - 72) / 2 = 6, used as the gap at its left or right
// end too.
constexpr float KnobInset = (Switch.y - Knob) / 2;
// The knob is a small button face, its rim and lip scaled as on a button of the touch minimum.
constexpr float KnobSlice = art::Button * Knob / theme::MinTouch;

}  // namespace

ui::Toggle& ToggleRow(scene::Node& parent, ToggleRowSettings settings) {
    scene::Node& row = ui::AddChild(parent, std::move(settings.name), settings.rect);
    EnsureTouchSize(*ui::RectOf(row));
    row.Add<ui::Blocker>();
    // The label ends 168 + 24 = 192 short of the row's right edge, so that long text wraps before
    // it reaches the switch.
    Text(row, {.name = "Label",
               .text = std::move(settings.label),
               .type = theme::Body,
               .horizontal = text::HorizontalAlign::Left,
               .rect = ui::RectTransform::Stretch(0, 0, Switch.x + theme::Gap, 0)});

    scene::Node& track = ui::AddChild(row, "Switch", ui::RectTransform::At({1, 0.5f}, {0, 0}, Switch));
    // The track and the fill share this slice because the fill covers the track entirely, and
    // their round ends have to match.
    const float slice = art::LengthOnlySlice(art::BarWidth, art::BarHeight, Switch.y);
    track.Add<ui::Image>({.sprite = "ui-progress-track", .sliceArtSize = slice, .raycastTarget = false});
    // The unlit knob is never hidden. It shows at the left while the lit layer fades in over it,
    // and again once that layer goes.
    ui::AddChild(track, "Off", ui::RectTransform::At({0, 0.5f}, {KnobInset, 0}, {Knob, Knob}))
        .Add<ui::Image>({.sprite = "ui-button-inactive", .sliceArtSize = KnobSlice, .raycastTarget = false});
    // The fill and the lit knob hang from one node, so that the toggle shows or hides both through
    // its single checkmark reference.
    scene::Node& on = ui::AddChild(track, "On", ui::RectTransform::Stretch());
    ui::Image& fill = on.Add<ui::Image>({.sprite = "ui-progress-fill", .sliceArtSize = slice, .raycastTarget = false});
    ui::Image& knob =
        ui::AddChild(on, "Knob", ui::RectTransform::At({1, 0.5f}, {-KnobInset, 0}, {Knob, Knob}))
            .Add<ui::Image>({.sprite = "ui-button-neutral", .sliceArtSize = KnobSlice, .raycastTarget = false});

    // Added before the components below: the custom toggle takes a reference to it, and PressSound
    // looks for a selectable on this node when it is enabled.
    ui::Toggle& toggle = row.Add<ui::Toggle>({.isOn = settings.isOn, .checkmark = scene::Ref(on)});
    // Switched on, the lit track fades in rather than jumping; switched off it is hidden at once.
    row.Add<ui_kit::CustomToggle>(
        {.toggle = scene::Ref(toggle),
         .transitionDuration = {.defaultValue = theme::ToggleFadeSeconds},
         .animation = std::make_shared<ui_kit::FadeSelectableAnimation>(
             std::vector<scene::Ref<ui::Graphic>>{scene::Ref<ui::Graphic>(fill), scene::Ref<ui::Graphic>(knob)},
             ui_kit::FadeSelectableAnimation::Looks{.normal = {{}, 0}, .selected = {{}, 1}})});
    row.Add<PressSound>({.kind = PressSoundKind::Toggle});
    return toggle;
}

}  // namespace px::kit
