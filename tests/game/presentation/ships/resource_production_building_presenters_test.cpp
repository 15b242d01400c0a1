/*
 * Checks the two views of a ship that produces a resource: the one in the scene, with its hiring
 * burst and floating amounts, and the detail view, with the held amount and a progress slider. The
 * fixture fills an inventory and a provider of item texts, and both reach the views through
 * reactive assets. Tests set a fake producer as the model, then change the inventory or the
 * producer and read the result at once, with no frame in between.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/inventory/inventory_item_collection.h"
#include "common/inventory/inventory_item_presentation_provider.h"
#include "core/rx/subject.h"
#include "engine/scene/lifecycle_recorder.h"
#include "engine/ui/label.h"
#include "game/kit/progress_bar.h"
#include "game/presentation/ships/fake_ships.h"
#include "game/presentation/ships/resource_production_building_detail_presenter.h"
#include "game/presentation/ships/resource_production_building_presenter.h"

namespace px::presentation::ships {
namespace {

class FakeProducer final : public testing::FakeShip, public px::ships::IResourceProductionBuilding {
public:
    FakeProducer() : FakeShip("Researchship") {
        // These ids link the producer to the inventory: shards is what it makes and researcher is
        // what it employs. They must match the ids the fixture and the tests add, or the views
        // would follow other items.
        config_.resourceId = "shards";
        config_.workerItemId = "researcher";
    }
    const px::ships::ResourceProductionBuildingConfig& ProductionConfig() const override { return config_; }
    rx::Observable<BigDouble> OnResourceProduced() const override { return produced.AsObservable(); }
    const rx::ReadOnlyProperty<float>& ProductionProgress() const override { return progress; }
    BigDouble GetCurrentProductionPerSecond() const override { return BigDouble::Zero(); }

    // Tests push a produced amount through this subject; nothing is produced on its own, and
    // nothing is added to the inventory by it.
    rx::Subject<BigDouble> produced;
    rx::Property<float> progress{0.0f};

private:
    // Separate from the private member of the same name in FakeShip. Config() still answers from
    // the base's own, and ProductionConfig() from this one.
    px::ships::ResourceProductionBuildingConfig config_;
};

struct ResourceProductionViewTest : ::testing::Test, px::testing::EngineFixture {
    ResourceProductionViewTest() {
        inventory::InventoryItemPresentationConfig::Builder builder;
        // Shards alone get a presentation, with the text tag that the expected strings begin with.
        std::vector<inventory::InventoryItemPresentationConfig> configs{
            builder.SetTypeId("shards").SetSingular("Shard").SetPlural("Shards").SetTextSpriteTag("<shard>").Build()};
        providerAsset->SetValue(std::make_shared<inventory::InventoryItemPresentationProvider>(configs));
        inventoryAsset->SetValue(items);
        // Three workers are held before a view exists, so the burst test can tell workers found at
        // the start from workers hired later.
        items->Add("researcher", 3);
    }

    std::shared_ptr<inventory::InventoryItemCollection> items = std::make_shared<inventory::InventoryItemCollection>();
    std::shared_ptr<inventory::InventoryItemCollectionReactiveAsset> inventoryAsset =
        std::make_shared<inventory::InventoryItemCollectionReactiveAsset>();
    std::shared_ptr<inventory::InventoryItemPresentationProviderReactiveAsset> providerAsset =
        std::make_shared<inventory::InventoryItemPresentationProviderReactiveAsset>();
    scene::Node& root = Kept().CreateRoot("Producer");
    particles::ParticleSystem& burst =
        root.AddChild("Burst").Add<particles::ParticleSystem>({.playOnStart = false, .rate = 0});
    std::vector<std::string> floated;
};

TEST_F(ResourceProductionViewTest, HiringPlaysOneBurstPerChangeAndEachProductFloatsItsAmount) {
    auto producer = std::make_shared<FakeProducer>();
    auto& view = root.Add<ResourceProductionBuildingPresenter>(
        {.inventory = inventoryAsset,
         .presentationProvider = providerAsset,
         .levelUpParticles = scene::Ref(burst),
         .levelUpParticleCount = 10,
         .floatingTextPresenter = [this](const std::string& text) { floated.push_back(text); }});
    // The model arrives with three workers already in the inventory. That first amount is a
    // starting point and not a hire, so the particle count must stay at 0.
    view.Model().Set(producer);
    EXPECT_EQ(burst.ParticleCount(), 0);
    // The amount goes from 3 to 5 in one change. One burst of 10 is expected, where a burst per
    // worker would give 20.
    items->Add("researcher", 2);
    EXPECT_EQ(burst.ParticleCount(), 10) << "two hired in one change burst once";
    // Going from 5 down to 4 is a change too, but not a hire, so the count stays at 10.
    ASSERT_TRUE(items->TryRemove("researcher", 1));
    EXPECT_EQ(burst.ParticleCount(), 10);

    // The amount is shortened for display: 1500 becomes 1.5k, with the item's tag in front.
    producer->produced.OnNext(BigDouble(1500));
    EXPECT_EQ(floated, (std::vector<std::string>{"<shard> 1.5k"}));
}

TEST_F(ResourceProductionViewTest, TheDetailFollowsTheHeldAmountAndTheProductionOfTheSecond) {
    // Held before the model is set, so the view has to show the current amount at once and not
    // wait for the next change.
    items->Add("shards", BigDouble(20));
    auto producer = std::make_shared<FakeProducer>();
    scene::Node& owned = root.AddChild("Owned");
    owned.Add<ui::Label>({});
    // The first place in the format takes the item's tag and the second the amount, which gives
    // "<shard> 20".
    auto& text = owned.Add<ui_kit::TextView>({.format = "{0} {1}"});
    auto& slider = root.AddChild("Slider").Add<kit::ProgressBarView>({});
    auto& view = root.Add<ResourceProductionBuildingDetailPresenter>({.inventory = inventoryAsset,
                                                                      .presentationProvider = providerAsset,
                                                                      .ownedItemPresenter = scene::Ref(text),
                                                                      .resourceProductionSlider = scene::Ref(slider)});
    view.Model().Set(producer);
    EXPECT_EQ(text.GetText(), "<shard> 20");
    // 20 + 1480 = 1500, so the text shows the whole amount held and not what was just added.
    items->Add("shards", BigDouble(1480));
    EXPECT_EQ(text.GetText(), "<shard> 1.5k");
    producer->progress.Set(0.25f);
    EXPECT_FLOAT_EQ(slider.Value(), 0.25f);
}

}  // namespace
}  // namespace px::presentation::ships
