#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "common/saving/record_codec.h"
#include "common/scene_management/page_scene_controller.h"
#include "common/scene_management/scene_loader.h"
#include "crafting_save.h"
#include "engine/app/engine.h"
#include "engine/audio/null_audio_device.h"
#include "engine/files/memory_file_system.h"
#include "engine/render/render_device.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "game/bootstrapping/accepted_terms.h"
#include "game/bootstrapping/content_folder.h"
#include "game/bootstrapping/game_app.h"
#include "game/domain/game_save/game_save_loader.h"
#include "game/presentation/equipment/equipment_assets.h"
#include "platform/audio/wav_decoder.h"
#include "platform/device/headless_device.h"
#include "platform/sdl/sdl_rasterizer.h"

namespace px::presentation::equipment {
namespace {

constexpr const char* DataFolder = "/data";

// Takes what is drawn and shows nothing.
class BlindRenderDevice final : public render::RenderDevice {
public:
    std::optional<render::TextureId> CreateTexture(int, int) override { return ++lastId_; }
    void UpdateTexture(render::TextureId, int, int, const render::Image&) override {}
    void DestroyTexture(render::TextureId) override {}
    std::optional<render::TextureId> CreateTarget(int, int) override { return ++lastId_; }
    bool DrawInto(render::TextureId, const render::DrawList&, Color) override { return true; }
    void Draw(const render::DrawList&, Color) override {}
    void Present() override {}
    glm::ivec2 PixelSize() const override { return {1016, 2208}; }
    std::optional<render::Image> ReadPixels() override { return std::nullopt; }

private:
    render::TextureId lastId_ = 0;
};

size_t CountNodes(const scene::Node& node) {
    size_t count = 1;
    for (const scene::Node& child : node.Children()) count += CountNodes(child);
    return count;
}

// The whole game, started from the crafting save on a simulated clock.
class EquipmentPageReopenTest : public ::testing::Test {
protected:
    void SetUp() override {
        const std::optional<std::filesystem::path> content = game::FindContentFolder();
        ASSERT_TRUE(content);
        std::string error;
        rasterizer = sdl::SdlRasterizer::Create(sdl::FontFolders(*content), error);
        ASSERT_TRUE(rasterizer) << error;
        (void)files->CreateFolders(DataFolder);
        (void)files->WriteAndSync(game_save::GameSavePaths::In(DataFolder).save, saving::Encode(CraftingSave()));
        game::testing::AcceptTermsIn(files, DataFolder);
        engine = std::make_unique<app::Engine>(
            app::EngineSettings{.clock = clock, .seed = 1, .width = 1016, .height = 2208});
        game = std::make_unique<game::GameApp>(*engine,
                                               game::Devices{.renderDevice = device,
                                                             .rasterizer = *rasterizer,
                                                             .audio = audio,
                                                             .files = files,
                                                             .clipboard = clipboard,
                                                             .links = links,
                                                             .haptics = haptics,
                                                             .dataFolder = DataFolder,
                                                             .contentFolder = *content},
                                               game::GameOptions{});
        Step({input::Resize{.width = 1016, .height = 2208}});
        for (int frame = 0; frame < 600 && !game->Runner().IsBootstrapped().Value(); ++frame) Step();
        ASSERT_TRUE(game->Runner().IsBootstrapped().Value());
        Seconds(2);
    }

    void Step(std::vector<input::InputEvent> events = {}) {
        clock->Advance(TimeSpan::FromSeconds(1.0 / 60));
        engine->Step(events);
    }
    void Seconds(double seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) Step();
    }

    // Every node of the page's scene.
    size_t Nodes() const {
        size_t count = 0;
        for (const scene::Scene* scene : engine->Scenes().LoadedScenes()) {
            if (scene->Name() != EquipmentPageName) continue;
            for (const scene::Node& root : scene->Roots()) count += CountNodes(root);
        }
        return count;
    }

    // Whether the page's root is loaded and shown.
    bool PageShown() const {
        for (const scene::Scene* scene : engine->Scenes().LoadedScenes()) {
            if (scene->Name() != EquipmentPageName) continue;
            for (const scene::Node& root : scene->Roots()) return root.ActiveInHierarchy();
        }
        return false;
    }

    void OpenAndLeave() {
        const auto& container = game->Runner().GetContainer();
        container->Get<scene_management::ISceneLoader>(std::string(EquipmentPageName))->Load();
        Seconds(0.5);
        EXPECT_TRUE(PageShown());
        container->Get<scene_management::IPageSceneController>()->RequestGoBack(std::nullopt);
        Seconds(0.5);
        EXPECT_FALSE(PageShown());
    }

    BlindRenderDevice device;
    std::unique_ptr<sdl::SdlRasterizer> rasterizer;
    audio::NullAudioDevice audio{audio::DecodeWav};
    device::HeadlessClipboard clipboard;
    device::HeadlessLinkOpener links;
    device::HeadlessHaptics haptics;
    std::shared_ptr<files::MemoryFileSystem> files = std::make_shared<files::MemoryFileSystem>();
    std::shared_ptr<app::SimulatedClock> clock = std::make_shared<app::SimulatedClock>();
    std::unique_ptr<app::Engine> engine;
    std::unique_ptr<game::GameApp> game;
};

// The page is hidden, not unloaded, when the player leaves it: each visit must show the tree it built once.
TEST_F(EquipmentPageReopenTest, OpeningThePageFiftyTimesKeepsItsNodes) {
    OpenAndLeave();
    const size_t once = Nodes();
    ASSERT_GT(once, 0u);
    for (int visit = 0; visit < 50; ++visit) OpenAndLeave();
    EXPECT_EQ(Nodes(), once);
}

}  // namespace
}  // namespace px::presentation::equipment
