/*
 * Tests the shop's exchange amounts, offer highlighting and purchase confirmation pop-up, driving
 * each through hand-written fakes. The chain fakes hold mission tables and observable properties
 * that a test moves directly, and the amounts built over them are read again after each move. The
 * highlight fakes write their priorities into one list owned by the fixture, so the order of
 * showing can be compared. The confirmation test pairs an inventory with a loader that only counts
 * calls. Nothing advances by itself: pop-up requests need Step, and an open pop-up needs Close,
 * ConfirmPurchase or CancelPurchase.
 */
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/inventory/inventory_item_collection.h"
#include "engine/scene/lifecycle_recorder.h"
#include "game/domain/purchase_confirmation/purchase_confirmation_pop_up_controller.h"
#include "game/domain/shop/offer_highlight_controller.h"
#include "game/domain/shop/resource_exchange_offer_amount.h"

namespace px::shop {
namespace {

using inventory::SerializableInventoryItemCollection;

class FakeClaimableMission final : public claimable_missions::IClaimableMissionController {
public:
    FakeClaimableMission(int32_t index, double softCurrency) {
        config_.missionIndex = index;
        // An amount of 0 leaves the rewards empty instead of adding a stack of zero, so the
        // mission pays no soft currency at all.
        if (softCurrency > 0)
            config_.claimRewards =
                SerializableInventoryItemCollection({}, {}, {}, {{"soft-currency", BigDouble(softCurrency)}});
    }
    const claimable_missions::ClaimableMissionConfig& Config() const override { return config_; }
    rx::Observable<SerializableInventoryItemCollection> OnClaimed() const override { return claimed_.AsObservable(); }
    const rx::ReadOnlyProperty<bool>& IsClaimable() const override { return flag_; }
    const rx::ReadOnlyProperty<bool>& IsCompleted() const override { return flag_; }
    void SetActiveMission() override {}
    void Claim() override {}
    void NavigateToMissionTarget() override {}

private:
    claimable_missions::ReachBuildingTierMissionConfig config_;
    rx::Subject<SerializableInventoryItemCollection> claimed_;
    rx::Property<bool> flag_{false};
};

class FakeClaimableChain final : public claimable_missions::IClaimableMissionCollectionController {
public:
    const rx::ReadOnlyProperty<int32_t>& ActiveMissionIndex() const override { return index; }
    const rx::ReadOnlyProperty<claimable_missions::ClaimableMissionPtr>& ActiveMission() const override {
        return active;
    }
    const claimable_missions::ClaimableMissionsByIndex& MissionControllersByIndex() const override { return missions; }
    bool TryClaimMission() override { return false; }
    void NavigateToMissionTarget() override {}

    // Can also move past the end: position 9 has no entry, so the active mission becomes null
    // while the index still reads 9. The mission is set before the index, so an observer woken by
    // the index already finds the matching mission.
    void MoveTo(int32_t position) {
        const auto found = missions.find(position);
        active.Set(found == missions.end() ? nullptr : found->second);
        index.Set(position);
    }

    claimable_missions::ClaimableMissionsByIndex missions;
    rx::Property<int32_t> index{0};
    rx::Property<claimable_missions::ClaimableMissionPtr> active;
};

class FakeExplorationMission final : public space_exploration::ISpaceExplorationMissionController {
public:
    FakeExplorationMission(int32_t position, int32_t heroXp) {
        config_.positionIndex = position;
        config_.heroXpReward = heroXp;
    }
    const space_exploration::SpaceExplorationMissionConfig& Config() const override { return config_; }
    const rx::ReadOnlyProperty<DateTimeOffset>& CompletionTimestampUtc() const override { return time_; }
    const rx::ReadOnlyProperty<DateTimeOffset>& StartTimestampUtc() const override { return time_; }
    const rx::ReadOnlyProperty<bool>& IsInProgress() const override { return flag_; }
    const rx::ReadOnlyProperty<bool>& IsCompleted() const override { return flag_; }
    void StartMission() override {}

private:
    space_exploration::SpaceExplorationMissionConfig config_;
    rx::Property<DateTimeOffset> time_;
    rx::Property<bool> flag_{false};
};

class FakeExplorationChain final : public space_exploration::ISpaceExplorationMissionCollectionController {
public:
    rx::Observable<rx::Unit> OnClaimableRewardsChanged() const override { return changed_.AsObservable(); }
    const std::vector<space_exploration::MissionPtr>& Missions() const override { return list_; }
    const space_exploration::MissionsByPosition& MissionsByPositionIndex() const override { return missions; }
    const rx::ReadOnlyProperty<space_exploration::MissionPtr>& ActiveMission() const override { return active; }
    std::shared_ptr<inventory::IReadOnlyInventoryItemCollection> CurrentClaimableRewards() const override {
        return nullptr;
    }
    const rx::ReadOnlyProperty<int32_t>& CurrentClaimableHeroXp() const override { return xp_; }
    const rx::ReadOnlyProperty<bool>& IsFeatureActive() const override { return on_; }
    void StartExploration() override {}
    void ClaimRewards() override {}
    void ClaimHeroXp() override {}

    space_exploration::MissionsByPosition missions;
    rx::Property<space_exploration::MissionPtr> active;

private:
    rx::Subject<> changed_;
    std::vector<space_exploration::MissionPtr> list_;
    rx::Property<int32_t> xp_{0};
    rx::Property<bool> on_{true};
};

// The id serves as both title and reward currency. The title has to copy it before
// rewardCurrencyId moves it out, which holds because initialisers in braces run in the order
// written.
ResourceExchangeOfferConfig Exchange(std::string id, double min, double max, double scaling) {
    return {.title = id,
            .hardCurrencyCost = 10,
            .rewardCurrencyId = std::move(id),
            .minRewardAmount = BigDouble(min),
            .maxRewardAmount = BigDouble(max),
            .rewardScalingValue = BigDouble(scaling)};
}

TEST(ResourceExchangeOffer, AmountsClampAndLookBackToTheLatestPayingMission) {
    EXPECT_EQ(ClampExchangeAmount(BigDouble(5), Exchange("shards", 10, 100, 1)), BigDouble(10));
    // With a minimum of 10 above a maximum of 5 the two overloads differ. The BigDouble one gives
    // the maximum, while the integer one lets the minimum win for inputs below it: 7 gives 10, and
    // 12, above both, gives 5.
    EXPECT_EQ(ClampExchangeAmount(BigDouble(5), Exchange("shards", 10, 5, 1)), BigDouble(5)) << "the maximum wins";
    EXPECT_EQ(ClampExchangeAmount(7, Exchange("hero-xp", 10, 5, 1)), 10) << "h below lo";
    EXPECT_EQ(ClampExchangeAmount(12, Exchange("hero-xp", 10, 5, 1)), 5);

    auto claimable = std::make_shared<FakeClaimableChain>();
    // Only indexes 0 and 4 pay. The 999 at index 0 would show up at once in the expected amounts
    // if the look-back ever reached it.
    for (auto [index, coins] : {std::pair{0, 999.0}, {3, 0.0}, {4, 200.0}, {5, 0.0}}) {
        claimable->missions[index] = std::make_shared<FakeClaimableMission>(index, coins);
    }
    auto exploration = std::make_shared<FakeExplorationChain>();
    for (auto [position, xp] : {std::pair{1, 10}, {2, 40}, {3, 0}}) {
        exploration->missions.TryAdd(position, std::make_shared<FakeExplorationMission>(position, xp));
    }
    const ResourceExchangeOfferAmount::Sources sources{.claimableMissions = claimable,
                                                       .explorationMissions = exploration};
    ResourceExchangeOfferAmount coins(Exchange("soft-currency", 50, 1e6, 1.5), sources);
    ResourceExchangeOfferAmount xp(Exchange("hero-xp", 1, 1000, 2.5), sources);
    // The chain still stands at index 0, so no paying mission is found and the minimum applies;
    // counting index 0 would give 999 * 1.5 = 1498.5.
    EXPECT_EQ(coins.BigAmount().Value(), BigDouble(50)) << "index 0 is never looked at";

    claimable->MoveTo(5);
    // Mission 5 pays nothing, so the search steps back to mission 4: 200 * 1.5 = 300. The amount
    // was built before the move, so it has to follow the chain by itself.
    EXPECT_EQ(coins.BigAmount().Value(), BigDouble(300));
    exploration->active.Set(*exploration->missions.Find(3));
    // Position 3 gives no XP, so position 2 counts: 40 * 2.5 = 100. Position 1 would give 25.
    EXPECT_EQ(xp.IntAmount().Value(), 100);

    // Both chains ended: the look-back starts from the last configured mission.
    claimable->MoveTo(9);
    EXPECT_EQ(coins.BigAmount().Value(), BigDouble(300));
    exploration->active.Set(nullptr);
    EXPECT_EQ(xp.IntAmount().Value(), 100);

    EXPECT_THROW(ResourceExchangeOfferAmount(Exchange("singularity", 1, 2, 1), sources), std::logic_error);
}

class FakeHighlight final : public IHighlightableOffer {
public:
    explicit FakeHighlight(int32_t priority, bool bubble = true) : priority_(priority), bubble(bubble) {}
    int32_t HighlightPriority() const override { return priority_; }
    const rx::ReadOnlyProperty<bool>& IsOfferBubbleHighlightAvailable() const override { return bubble; }
    rx::Observable<rx::Unit> OnOfferPopUpTriggerRequested() const override { return requests.AsObservable(); }
    // The returned task stays pending until Close, which is how a test holds a pop-up open. The
    // shown pointer has to be set beforehand, which Make does.
    tasks::Task<> ShowPopUp() override {
        shown->push_back(priority_);
        closing.emplace();
        return closing->GetTask();
    }
    // Valid only while a pop-up is open, since it dereferences the completion source. The source
    // is moved out and cleared before being completed, because completing it can run the waiting
    // code at once; if that code showed this offer again, a reset afterwards would throw away the
    // new source.
    void Close() {
        auto done = std::move(*closing);
        closing.reset();
        done.TrySetResult();
    }

    int32_t priority_;
    rx::Property<bool> bubble;
    rx::Subject<> requests;
    std::vector<int32_t>* shown = nullptr;
    std::optional<tasks::CompletionSource<>> closing;
};

struct OfferHighlightTest : px::testing::EngineFixture, ::testing::Test {
    // Keeps the fakes in the order passed, so tests can address them by index, and returns a
    // controller that has already been through EarlyInitialize. The lambda captures its own copy
    // of the list, as it may be called after this function has returned.
    std::shared_ptr<OfferHighlightController> Make(std::vector<std::shared_ptr<FakeHighlight>> list) {
        offers = list;
        for (auto& offer : offers) offer->shown = &shown;
        std::vector<HighlightableOfferPtr> all(offers.begin(), offers.end());
        auto controller = std::make_shared<OfferHighlightController>(
            dependency_injection::LiveSequence<HighlightableOfferPtr>([all] { return all; }));
        controller->EarlyInitialize();
        return controller;
    }
    // Offers of equal priority look the same in this result, so a test about their order has to
    // compare pointers.
    std::vector<int32_t> Bubbles(const OfferHighlightController& controller) {
        std::vector<int32_t> priorities;
        for (const auto& offer : controller.HighlightedOfferBubbles()) priorities.push_back(offer->HighlightPriority());
        return priorities;
    }
    std::vector<std::shared_ptr<FakeHighlight>> offers;
    std::vector<int32_t> shown;
};

TEST_F(OfferHighlightTest, BubblesByPriorityAndBurstsOfPopUpsOneAfterAnother) {
    const auto first = std::make_shared<FakeHighlight>(10);
    const auto third = std::make_shared<FakeHighlight>(30);
    auto controller = Make({first, third, std::make_shared<FakeHighlight>(20), std::make_shared<FakeHighlight>(30)});
    // Three bubbles show at most: of 10, 30, 20 and 30 the 10 is left out, and it moves up once
    // one of the 30s withdraws.
    EXPECT_EQ(Bubbles(*controller), (std::vector<int32_t>{30, 30, 20}));
    EXPECT_EQ(controller->HighlightedOfferBubbles()[0], third) << "equal priorities keep their order";
    offers[1]->bubble.Set(false);
    EXPECT_EQ(Bubbles(*controller), (std::vector<int32_t>{30, 20, 10}));

    // The requests carry priorities 10, 20, 30 and 30, the last two from the same offer. The
    // repeat counts once and only the two highest are shown, so 10 is dropped.
    offers[0]->requests.OnNext();
    offers[2]->requests.OnNext();
    offers[3]->requests.OnNext();
    offers[3]->requests.OnNext();
    EXPECT_TRUE(shown.empty()) << "a burst is collected for a frame";
    Step();
    Step();
    EXPECT_EQ(shown, (std::vector<int32_t>{30}));
    offers[0]->requests.OnNext();
    // No Step comes before the check: closing one pop-up opens the next within the same call.
    offers[3]->Close();
    EXPECT_EQ(shown, (std::vector<int32_t>{30, 20})) << "two of a burst, one after another";
    offers[2]->Close();
    Step();
    Step();
    EXPECT_EQ(shown.size(), 2u) << "a request while pop-ups show is not heard";
    controller->Dispose();
}

class RecordingLoader final : public scene_management::ISceneLoader {
public:
    void Load(std::optional<std::string>) override { ++loads; }
    void Unload() override { ++unloads; }
    const std::shared_ptr<scene_management::IScene>& Scene() const override { return scene_; }
    int loads = 0;
    int unloads = 0;

private:
    std::shared_ptr<scene_management::IScene> scene_;
};

TEST(PurchaseConfirmationPopUp, ConfirmPaysCancelKeepsAndOneAtATime) {
    using purchase_confirmation::PurchaseConfirmationPopUpController;
    auto inventory = std::make_shared<inventory::InventoryItemCollection>();
    inventory->Add<int32_t>("hard-currency", 50);
    auto loader = std::make_shared<RecordingLoader>();
    PurchaseConfirmationPopUpController popUp(inventory, loader);
    const inventory::InventoryItem cost = inventory::StackableInventoryItem<int32_t>("hard-currency", 30);
    const inventory::InventoryItem shards = inventory::StackableInventoryItem<BigDouble>("shards", BigDouble(100));
    std::vector<std::string> sinks;
    // Records the tag of each removal, to show that the payment carries the sink name given with
    // the request.
    auto removals = inventory->ObserveRemove().Subscribe(
        [&](const inventory::InventoryChange& change) { sinks.push_back(change.tag); });

    auto answer = popUp.AwaitPurchaseConfirmation(cost, shards, "Buy Item", "confirm_sink");
    EXPECT_EQ(loader->loads, 1);
    EXPECT_EQ(popUp.Rewards().Value()->size(), 1u);
    // A second request while one is open fails without disturbing the first, which the confirm
    // below still completes.
    EXPECT_THROW((void)popUp.AwaitPurchaseConfirmation(cost, "more", "Again", "sink").Result(), std::logic_error);
    popUp.ConfirmPurchase();
    EXPECT_TRUE(answer.Result());
    EXPECT_EQ(sinks, std::vector<std::string>{"confirm_sink"});
    EXPECT_FALSE(popUp.Cost().Value().has_value());
    EXPECT_EQ(loader->unloads, 1);

    // Only 20 remain against a cost of 30, so confirming answers false and takes nothing. The
    // pop-up still closes, otherwise the next request would fail as a second one.
    auto short_ = popUp.AwaitPurchaseConfirmation(cost, std::vector{shards, shards}, "Buy Items", "sink");
    popUp.ConfirmPurchase();
    EXPECT_FALSE(short_.Result()) << "20 gems left";
    auto text = popUp.AwaitPurchaseConfirmation(cost, std::string("A surprise"), "Buy Item", "sink");
    EXPECT_EQ(popUp.RewardText().Value(), "A surprise");
    EXPECT_FALSE(popUp.Rewards().Value().has_value());
    popUp.CancelPurchase();
    EXPECT_FALSE(text.Result());
    EXPECT_EQ(inventory->GetStackableItemAmount<int32_t>("hard-currency").Value(), 20);
    // Cancelling with nothing open is an error, not a no-op.
    EXPECT_THROW(popUp.CancelPurchase(), std::logic_error);
}

}  // namespace
}  // namespace px::shop
