/*
 * Rebuilds a grid of sprite tiles as child nodes, keeping references to them so that the next
 * Create can remove them first.
 */
#include "common/ui/sprites/tiling_background_helper.h"

#include <numbers>
#include <string>

#include "core/random/random.h"
#include "engine/app/engine.h"
#include "engine/scene/node.h"

namespace px::ui_kit {

float TilingBackgroundHelper::GetRandomRotation() {
    // The upper bound 4 is exclusive, so the factor is 0 to 3.
    return static_cast<float>(GetEngine().GetRandom().Range(0, 4) * 90);
}

void TilingBackgroundHelper::Create() {
    for (const auto& instance : instances_)
        if (instance) instance->Destroy();
    instances_.clear();
    scene::Node& parent = GetNode();
    for (int row = 0; row < settings_.rows; ++row) {
        for (int column = 0; column < settings_.columns; ++column) {
            scene::Node& tile = parent.AddChild("tile " + std::to_string(row) + "," + std::to_string(column));
            tile.SetLocalPosition(
                {settings_.spacing.x * static_cast<float>(column), settings_.spacing.y * static_cast<float>(row)});
            // The rotation is set in radians: 90 degrees becomes about 1.571.
            if (settings_.randomizeRotation)
                tile.SetLocalRotation(GetRandomRotation() * std::numbers::pi_v<float> / 180.0f);
            // Tints a copy, leaving the template in the settings as it was.
            world::SpriteRenderer::Settings look = settings_.tile;
            look.color = settings_.color.Value();
            tile.Add<world::SpriteRenderer>(look);
            instances_.emplace_back(tile);
        }
    }
}

}  // namespace px::ui_kit
