#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/render/sprite_frame.h"

namespace px::render {

class Rasterizer;

// Sprites by name, rasterised from their SVG into the atlas the first time a size is asked for. Sizes are rounded
// up to steps a quarter octave apart, so a sprite that grows or shrinks reuses a few frames instead of filling the
// atlas. Look a frame up each time it is drawn: a change of screen scale drops them all.
class SpriteCache {
public:
    // The SVG text of a sprite (e.g. "ship-striker" from content/art/ship-striker.svg); empty when there is none.
    using SvgSource = std::function<std::optional<std::string>(std::string_view name)>;

    SpriteCache(Rasterizer& rasterizer, TextureAtlas& atlas, SvgSource source);

    // The sprite with its larger side at least `pixelSize` (up to a page). Empty, logged once, when the name is not
    // a sprite or its art does not load.
    std::optional<SpriteFrame> Find(std::string_view name, float pixelSize);

    // The sprite's SVG text; null, logged once, when the name is not a sprite or it has no art.
    const std::string* Svg(std::string_view name);

    // Makes the sprite stretch as a nine-slice with this border, in the units of its SVG.
    void SetBorder(std::string_view name, Insets svgUnits);

    // Rasterises again at the new scale: clears the atlas, which glyph caches on it notice too.
    void SetScreenScale(float scale);

    // The sprite whose frame in the atlas holds this texture coordinate; empty for glyphs, baked images and frames
    // dropped since. For tools that tell what a draw list drew.
    std::optional<std::string_view> NameAt(TextureId texture, Vec2 uv) const;

    // The pixel size Find rasterises at for a requested size.
    static int QuantizedSize(float pixelSize);
    // Lower-case letters, digits, '-' and '_': a name never leaves the art folder.
    static bool IsValidName(std::string_view name);

private:
    struct Entry {
        std::optional<std::string> svg;
        Vec2 svgSize;
        Insets border;
        // Empty where the atlas had no room, so that a full atlas is not retried every frame.
        std::vector<std::pair<int, std::optional<SpriteFrame>>> frames;
        bool failed = false;
    };
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };

    Entry& EntryFor(std::string_view name);
    void DropFramesIfAtlasCleared();

    Rasterizer* rasterizer_;
    TextureAtlas* atlas_;
    SvgSource source_;
    std::unordered_map<std::string, Entry, NameHash, std::equal_to<>> entries_;
    uint64_t atlasGeneration_;
    float screenScale_ = 0;
};

}  // namespace px::render
