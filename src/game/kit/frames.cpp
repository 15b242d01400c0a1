/*
 * Lays out the two frames that screens are built in: a pop-up on a centred panel and a full page
 * over a background. Both place a title strip along the top, keep a square at one end of it for
 * the close or back button, and start the body below. The returned parts give the caller the nodes
 * to fill and the button to wire up, as no click handler is attached here.
 */
#include "game/kit/frames.h"

#include "engine/ui/image.h"
#include "game/kit/opaque_face.h"
#include "game/kit/sheet_width.h"
#include "game/kit/text.h"
#include "game/kit/theme.h"

namespace px::kit {

namespace {

// Also the side of the square close and back buttons, so it sets how far the titles keep clear of
// them.
constexpr float TitleRow = theme::MinTouch;
constexpr float PageBar = 180;

// A strip along the top of its parent, `inset` in from its top, left and right.
ui::RectTransform::Settings TopStrip(float inset, float height) {
    // The anchors span the parent's width, so the x size is added to that width: an inset of 20 in
    // a parent 1000 wide gives a strip of 960.
    return {.anchorMin = {0, 1},
            .anchorMax = {1, 1},
            .pivot = {0.5f, 1},
            .position = {0, -inset},
            .size = {-2 * inset, height}};
}

}  // namespace

PopUpParts PopUp(scene::Node& parent, PopUpSettings settings) {
    scene::Node& node = ui::AddChild(parent, std::move(settings.name), ui::RectTransform::Stretch());
    PanelParts panel =
        Panel(node, {.rect = ui::RectTransform::At({0.5f, 0.5f}, {0, 0}, {settings.width, settings.height})});
    panel.face.GetNode().Add<OpaqueFace>();
    if (settings.backdrop) {
        // Under the panel, round its face: the shade moves with it as it slides in.
        const float inset = OpaqueFaceInset;
        // The shade is a child of the panel, which already has children, so it has to be moved
        // before them to be drawn underneath.
        ShadeAround(panel.node, {.name = "Backdrop", .hole = ui::RectTransform::Stretch(inset, inset, inset, inset)})
            .SetAsFirstSibling();
    }
    panel.node.Add<SheetWidth>({.widest = settings.width});
    scene::Node& head = ui::AddChild(panel.body, "Head", TopStrip(0, TitleRow));
    // Stretch takes its insets as left, bottom, right, top; the third one leaves room for the
    // close button and a gap.
    ui::Label& title = Text(head, {.name = "Title",
                                   .text = std::move(settings.title),
                                   .type = theme::Heading,
                                   .horizontal = text::HorizontalAlign::Left,
                                   .rect = ui::RectTransform::Stretch(0, 0, TitleRow + theme::Gap, 0)});
    SymbolButtonParts close =
        CloseButton(head, {.name = "Close", .rect = ui::RectTransform::At({1, 0.5f}, {0, 0}, {TitleRow, TitleRow})});
    scene::Node& body = ui::AddChild(panel.body, "Content", ui::RectTransform::Stretch(0, 0, 0, TitleRow + theme::Gap));
    return {node, panel, title, close.node, body};
}

PageParts Page(scene::Node& parent, PageSettings settings) {
    scene::Node& node = ui::AddChild(parent, std::move(settings.name), ui::RectTransform::Stretch());
    node.Add<ui::Image>({.sprite = "bg-space"});
    scene::Node& bar = ui::AddChild(node, "Bar", TopStrip(theme::Margin, PageBar));
    SymbolButtonParts back =
        BackButton(bar, {.name = "Back", .rect = ui::RectTransform::At({0, 0.5f}, {0, 0}, {TitleRow, TitleRow})});
    ui::Label& title = Text(bar, {.name = "Title",
                                  .text = std::move(settings.title),
                                  .type = theme::Title,
                                  .horizontal = text::HorizontalAlign::Left,
                                  .rect = ui::RectTransform::Stretch(TitleRow + theme::Gap, 0, 0, 0)});
    // The top inset adds up what lies above the body: the margin over the bar, the bar itself and
    // a gap under it.
    scene::Node& body =
        ui::AddChild(node, "Content", ui::RectTransform::Stretch(0, 0, 0, PageBar + theme::Margin + theme::Gap));
    return {node, title, back.node, body};
}

}  // namespace px::kit
