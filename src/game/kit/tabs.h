#pragma once

#include <string>
#include <vector>

#include "core/rx/property.h"
#include "core/rx/subscription.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/scene/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"

namespace px::kit {

// Which tab of a strip is chosen: a tap on one chooses it. The chosen one shows the raised face and bright text.
class TabStrip final : public scene::Component {
public:
    struct Tab {
        scene::Ref<ui::Button> button;
        // Shown only while the tab is chosen.
        scene::Ref<scene::Node> selectedFace;
        scene::Ref<ui::Label> label;
    };
    struct Settings {
        std::vector<Tab> tabs;
        int selected = 0;
    };

    explicit TabStrip(Settings settings);

    const rx::ReadOnlyProperty<int>& Selected() const { return selected_; }
    // An index outside the tabs is ignored.
    void Select(int index);
    int Count() const { return static_cast<int>(settings_.tabs.size()); }

protected:
    void OnEnabled() override;
    void OnDisabled() override { clicks_.Clear(); }

private:
    void Show();

    Settings settings_;
    rx::Property<int> selected_;
    rx::SubscriptionBag clicks_;
};

struct TabsSettings {
    std::string name = "Tabs";
    // Each tab's label (markup allowed, e.g. an inline icon); a tab's node is named after its position, "Tab0"...
    std::vector<std::string> labels;
    int selected = 0;
    ui::RectTransform::Settings rect = ui::RectTransform::At({0.5f, 0.5f}, {0, 0}, {900, 146});
};

struct TabsParts {
    scene::Node& node;
    TabStrip& strip;
    std::vector<scene::Node*> tabs;
};

// A dark strip of tabs sharing its width, one of them chosen.
TabsParts Tabs(scene::Node& parent, TabsSettings settings);

}  // namespace px::kit
