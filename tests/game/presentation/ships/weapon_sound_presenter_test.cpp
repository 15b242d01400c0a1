/*
 * Checks that a batch of attacks gives each ship one sound, placed at its first shot, and that
 * follow-up effects stay silent. The fixture hands the presenter a counting sound per ship, and
 * the tests queue attacks on a real attacks controller. Tick closes a batch, so the counts are
 * read after it. The controller reaches the presenter through a reactive asset filled after the
 * presenter is added, and a Step follows before the first attack.
 */
#include "game/presentation/ships/weapon_sound_presenter.h"

#include <map>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/ui/ui_fixture.h"
#include "game/domain/attacks/attacks_controller.h"
#include "game/domain/ids/building_ids.h"
#include "game/domain/target/morvantis_controller.h"

namespace px::presentation::ships {
namespace {

using ids::BuildingIds;

class CountingSound final : public audio::ISoundFX {
public:
    using ISoundFX::Play;
    // This override alone would hide the base's other Play overloads, which is why they are
    // brought in above.
    audio::PlaybackHandle Play(Vec2 position) override {
        ++plays;
        lastPosition = position;
        return {};
    }
    int plays = 0;
    Vec2 lastPosition{0, 0};
};

struct WeaponSoundPresenterTest : ::testing::Test, px::testing::UiFixture {
    // Just the laser and the rocket hub get a sound; the kinetic striker has no entry, so its
    // attack has nothing to play.
    WeaponSoundPresenterTest() {
        for (std::string_view id : {BuildingIds::LaserBuilding, BuildingIds::RocketHubBuilding}) {
            auto sound = std::make_shared<CountingSound>();
            auto slot = std::make_shared<reactive_assets::ReactiveAsset<std::shared_ptr<audio::ISoundFX>>>();
            slot->SetValue(sound);
            // The map and the slot share one sound object, so its count can still be read once the
            // settings have moved into the presenter.
            sounds[std::string(id)] = sound;
            settings.sounds.push_back({std::string(id), slot});
        }
        settings.model = {.asset = asset};
    }

    // The source names the ship and the presentation names the effect; they differ for a follow-up
    // such as a second blast.
    void Fire(std::string_view source, std::string_view presentation, Vec2 from = {0, 0}) {
        attacks->Add(source, presentation, attacks::AttackType::Laser, BigDouble(1), 100, from, {0, 0});
    }

    // Declared before the controller, whose initializer reads it. The weak pointer inside stays
    // empty, so the attacks have no live target.
    std::shared_ptr<rx::Property<std::weak_ptr<target::IMorvantisController>>> target =
        std::make_shared<rx::Property<std::weak_ptr<target::IMorvantisController>>>();
    // The aliasing constructor shares ownership of the property while pointing at it as const.
    std::shared_ptr<attacks::AttacksController> attacks = std::make_shared<attacks::AttacksController>(
        std::shared_ptr<const attacks::AttacksController::TargetProperty>(target, target.get()));
    std::shared_ptr<reactive_assets::ReactiveAsset<std::shared_ptr<attacks::IAttacksController>>> asset =
        std::make_shared<reactive_assets::ReactiveAsset<std::shared_ptr<attacks::IAttacksController>>>();
    std::map<std::string, std::shared_ptr<CountingSound>> sounds;
    // Moved from when the presenter is added, so a test changes it before that.
    WeaponSoundPresenter::Settings settings;
};

TEST_F(WeaponSoundPresenterTest, EachShipSoundsOncePerBatchAtItsFirstShotAndFollowUpsStaySilent) {
    Kept().CreateRoot("Sounds").Add<WeaponSoundPresenter>(std::move(settings));
    asset->SetValue(attacks);
    Step();

    Fire(BuildingIds::LaserBuilding, BuildingIds::LaserBuilding, {2, 3});
    // Same ship and same batch, so the count stays at 1 and the position stays at (2, 3), not (5,
    // 5).
    Fire(BuildingIds::LaserBuilding, BuildingIds::LaserBuilding, {5, 5});
    Fire(BuildingIds::RocketHubBuilding, "RocketDoubleExplosion");
    Fire(BuildingIds::KineticStrikerBuilding, BuildingIds::KineticStrikerBuilding);
    attacks->Tick(0.016f);
    EXPECT_EQ(sounds[std::string(BuildingIds::LaserBuilding)]->plays, 1);
    EXPECT_EQ(sounds[std::string(BuildingIds::LaserBuilding)]->lastPosition, Vec2(2, 3));
    EXPECT_EQ(sounds[std::string(BuildingIds::RocketHubBuilding)]->plays, 0) << "a second blast is no launch";

    // Now the presentation is the hub's own id, so it counts as a launch. No laser fires in this
    // batch, so the laser stays at 1.
    Fire(BuildingIds::RocketHubBuilding, BuildingIds::RocketHubBuilding);
    attacks->Tick(0.016f);
    EXPECT_EQ(sounds[std::string(BuildingIds::LaserBuilding)]->plays, 1);
    EXPECT_EQ(sounds[std::string(BuildingIds::RocketHubBuilding)]->plays, 1);
}

TEST_F(WeaponSoundPresenterTest, ADisabledPresenterAndAnEmptySlotStaySilent) {
    // A listed ship whose slot is null: its attack has to pass through Tick without the slot being
    // dereferenced.
    settings.sounds.push_back({std::string(BuildingIds::AsteroidDrillBuilding), nullptr});
    scene::Node& node = Kept().CreateRoot("Sounds");
    node.Add<WeaponSoundPresenter>(std::move(settings));
    asset->SetValue(attacks);
    Step();
    Fire(BuildingIds::AsteroidDrillBuilding, BuildingIds::AsteroidDrillBuilding);
    attacks->Tick(0.016f);

    // The laser does have a sound, so its count of 0 comes from the node being inactive.
    node.SetActive(false);
    Step();
    Fire(BuildingIds::LaserBuilding, BuildingIds::LaserBuilding);
    attacks->Tick(0.016f);
    EXPECT_EQ(sounds[std::string(BuildingIds::LaserBuilding)]->plays, 0);
}

}  // namespace
}  // namespace px::presentation::ships
