/*
 * Cuts the pop-up shade's hole to match the face of the pop-up above it. While enabled, the
 * component runs Fit at the layout stage, and Fit looks the face up afresh each time, so it
 * follows changes of pop-up without being told. The face and the shade sit on different canvases,
 * so its corners travel through pixels into the space of the hole's parent.
 */
#include "game/presentation/overlays/pop_up_face_hole.h"

#include <algorithm>

#include "engine/app/engine.h"
#include "engine/scene/node.h"
#include "engine/ui/rect_transform.h"
#include "game/kit/opaque_face.h"
#include "game/kit/panel.h"

namespace px::presentation {

namespace {

// The face of the pop-up drawn on the canvas just above `order`, if it shows one.
const scene::Node* FaceAbove(const ui::UiSystem& ui, int order) {
    // Only an exact match on order + 1 counts: with the shade at 99, a face at 100 is found and
    // one at 101 is not.
    for (const ui::Canvas* canvas : ui.Canvases()) {
        if (canvas->SortingOrder() != order + 1) continue;
        if (const auto* face = canvas->GetNode().GetInChildren<kit::OpaqueFace>()) return &face->GetNode();
    }
    return nullptr;
}

}  // namespace

void PopUpFaceHole::OnEnabled() {
    // After the UI's own layout, which places the face for the frame's drawing.
    afterLayout_ = GetEngine().OnStage(app::Stage::Layout, [this] { Fit(); });
}

void PopUpFaceHole::Fit() {
    ui::RectTransform* hole = ui::RectOf(GetNode());
    const ui::Canvas* canvas = settings_.canvas.Get();
    if (!hole || !canvas || !settings_.ui || !GetNode().Parent()) return;
    ui::RectTransform* parent = ui::RectOf(*GetNode().Parent());
    const scene::Node* face = FaceAbove(*settings_.ui, canvas->SortingOrder());
    const ui::RectTransform* faceRect = face ? ui::RectOf(*face) : nullptr;
    const auto toPixels = faceRect ? faceRect->PixelMatrix() : std::nullopt;
    hole->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    hole->SetPivot({0, 0});
    // A zero size closes the hole, so an old opening never stays behind when the pop-up goes.
    if (!parent || !toPixels) {
        hole->SetSizeDelta({0, 0});
        return;
    }
    const Rect opaque = faceRect->LocalRect();
    const float inset = kit::OpaqueFaceInset;
    const Vec2 corners[2] = {{opaque.x + inset, opaque.y + inset},
                             {opaque.x + opaque.width - inset, opaque.y + opaque.height - inset}};
    Vec2 low{0, 0};
    Vec2 high{0, 0};
    for (int i = 0; i < 2; ++i) {
        const auto local = parent->PixelToLocal(Vec2(*toPixels * glm::vec3(corners[i], 1)));
        if (!local) {
            hole->SetSizeDelta({0, 0});
            return;
        }
        // Mapping may swap the corners, so the smaller and larger coordinates are sorted out on
        // each axis.
        low = i == 0 ? *local : glm::min(low, *local);
        high = i == 0 ? *local : glm::max(high, *local);
    }
    hole->SetAnchoredPosition(low);
    hole->SetSizeDelta(glm::max(high - low, Vec2(0, 0)));
}

}  // namespace px::presentation
