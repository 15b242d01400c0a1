#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/scene/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace px::kit {

// Normal; selected (cyan border and halo); affordable (the red dot: something here can be bought); locked (a
// dark well with the padlock, the content hidden).
enum class CardState : uint8_t { Normal, Selected, Affordable, Locked };

// Shows a card's state through its parts. A locked card cannot be tapped.
class CardView final : public scene::Component {
public:
    struct Settings {
        CardState state = CardState::Normal;
        scene::Ref<ui::Image> face;
        scene::Ref<scene::Node> content;
        scene::Ref<scene::Node> halo;
        scene::Ref<scene::Node> dot;
        scene::Ref<scene::Node> lock;
        scene::Ref<ui::Button> button;
    };

    explicit CardView(Settings settings) : settings_(std::move(settings)) {}

    CardState State() const { return settings_.state; }
    void SetState(CardState state);

protected:
    void OnEnabled() override { Show(); }

private:
    void Show();

    Settings settings_;
};

struct CardSettings {
    std::string name = "Card";
    CardState state = CardState::Normal;
    // Grown to the touch minimum where it is smaller.
    ui::RectTransform::Settings rect = ui::RectTransform::At({0.5f, 0.5f}, {0, 0}, {180, 180});
};

struct CardParts {
    scene::Node& node;
    ui::Button& button;
    CardView& view;
    // Where the card's art and text go; hidden while locked.
    scene::Node& content;
};

CardParts Card(scene::Node& parent, CardSettings settings);

}  // namespace px::kit
