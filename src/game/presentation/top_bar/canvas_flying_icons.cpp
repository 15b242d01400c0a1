/*
 * Draws the icons of the listed presenters as part of the UI, by handing each emitter a world draw
 * context whose transform leads from canvas units to window pixels.
 */
#include "game/presentation/top_bar/canvas_flying_icons.h"

#include <glm/glm.hpp>

#include "engine/particles/homing_icons.h"
#include "engine/scene/node.h"
#include "engine/ui/ui_system.h"
#include "engine/world/world_renderer.h"

namespace px::presentation::top_bar {

void CanvasFlyingIcons::Draw(const ui::DrawContext& context) {
    // The node's matrix less its own placement: from canvas units to window pixels.
    const glm::mat3 canvasToPixels = context.matrix * glm::inverse(GetNode().WorldMatrix());
    const world::WorldDrawContext iconContext{.list = context.list,
                                              .toScreen = canvasToPixels,
                                              .pixelsPerUnit = context.pixelsPerUnit,
                                              .sprites = context.system.Sprites()};
    for (const auto& presenter : settings_.presenters) {
        if (!presenter) continue;
        for (particles::HomingIcons* icons : presenter->Emitters()) {
            // Set on each draw and before the Enabled check, so that emitters added later and
            // disabled ones leave the world pass too; otherwise an icon could be drawn twice.
            icons->SetInWorldPass(false);
            if (icons->Enabled()) icons->Draw(iconContext);
        }
    }
}

}  // namespace px::presentation::top_bar
