/*
 * Builds a track whose fill is cut to length by a mask, and keeps that length in step with a
 * value. ProgressBar nests Inner, a masked Clip and the Fill, then hands the last two to the view.
 * The view places them again on enabling, on every update and on each new value, so a resized
 * track needs no call from outside.
 */
#include "game/kit/progress_bar.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/image.h"
#include "engine/ui/mask.h"
#include "game/kit/art_sizes.h"

namespace px::kit {

namespace {

// The fill lies this far inside the track.
constexpr float FillInset = 2;
// The shortest the fill is drawn before it is clipped instead.
constexpr float ShortestFill = 44;

float Clamped(float value) {
    // NaN is caught first because std::clamp defines no result for it; infinities clamp to the
    // ends.
    return std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f);
}

}  // namespace

ProgressBarView::ProgressBarView(Settings settings)
    : settings_(std::move(settings)), value_(Clamped(settings_.value)) {}

void ProgressBarView::SetValue(float value) {
    value_ = Clamped(value);
    Place();
}

void ProgressBarView::Place() {
    ui::RectTransform* clip = settings_.clip.Get();
    ui::RectTransform* fill = settings_.fill.Get();
    if (!clip || !fill) return;
    // The clip's right edge is an anchor, so its width must be set before it is read. In the
    // default 600 wide track, Inner is 596: a value of 0.5 gives clip and fill 298, while 0.05
    // gives a clip of 29.8 over a fill kept at 44.
    clip->SetAnchorMax({value_, 1});
    const float length = clip->Size().x;
    fill->SetWidth(std::max(length, ShortestFill));
    fill->GetNode().SetActive(value_ > 0);
}

ProgressBarParts ProgressBar(scene::Node& parent, ProgressBarSettings settings) {
    scene::Node& node = ui::AddChild(parent, std::move(settings.name), settings.rect);
    const float height = ui::RectOf(node)->Size().y;
    const float slice = art::LengthOnlySlice(art::BarWidth, art::BarHeight, height);
    node.Add<ui::Image>({.sprite = "ui-progress-track", .sliceArtSize = slice, .raycastTarget = false});

    scene::Node& inner =
        ui::AddChild(node, "Inner", ui::RectTransform::Stretch(FillInset, FillInset, FillInset, FillInset));
    scene::Node& clip =
        ui::AddChild(inner, "Clip", {.anchorMin = {0, 0}, .anchorMax = {0, 1}, .pivot = {0, 0.5f}, .size = {0, 0}});
    clip.Add<ui::Mask>({});
    scene::Node& fill = ui::AddChild(
        clip, "Fill", {.anchorMin = {0, 0}, .anchorMax = {0, 1}, .pivot = {0, 0.5f}, .size = {ShortestFill, 0}});
    // The fill is lower than the track by the inset above and below it: 36 leaves 32.
    const float fillSlice = art::LengthOnlySlice(art::BarWidth, art::BarHeight, height - 2 * FillInset);
    fill.Add<ui::Image>({.sprite = "ui-progress-fill", .sliceArtSize = fillSlice, .raycastTarget = false});

    ProgressBarView& bar = node.Add<ProgressBarView>(
        {.value = settings.value, .clip = scene::Ref(*ui::RectOf(clip)), .fill = scene::Ref(*ui::RectOf(fill))});
    return {node, bar};
}

}  // namespace px::kit
