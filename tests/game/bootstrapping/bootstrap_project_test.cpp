#include "game/bootstrapping/bootstrap_project.h"

#include <memory>

#include <gtest/gtest.h>

#include "common/action_queues/action_queue.h"
#include "common/audio/audio_controller.h"
#include "common/bootstrap/bootstrap_runner.h"
#include "common/haptics/haptics_enabled_controller.h"
#include "common/overlay_text/overlay_text_controller.h"
#include "common/saving/binary_path_serializer.h"
#include "common/scene_management/page_scene_controller.h"
#include "common/signal_bus/signal_bus.h"
#include "common/time_provider/time_provider.h"
#include "common/tooltips/tooltip_controller.h"
#include "common/views/pooled_reactive_asset_reference_components_manager.h"
#include "engine/audio/null_audio_device.h"
#include "engine/files/memory_file_system.h"
#include "engine/scene/lifecycle_recorder.h"
#include "game/bootstrapping/scene_placeholders.h"
#include "platform/device/headless_device.h"

namespace px::game {
namespace {

using crafting_rarities::EquipmentCraftingItemRarity;

class BootstrapProjectTest : public ::testing::Test, public px::testing::EngineFixture {
protected:
    void StartUp(crafting_rarities::EquipmentCraftingItemRarities rarities) {
        RegisterScenePlaceholders(engine.Scenes());
        auto files = std::make_shared<files::MemoryFileSystem>();
        auto root = std::make_shared<BootstrapProjectInternal>(
            BootstrapProjectInternal::Settings{.engine = engine,
                                               .files = files,
                                               .preferences = std::make_shared<Preferences>(files, "preferences.json"),
                                               .audio = std::make_shared<audio::NullAudioDevice>(),
                                               .haptics = std::make_shared<device::HeadlessHaptics>(),
                                               .equipmentCraftingItemRarityConfigs = std::move(rarities)});
        runner = std::make_shared<bootstrap::ProjectBootstrapRunner>(std::make_shared<BootstrapProject>(root));
        runner->Initialize(TimeSpan::FromSeconds(30));
        for (int i = 0; i < 10; ++i) Step();
    }
    void TearDown() override {
        if (runner) runner->Reset();
    }

    std::shared_ptr<bootstrap::ProjectBootstrapRunner> runner;
};

TEST_F(BootstrapProjectTest, BindsTheSharedServicesAndTheSceneTable) {
    StartUp({{.id = "Essential"}, {.id = "Rare"}});
    ASSERT_TRUE(runner->IsBootstrapped().Value());
    const auto& container = *runner->GetContainer();
    EXPECT_NE(container.Get<action_queues::IActionQueue>(), nullptr);
    EXPECT_NE(container.Get<views::IPooledReactiveAssetReferenceComponentsManager>(), nullptr);
    EXPECT_NE(container.Get<signal_bus::ISignalBus>(), nullptr);
    EXPECT_NE(container.Get<overlay_text::IOverlayTextController>(), nullptr);
    EXPECT_NE(container.Get<tooltips::ITooltipController>(), nullptr);
    EXPECT_NE(container.Get<haptics::IHapticsEnabledController>(), nullptr);
    EXPECT_NE(container.Get<audio::IAudioController>(), nullptr);
    EXPECT_NE(container.Get<time_provider::ITimeProvider>(), nullptr);
    EXPECT_NE(container.Get<saving::BinaryPathSerializer>(), nullptr);
    EXPECT_NE(container.Get<scene_management::IPageSceneController>(), nullptr);
    const auto rarities = container.Get<EquipmentCraftingItemRaritiesById>();
    ASSERT_EQ(rarities->size(), 2u);
    EXPECT_EQ(rarities->at("Rare").id, "Rare");
    EXPECT_EQ(runner->Progress().Value(), 1.0f);
}

TEST_F(BootstrapProjectTest, TwoRaritiesWithOneIdFailTheAttempt) {
    StartUp({{.id = "Rare"}, {.id = "Rare"}});
    EXPECT_FALSE(runner->IsBootstrapped().Value());
    EXPECT_EQ(runner->RetryCount().Value(), 1);
}

}  // namespace
}  // namespace px::game
