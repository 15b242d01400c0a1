#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/image.h"

namespace px::ui_kit {

struct MipMappedSprite {
    std::string sprite;
    float minPixelSize = 0;
};

// Sprites by the smallest size they are drawn at, listed from the smallest minimum to the largest.
struct MipMappedSpriteConfig {
    std::vector<MipMappedSprite> sprites;

    MipMappedSpriteConfig() = default;
    explicit MipMappedSpriteConfig(std::vector<MipMappedSprite> entries) : sprites(std::move(entries)) {}
    // One sprite for every size.
    explicit MipMappedSpriteConfig(std::string sprite) : sprites{{std::move(sprite), 0}} {}

    // The sprite with the largest minimum that the size reaches; none below every minimum.
    std::optional<std::string> GetSprite(float pixelSize) const {
        for (auto it = sprites.rbegin(); it != sprites.rend(); ++it)
            if (it->minPixelSize <= pixelSize) return it->sprite;
        return std::nullopt;
    }
    // Gives the image the sprite for the larger side of its rectangle, or clears it.
    void Present(ui::Image& image) const;
};

}  // namespace px::ui_kit
