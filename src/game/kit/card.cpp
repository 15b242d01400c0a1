/*
 * Builds a card as a face with content, padlock, halo and dot as its children, and shows the
 * card's state by switching those parts on and off. Card makes the parts first and then hands
 * references to them to a CardView, which keeps the state. Show reapplies that state to every
 * part, both from SetState and whenever the component is enabled, and skips a part whose reference
 * is empty.
 */
#include "game/kit/card.h"

#include <algorithm>

#include "common/ui/selectables/custom_button.h"
#include "game/kit/alert_dot.h"
#include "game/kit/art_sizes.h"
#include "game/kit/theme.h"
#include "game/kit/touch_size.h"

namespace px::kit {

namespace {

// The halo's art lies over the card's rectangle grown by this much on each side.
constexpr float HaloGrowth = 16;
// The padlock's side as a share of the card's shorter side: 0.42 of 180 is 75.6.
constexpr float LockShare = 0.42f;
// The dot's centre from the card's upper right corner, so that it sits on the rim.
constexpr float DotInset = 14;

}  // namespace

void CardView::SetState(CardState state) {
    // Stored before showing, since Show reads the state from the settings.
    settings_.state = state;
    Show();
}

void CardView::Show() {
    const CardState state = settings_.state;
    const bool locked = state == CardState::Locked;
    if (ui::Image* face = settings_.face.Get()) face->SetSprite(locked ? "ui-well" : "ui-card");
    if (scene::Node* content = settings_.content.Get()) content->SetActive(!locked);
    if (scene::Node* halo = settings_.halo.Get()) halo->SetActive(state == CardState::Selected);
    if (scene::Node* dot = settings_.dot.Get()) dot->SetActive(state == CardState::Affordable);
    if (scene::Node* lock = settings_.lock.Get()) lock->SetActive(locked);
    // Set in both directions: leaving Locked makes the button interactable again, even if other
    // code had turned it off.
    if (ui::Button* button = settings_.button.Get()) button->SetInteractable(!locked);
}

CardParts Card(scene::Node& parent, CardSettings settings) {
    scene::Node& node = ui::AddChild(parent, std::move(settings.name), settings.rect);
    ui::RectTransform& rect = *ui::RectOf(node);
    EnsureTouchSize(rect);
    ui::Image& face = node.Add<ui::Image>({.sprite = "ui-card", .sliceArtSize = art::Card});
    scene::Node& content = ui::AddChild(node, "Content", ui::RectTransform::Stretch());

    // Read after EnsureTouchSize, which may have grown the card, so that the padlock fits the
    // final size.
    const float lockSide = LockShare * std::min(rect.Size().x, rect.Size().y);
    scene::Node& lock = ui::AddChild(node, "Lock", ui::RectTransform::At({0.5f, 0.5f}, {0, 0}, {lockSide, lockSide}));
    lock.Add<ui::Image>(
        {.sprite = "icon-lock", .color = theme::TextMuted, .preserveAspect = true, .raycastTarget = false});

    // Negative insets push the halo out past the card: a side of 180 gives a halo of 212. It takes
    // no raycasts, so touches in that outer rim are not caught by it.
    scene::Node& halo =
        ui::AddChild(node, "Halo", ui::RectTransform::Stretch(-HaloGrowth, -HaloGrowth, -HaloGrowth, -HaloGrowth));
    halo.Add<ui::Image>({.sprite = "ui-card-selected", .sliceArtSize = art::CardHalo, .raycastTarget = false});

    scene::Node& dot = AlertDot(node, {.rect = {.anchorMin = {1, 1},
                                                .anchorMax = {1, 1},
                                                .position = {-DotInset, -DotInset},
                                                .size = {AlertDotSize, AlertDotSize}}});

    ui::Button& button = node.Add<ui_kit::CustomButton>({});
    // Added last because its settings refer to all the parts above.
    CardView& view = node.Add<CardView>({.state = settings.state,
                                         .face = scene::Ref(face),
                                         .content = scene::Ref(content),
                                         .halo = scene::Ref(halo),
                                         .dot = scene::Ref(dot),
                                         .lock = scene::Ref(lock),
                                         .button = scene::Ref(button)});
    return {node, button, view, content};
}

}  // namespace px::kit
