#pragma once

#include <string>
#include <string_view>

#include "engine/animation/tween.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/scene/ref.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"

namespace px::kit {

// A number a player watches grow: each change of its text bumps it 15% and back.
class Counter final : public scene::Component {
public:
    struct Settings {
        scene::Ref<ui::Label> label;
        float bump = 1.15f;
        float duration = 0.2f;
    };

    explicit Counter(Settings settings) : settings_(std::move(settings)) {}

    // Bumps only when the text differs from what is shown.
    void SetText(std::string_view text);

protected:
    void OnDisabled() override;

private:
    Settings settings_;
    animation::Tween tween_;
};

struct BadgeSettings {
    std::string name = "Badge";
    // A currency's sprite (e.g. "currency-shards").
    std::string icon;
    std::string value;
    ui::RectTransform::Settings rect = ui::RectTransform::At({0.5f, 0.5f}, {0, 0}, {300, 88});
};

struct BadgeParts {
    scene::Node& node;
    ui::Label& value;
    Counter& counter;
};

// The top bar's counter: a pill with the currency's icon at its left and the amount.
BadgeParts Badge(scene::Node& parent, BadgeSettings settings);

}  // namespace px::kit
