#include "pacing_bot.h"

#include <memory>

#include <gtest/gtest.h>

#include "engine/files/memory_file_system.h"
#include "engine/scene/lifecycle_recorder.h"
#include "game/bootstrapping/content_folder.h"
#include "game/bootstrapping/game_content.h"
#include "game/bootstrapping/headless_game.h"

namespace px::pacing {
namespace {

// The first minute of the shipped game, played by the bot as the pacing tool plays it: it builds, taps the
// crystal through levels, and everything it reads stays a number.
TEST(PacingBotTest, TheFirstMinuteOfTheShippedGameBuildsAndClimbs) {
    px::testing::EngineFixture fixture;
    auto files = std::make_shared<files::MemoryFileSystem>();
    ASSERT_TRUE(files->CreateFolders("/data").Ok());
    const auto folder = game::FindContentFolder();
    ASSERT_TRUE(folder.has_value());
    game::GameContent content = game::LoadGameContent(*folder);
    game::HeadlessGame game({.engine = fixture.engine,
                             .files = files,
                             .content = std::move(content.assets),
                             .craftingRarities = std::move(content.craftingRarities)});
    game.Start();
    for (int frame = 0; frame < 60 && !game.IsBootstrapped(); ++frame) fixture.Step();
    ASSERT_TRUE(game.IsBootstrapped());

    PacingBot bot(game);
    int bought = 0;
    for (int second = 0; second < 60; ++second) {
        for (int frame = 0; frame < 60; ++frame) {
            fixture.Step();
            if (frame % 20 == 0) game.Tap();
        }
        bought += bot.Act().bought;
    }
    EXPECT_TRUE(bot.IsUnlocked("Mothership"));
    EXPECT_GT(bought, 2);
    EXPECT_GT(bot.Level(), 1);
    EXPECT_GT(bot.TotalDps(), BigDouble::Zero());
    EXPECT_GE(bot.OpenPages(), 2) << "the starting gems open the shop and the heroes";
    EXPECT_EQ(fixture.logger->errors, std::vector<std::string>());
}

}  // namespace
}  // namespace px::pacing
