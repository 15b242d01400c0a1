#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/scene/ref.h"
#include "engine/ui/rect_transform.h"

namespace px::kit {

// A track with a glowing fill whose length follows a value from 0 to 1. Below the length the fill's round ends
// need, the fill is clipped rather than squeezed.
class ProgressBarView final : public scene::Component {
public:
    struct Settings {
        float value = 0;
        // Clips the fill; its width is the value's share of the track.
        scene::Ref<ui::RectTransform> clip;
        scene::Ref<ui::RectTransform> fill;
    };

    explicit ProgressBarView(Settings settings);

    float Value() const { return value_; }
    // Clamped to 0..1; anything that is not a number reads as 0.
    void SetValue(float value);

protected:
    void OnEnabled() override { Place(); }
    void Update() override { Place(); }

private:
    void Place();

    Settings settings_;
    float value_ = 0;
};

struct ProgressBarSettings {
    std::string name = "Progress";
    float value = 0;
    ui::RectTransform::Settings rect = ui::RectTransform::At({0.5f, 0.5f}, {0, 0}, {600, 36});
};

struct ProgressBarParts {
    scene::Node& node;
    ProgressBarView& bar;
};

ProgressBarParts ProgressBar(scene::Node& parent, ProgressBarSettings settings);

}  // namespace px::kit
