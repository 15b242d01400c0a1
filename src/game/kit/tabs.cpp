/*
 * Builds a strip of equal tabs and keeps one of them looking chosen. Tabs makes the nodes and
 * passes references to each tab's button, face and label to TabStrip. From then on a tap goes
 * through Select, which sets the observable index and then has Show repaint every tab from it.
 */
#include "game/kit/tabs.h"

#include <algorithm>

#include <fmt/format.h>

#include "common/ui/selectables/custom_button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_group.h"
#include "game/kit/art_sizes.h"
#include "game/kit/text.h"
#include "game/kit/theme.h"
#include "game/kit/touch_size.h"

namespace px::kit {

namespace {

// The chosen tab's face lies this far inside the strip.
constexpr float SelectedInset = 8;

}  // namespace

// The selection is read from settings_, since the parameter has been moved from by then; this
// relies on settings_ being declared before selected_.
TabStrip::TabStrip(Settings settings) : settings_(std::move(settings)), selected_(settings_.selected) {}

void TabStrip::Select(int index) {
    if (index < 0 || index >= Count()) return;
    // The index is set before Show, which reads it back. Subscribers to the property may therefore
    // run while the faces still show the previous choice.
    selected_.Set(index);
    Show();
}

void TabStrip::OnEnabled() {
    // OnDisabled clears these subscriptions, so each enabling adds them afresh and a tap never
    // selects twice. Each handler holds its own copy of the index.
    for (int i = 0; i < Count(); ++i) {
        if (ui::Button* button = settings_.tabs[i].button.Get())
            clicks_.Add(button->OnClick().Subscribe([this, i] { Select(i); }));
    }
    Show();
}

void TabStrip::Show() {
    for (int i = 0; i < Count(); ++i) {
        const bool chosen = i == selected_.Value();
        if (scene::Node* face = settings_.tabs[i].selectedFace.Get()) face->SetActive(chosen);
        if (ui::Label* label = settings_.tabs[i].label.Get())
            label->SetColor(chosen ? theme::TextMain : theme::TextMuted);
    }
}

TabsParts Tabs(scene::Node& parent, TabsSettings settings) {
    scene::Node& node = ui::AddChild(parent, std::move(settings.name), settings.rect);
    ui::RectTransform& rect = *ui::RectOf(node);
    // Every tab gets at least the touch minimum each way.
    const float count = static_cast<float>(settings.labels.size());
    // The inset is added on both sides after the tabs are counted: seven tabs need 7 x 130 + 16 =
    // 926 by 146, so the default 900 grows, while three need only 406 and leave it alone.
    rect.SetSize(glm::max(rect.Size(), Vec2{count * theme::MinTouch, theme::MinTouch} + 2 * SelectedInset));
    node.Add<ui::Image>({.sprite = "ui-tab-bar", .sliceArtSize = art::TabBar});
    node.Add<ui::RowLayout>(
        {.padding = {.left = SelectedInset, .right = SelectedInset, .top = SelectedInset, .bottom = SelectedInset},
         .childAlignment = ui::align::Center,
         .childWidth = ui::ChildSize::Fill,
         .childHeight = ui::ChildSize::Fill});
    std::vector<TabStrip::Tab> tabs;
    std::vector<scene::Node*> nodes;
    for (size_t i = 0; i < settings.labels.size(); ++i) {
        scene::Node& tab = ui::AddChild(node, fmt::format("Tab{}", i), {.size = {theme::MinTouch, theme::MinTouch}});
        tab.Add<ui::Blocker>();
        scene::Node& face = ui::AddChild(tab, "Selected", ui::RectTransform::Stretch());
        face.Add<ui::Image>({.sprite = "ui-tab-selected", .sliceArtSize = art::TabSelected, .raycastTarget = false});
        // The label is made after the face, so that it is drawn over it. It starts muted; Show
        // brightens the chosen one.
        ui::Label& label = Text(tab, {.name = "Label",
                                      .text = std::move(settings.labels[i]),
                                      .type = theme::ButtonLabel,
                                      .color = theme::TextMuted,
                                      .rect = ui::RectTransform::Stretch(theme::Gap, 0, theme::Gap, 0)});
        ui::Button& button = tab.Add<ui_kit::CustomButton>({});
        tabs.push_back({scene::Ref(button), scene::Ref(face), scene::Ref(label)});
        nodes.push_back(&tab);
    }
    // Added once every tab exists, since it takes over the finished list of references.
    TabStrip& strip = node.Add<TabStrip>({.tabs = std::move(tabs), .selected = settings.selected});
    return {node, strip, std::move(nodes)};
}

}  // namespace px::kit
