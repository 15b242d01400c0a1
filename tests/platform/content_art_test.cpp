#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "platform/sdl/sdl_rasterizer.h"

namespace px::sdl {
namespace {

std::filesystem::path ArtFolder() {
    for (std::filesystem::path folder = std::filesystem::current_path();; folder = folder.parent_path()) {
        if (std::filesystem::is_directory(folder / "content" / "art")) return folder / "content" / "art";
        if (folder == folder.parent_path()) return {};
    }
}

// Every sprite must survive the SVG rasteriser's quirks at the smallest size it is checked at: a gradient defined
// after use or with unit coordinates draws nothing, which leaves a sprite blank or flat.
TEST(ContentArt, EverySpriteRasterisesWithInkAt56Pixels) {
    const std::filesystem::path art = ArtFolder();
    ASSERT_FALSE(art.empty()) << "no content/art above " << std::filesystem::current_path();
    std::string error;
    const std::unique_ptr<SdlRasterizer> rasterizer = SdlRasterizer::Create(FontFolders(art.parent_path()), error);
    ASSERT_TRUE(rasterizer) << error;
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(art)) {
        if (entry.path().extension() != ".svg") continue;
        std::ifstream file(entry.path());
        std::stringstream svg;
        svg << file.rdbuf();
        const std::optional<render::Image> image = rasterizer->RasterizeSvg(svg.str(), {56, 56});
        ASSERT_TRUE(image) << entry.path().filename();
        EXPECT_EQ(std::max(image->width, image->height), 56) << entry.path().filename();
        std::set<uint32_t> colours;
        for (int y = 0; y < image->height; ++y) {
            for (int x = 0; x < image->width; ++x) {
                const Color32 c = image->At(x, y);
                if (c.a > 200) colours.insert((c.r >> 4) << 8 | (c.g >> 4) << 4 | (c.b >> 4));
            }
        }
        // Interface art (ui-, bg-, fx-) is flat or white by design; interface_art_test.cpp checks it instead.
        const std::string name = entry.path().filename().string();
        const bool interfaceArt = name.starts_with("ui-") || name.starts_with("bg-") || name.starts_with("fx-");
        if (!interfaceArt) EXPECT_GT(colours.size(), 8u) << entry.path().filename() << " is blank or flat";
        ++count;
    }
    EXPECT_GT(count, 0);
}

}  // namespace
}  // namespace px::sdl
