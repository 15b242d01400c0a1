/*
 * Assembles the game's buttons from image layers, texts and a button component. A text button
 * stacks outline, lip, face and shine, and a palette component colours all but the outline; close
 * and back buttons show one fixed symbol instead. The layers and labels are created before the
 * palette and ButtonLook, which receive references to them. FaceLayer reshapes the palette's
 * gradient at draw time, so the palette itself needs to know nothing of the art's borders.
 */
#include "game/kit/button.h"

#include <fmt/format.h>

#include "common/ui/colors/button_color_palette.h"
#include "common/ui/selectables/custom_button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "game/kit/art_sizes.h"
#include "game/kit/text.h"
#include "game/kit/theme.h"
#include "game/kit/touch_size.h"

namespace px::kit {

namespace {

// The face within the art (3 of ink outline all round, 12 of lip below it), so that its content centres on the
// face; the sides keep text a little further from the rounded edge.
constexpr float FaceSide = 3 + 21;
// FaceTop and FaceBottom serve both the gradient in FaceLayer::Draw and the inset of the content,
// so both move together. They are in the art's own units and fit because the layers are sliced at
// art::Button, which keeps the border as drawn.
constexpr float FaceTop = 3;
constexpr float FaceBottom = 3 + 12;
// A symbol's art inside its touch area.
constexpr float SymbolArt = 112;
// A layer of the face, coloured by the palette's gradient: the face paints the gradient opaque from the face's top
// to its bottom (its art lies within the outline and above the lip, on the button's whole footprint so that every
// layer meets the pixels alike), and the shine across its top paints white as strongly as the gradient colour's
// alpha says.
class FaceLayer final : public ui::Image {
public:
    struct Settings {
        ui::Image::Settings image;
        bool shine = false;
    };
    explicit FaceLayer(Settings settings) : Image(std::move(settings.image)), shine_(settings.shine) {}

    void Draw(const ui::DrawContext& context) override {
        const std::optional<ui::Gradient> gradient = GetGradient();
        if (!gradient) return Image::Draw(context);
        ui::Gradient drawn = *gradient;
        // Both layers get their colours from one palette gradient. With an alpha of 1 at its start
        // and 0.3 at its end, the shine becomes flat white at 0.3, while the face uses 1 at both
        // ends.
        if (shine_) {
            drawn.from = drawn.to = Color{1, 1, 1, gradient->to.a};
        } else {
            // At a height of 128 the face is 110 high. The layer covers the full 128, so its ends
            // are taken at -3/110 and 125/110 of the gradient, slightly outside 0 to 1. The height
            // must exceed 18 for this division.
            const float face = context.rect.height - FaceTop - FaceBottom;
            const Color to = gradient->to.WithAlpha(gradient->from.a);
            const auto at = [&](float y) { return Color::Lerp(gradient->from, to, y / face); };
            drawn.from = at(-FaceTop);
            drawn.to = at(context.rect.height - FaceTop);
        }
        SetGradient(drawn);
        Image::Draw(context);
        // Puts the palette's gradient back; otherwise the next draw would start from the already
        // adjusted colours and shift them further.
        SetGradient(gradient);
    }

private:
    bool shine_;
};

ui::Image& FaceArtLayer(scene::Node& node, std::string sprite, bool shine) {
    return node.Add<FaceLayer>({.image = {.sprite = std::move(sprite),
                                          .gradient = ui::Gradient{},
                                          .sliceArtSize = art::Button,
                                          .raycastTarget = false},
                                .shine = shine});
}

SymbolButtonParts SymbolButton(scene::Node& parent, SymbolButtonSettings settings, std::string symbol) {
    scene::Node& node = ui::AddChild(parent, std::move(settings.name), settings.rect);
    EnsureTouchSize(*ui::RectOf(node));
    // The art below takes no raycasts, so the touch area is this node's rectangle, which may be
    // larger than the symbol.
    node.Add<ui::Blocker>();
    scene::Node& artNode =
        ui::AddChild(node, "Art", ui::RectTransform::At({0.5f, 0.5f}, {0, 0}, {SymbolArt, SymbolArt}));
    ui::Image& art = artNode.Add<ui::Image>({.sprite = symbol, .preserveAspect = true, .raycastTarget = false});
    ui::Button& button = node.Add<ui_kit::CustomButton>({});
    // The name is moved only here, after the image above has taken its copy.
    ButtonLook& look = node.Add<ButtonLook>({.art = scene::Ref(art), .symbol = std::move(symbol)});
    return {node, button, look};
}

}  // namespace

ButtonParts Button(scene::Node& parent, ButtonSettings settings) {
    scene::Node& node = ui::AddChild(parent, std::move(settings.name), settings.rect);
    EnsureTouchSize(*ui::RectOf(node));
    // The art in layers that the palette colours: a fixed outline, the lip, the face and its shine.
    ui::Image& art = node.Add<ui::Image>({.sprite = "ui-button-outline", .sliceArtSize = art::Button});
    ui::Image& bevel =
        ui::AddChild(node, "Bevel", ui::RectTransform::Stretch())
            .Add<ui::Image>({.sprite = "ui-button-bevel", .sliceArtSize = art::Button, .raycastTarget = false});
    scene::Node& faceArt = ui::AddChild(node, "FaceArt", ui::RectTransform::Stretch());
    ui::Image& faceFill = FaceArtLayer(faceArt, "ui-button-face", false);
    ui::Image& shine =
        FaceArtLayer(ui::AddChild(faceArt, "Shine", ui::RectTransform::Stretch()), "ui-button-shine", true);

    // Insets of 15 below and 3 above put the content's centre 6 above the button's, in the middle
    // of the face.
    scene::Node& face = ui::AddChild(node, "Face", ui::RectTransform::Stretch(FaceSide, FaceBottom, FaceSide, FaceTop));
    face.Add<ui::ColumnLayout>({.childAlignment = ui::align::Center,
                                .childWidth = ui::ChildSize::Fill,
                                .childHeight = ui::ChildSize::Preferred});
    const bool hasCost = !settings.cost.empty();
    ui::Label* label = nullptr;
    if (!settings.label.empty() || !settings.icon.empty()) {
        // Icon and label form one text, a sprite tag followed by a space and the label, so they
        // are centred together as a single line.
        std::string text = settings.icon.empty() ? std::move(settings.label)
                                                 : fmt::format("<sprite name={}> {}", settings.icon, settings.label);
        label = &Text(face, {.name = "Label",
                             .text = std::move(text),
                             .type = hasCost ? theme::Caption : theme::ButtonLabel,
                             .rect = ui::RectTransform::At({0.5f, 0.5f}, {0, 0}, {0, 0})});
    }
    ui::Label* cost = nullptr;
    if (hasCost) {
        cost = &Text(face, {.name = "Cost",
                            .text = std::move(settings.cost),
                            .type = theme::Value,
                            .rect = ui::RectTransform::At({0.5f, 0.5f}, {0, 0}, {0, 0})});
    }

    const ui_kit::CustomButton::Settings custom{.button = {.interactable = settings.interactable}};
    // While held, the time between repeats goes linearly from the first repeat's seconds to the
    // fastest repeat's. Both variants are returned as a plain ui::Button.
    ui::Button& button = settings.repeatWhileHeld
                             ? node.Add<ui_kit::HoldableCustomButton>(
                                   {.button = custom,
                                    .heldAmountMaxCurve = theme::HoldRepeatSteps,
                                    .holdTimeCurve = animation::AnimationCurve::Linear(
                                        0, theme::HoldFirstRepeatSeconds, 1, theme::HoldFastestRepeatSeconds)})
                             : node.Add<ui_kit::CustomButton>(custom);
    // Holds just the texts that were created, so a button without label, icon and cost gives the
    // palette an empty list.
    std::vector<scene::Ref<ui::Graphic>> content;
    if (label) content.emplace_back(*label);
    if (cost) content.emplace_back(*cost);
    auto& palette = node.Add<ui_kit::ApplyButtonColorPalette>({.model = {.defaultValue = PaletteOf(settings.style)},
                                                               .contentGraphics = std::move(content),
                                                               .bevelGraphics = {scene::Ref<ui::Graphic>(bevel)},
                                                               .gradients = {scene::Ref(faceFill), scene::Ref(shine)}});
    ButtonLook& look = node.Add<ButtonLook>({.art = scene::Ref(art),
                                             .bevel = scene::Ref(bevel),
                                             .faceArt = scene::Ref(*ui::RectOf(faceArt)),
                                             .face = scene::Ref(*ui::RectOf(face)),
                                             .palette = scene::Ref(palette)});
    // The label is null when both label and icon were empty, and the cost is null when none was
    // given; callers must check before use.
    return {node, button, look, label, cost};
}

SymbolButtonParts CloseButton(scene::Node& parent, SymbolButtonSettings settings) {
    return SymbolButton(parent, std::move(settings), "ui-button-close");
}

SymbolButtonParts BackButton(scene::Node& parent, SymbolButtonSettings settings) {
    return SymbolButton(parent, std::move(settings), "ui-button-back");
}

}  // namespace px::kit
