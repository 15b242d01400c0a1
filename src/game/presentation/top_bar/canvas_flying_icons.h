#pragma once

#include <vector>

#include "common/flying_icons/flying_icons_presenter.h"
#include "engine/scene/ref.h"
#include "engine/ui/graphic.h"

namespace px::presentation::top_bar {

// Draws the icons flying to UI counters on the counters' canvas, where this node stands in the drawing order
// (last, so that they pass over the bar), instead of in the world under the interface. The icons fly in canvas
// units: a presenter's source must be projected into them. The canvas's root must sit at the origin.
class CanvasFlyingIcons final : public ui::Graphic {
public:
    struct Settings {
        std::vector<scene::Ref<flying_icons::FlyingIconsPresenter>> presenters;
    };

    explicit CanvasFlyingIcons(Settings settings) : Graphic(Color::White(), false), settings_(std::move(settings)) {}

    void Draw(const ui::DrawContext& context) override;

private:
    Settings settings_;
};

}  // namespace px::presentation::top_bar
