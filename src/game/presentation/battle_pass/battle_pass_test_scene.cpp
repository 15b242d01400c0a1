/*
 * Puts the battle pass page on sample data, with no game start-up behind it. The scene builder
 * lays out the page and two buttons around one set of asset slots, then adds a component that
 * works on the same slots. Once enabled, that component creates the quests, the pass, its schedule
 * and the reset handler, fills the slots the page was given and wires the buttons. From then on a
 * click feeds progress to the pass or to the quest conditions. Disabling it drops the button
 * subscriptions, empties the pass slot and disposes the schedule, handler, events and quests, so a
 * later enable starts from fresh ones.
 */
#include "game/presentation/battle_pass/battle_pass_test_scene.h"

#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "common/flying_icons/flying_icons_controller.h"
#include "common/inventory/inventory_item_collection.h"
#include "common/inventory/inventory_item_presentation_config.h"
#include "common/inventory/inventory_item_presentation_provider.h"
#include "common/scene_management/scene_root.h"
#include "common/time_provider/time_provider.h"
#include "common/utilities/feature_unlock_condition.h"
#include "common/views/pooled_reactive_asset_reference_components_manager.h"
#include "engine/scene/component.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "game/domain/battle_pass/battle_pass_controller.h"
#include "game/domain/battle_pass/battle_pass_quest.h"
#include "game/domain/battle_pass/battle_pass_quest_reset_handler.h"
#include "game/domain/live_ops_events/live_ops_event_collection_controller.h"
#include "game/domain/live_ops_events/live_ops_event_local_active_controller.h"
#include "game/kit/button.h"
#include "game/presentation/battle_pass/battle_pass_scenes.h"

namespace px::presentation::battle_pass {

namespace {

using namespace px::battle_pass;
using inventory::SerializableInventoryItemCollection;
using ui::RectTransform;

// Counts only what the scene's button feeds it.
class SampleCondition final : public quests::FulfillableCondition {
public:
    using FulfillableCondition::FulfillableCondition;
    // Jumps straight to the required amount instead of adding to it, so a second call sets the
    // same value again.
    void Meet() { SetProgress(RequiredProgress().Value()); }

protected:
    // Subscribes to nothing: after construction, progress moves only through Meet.
    void Initialize(rx::SubscriptionBag&) override {}
};

// Fills only the int and BigDouble lists of the collection; the first and third lists stay empty.
// An int-only reward can leave out the second argument.
SerializableInventoryItemCollection Items(std::vector<inventory::StackableInventoryItem<int32_t>> ints,
                                          std::vector<inventory::StackableInventoryItem<BigDouble>> big = {}) {
    return SerializableInventoryItemCollection({}, std::move(ints), {}, std::move(big));
}

// Two tracks of ten levels. The progress table has eleven entries, 0 to 10, and both reward lists
// must keep the same length so that one index means the same level in all three.
BattlePassConfig SamplePass() {
    BattlePassConfig config{.id = "battle_pass", .title = "Battle Pass", .icon = "icon-star"};
    config.requiredProgressPerLevel = {0, 100, 250, 450, 700, 1000, 1350, 1750, 2200, 2700, 3250};
    BattlePassTrackConfig standard;
    BattlePassTrackConfig bonus;
    // An empty reward at index 0 makes the index equal the level; without it, level 1's reward
    // would sit at index 0.
    standard.rewardsPerLevel.emplace_back();
    bonus.rewardsPerLevel.emplace_back();
    for (int32_t level = 1; level <= 10; ++level) {
        // Odd levels pay currencies, even ones shards and hero XP. Level 3 gives 6000
        // soft-currency and 15 hard-currency; level 4 gives 60 shards on the standard track, and
        // 160 hero-xp plus 10 hard-currency on the bonus track.
        if (level % 2 == 1) {
            standard.rewardsPerLevel.push_back(Items({}, {{"soft-currency", BigDouble(2000.0 * level)}}));
            bonus.rewardsPerLevel.push_back(Items({{"hard-currency", 5 * level}}));
        } else {
            standard.rewardsPerLevel.push_back(Items({}, {{"shards", BigDouble(15.0 * level)}}));
            // Two rewards at every fourth level, so that rows of one and of two items meet in the pool.
            bonus.rewardsPerLevel.push_back(level % 4 == 0 ? Items({{"hero-xp", 40 * level}, {"hard-currency", 10}})
                                                           : Items({{"hero-xp", 40 * level}}));
        }
    }
    // The order fixes the track indices: 0 is standard, 1 is bonus. The claimed entries passed to
    // the controller in OnEnabled rely on it.
    config.tracks = {std::move(standard), std::move(bonus)};
    config.repeatableRewards = Items({{"hard-currency", 10}});
    config.repeatableRewardsRequiredProgress = 300;
    return config;
}

BattlePassQuestConfig SampleQuest(std::string id, ResetMode reset, std::string description, double required,
                                  int32_t points, int32_t order, std::string group = {}) {
    BattlePassQuestConfig quest{.id = std::move(id),
                                .groupId = std::move(group),
                                .rewardedBattlePassProgress = points,
                                .reset = reset,
                                .showOrder = order};
    quest.condition.description = std::move(description);
    quest.condition.kind = "sample";
    quest.condition.requiredAmount = BigDouble(required);
    return quest;
}

// One builder serves all rows. Each pass sets all five fields again, so nothing from the previous
// row carries over. The ids must match the ones SamplePass pays out, since a reward is looked up
// by its type id.
std::shared_ptr<inventory::InventoryItemPresentationProvider> Looks() {
    inventory::InventoryItemPresentationConfig::Builder builder;
    std::vector<inventory::InventoryItemPresentationConfig> looks;
    for (const auto& [id, singular, plural, sprite] :
         std::vector<std::tuple<std::string, std::string, std::string, std::string>>{
             {"soft-currency", "Coin", "Coins", "currency-soft"},
             {"hard-currency", "Gem", "Gems", "currency-hard"},
             {"shards", "Shard", "Shards", "currency-shards"},
             {"hero-xp", "Hero XP", "Hero XP", "currency-hero-xp"}}) {
        looks.push_back(builder.SetTypeId(id)
                            .SetSingular(singular)
                            .SetPlural(plural)
                            .SetSprite(sprite)
                            .SetTextSpriteTag("<sprite name=" + sprite + ">")
                            .Build());
    }
    return std::make_shared<inventory::InventoryItemPresentationProvider>(looks);
}

// The pass, its quests, schedule and reset handler that start-up would bind, made by the scene for itself.
class BattlePassTestServices final : public scene::Component {
public:
    struct Settings {
        BattlePassAssets assets;
        scene::Ref<ui::Button> addPoints;
        scene::Ref<ui::Button> meetQuests;
    };
    explicit BattlePassTestServices(Settings settings) : settings_(std::move(settings)) {}

protected:
    // The order matters: conditions and quests come first, then the pass that takes them, then the
    // schedule and handler that take the pass. The slots are filled before the schedule opens the
    // window.
    void OnEnabled() override {
        const auto time = std::make_shared<time_provider::TimeProvider>(GetEngine().GetClock());
        // Quests need the pass and the pass needs the quests, so the quests get this holder while
        // it is still empty, and it is set once the pass exists. The weak pointer keeps the quests
        // from owning the pass in a cycle.
        const auto late = std::make_shared<rx::Property<std::weak_ptr<IBattlePassController>, NeverSame>>();
        std::vector<std::shared_ptr<IBattlePassQuestController>> quests;
        // Position in this list is also the index into conditions_, which the Meet call further
        // down depends on. The two weekly tap quests share the group "taps" and the show order 5,
        // with goals of 3000 and 8000.
        for (const auto& config :
             {SampleQuest("daily_taps", ResetMode::Daily, "Tap the crystal {0} times", 300, 40, 3),
              SampleQuest("daily_upgrades", ResetMode::Daily, "Upgrade ships {0} times", 10, 50, 2),
              SampleQuest("daily_missions", ResetMode::Daily, "Claim {0} missions", 2, 60, 1),
              SampleQuest("weekly_taps_1", ResetMode::Weekly, "Tap the crystal {0} times", 3000, 100, 5, "taps"),
              SampleQuest("weekly_taps_2", ResetMode::Weekly, "Tap the crystal {0} times", 8000, 150, 5, "taps"),
              SampleQuest("weekly_upgrades", ResetMode::Weekly, "Upgrade ships {0} times", 80, 150, 4)}) {
            // Starts each quest at 40% of its goal, rounded down: 120 of 300, 4 of 10, and 0 of 2,
            // since 0.8 floors to 0. No quest starts out met.
            auto condition = std::make_shared<SampleCondition>(
                std::make_shared<BattlePassQuestConditionConfig>(config.condition), config.condition.requiredAmount,
                BigDouble(std::floor(config.condition.requiredAmount.ToDouble() * 0.4)));
            conditions_.push_back(condition);
            auto quest =
                std::make_shared<BattlePassQuestController>(config, late, quests::QuestState::Fulfillable, condition);
            // The same quest goes into two lists: quests_ keeps the concrete type for Initialize
            // and Dispose, while quests holds the interface pointers that the pass and the reset
            // handler take.
            quests_.push_back(quest);
            quests.push_back(quest);
        }
        // The pairs {0, 1} and {1, 1} mark level 1 as claimed on both tracks. The 1100 starting
        // points lie between the table's entries 1000 and 1350.
        pass_ = std::make_shared<BattlePassController>(SamplePass(), inventory_,
                                                       std::vector<ClaimedItem>{{0, 1}, {1, 1}}, std::vector<int32_t>(),
                                                       1100, 0, settings_.assets.battlePass, quests);
        // Must come before the quests are initialized, so that they find the pass in the holder.
        late->Set(pass_);
        for (const auto& quest : quests_) quest->Initialize();
        const auto now = time->GetNowUtc().UtcDateTime();
        // Milliseconds are cut to whole seconds, then two days (172,800 s) are taken off. With an
        // end 28 days after the start, the window is already open and has about 26 days left,
        // whenever the scene is run.
        const int64_t start = now.ToUnixMilliseconds() / 1000 - 2 * 24 * 3600;
        schedule_ = std::make_shared<live_ops_events::LiveOpsEventLocalActiveController>(
            live_ops_events::LiveOpsEventLocalConfig{.id = "battle_pass",
                                                     .startTimeTimestampUTCSeconds = start,
                                                     .endTimeTimestampUTCSeconds = start + 28 * 24 * 3600,
                                                     .restartWhenOver = true},
            pass_, time, std::make_shared<utilities::UnlockedByDefaultFeatureUnlockCondition>(), 0);
        events_ = std::make_shared<live_ops_events::LiveOpsEventCollectionController>(
            std::vector{schedule_}, nullptr, std::make_shared<live_ops_events::LiveOpsEventControllerFactory>());
        handler_ = std::make_shared<BattlePassQuestResetHandler>(time->GetNow(), time->GetNow(), quests, pass_, time,
                                                                 settings_.assets.battlePass,
                                                                 settings_.assets.questResetHandler);
        handler_->Initialize();
        events_->Initialize();
        settings_.assets.presentationProvider->SetValue(Looks());
        settings_.assets.pooledViews->SetValue(pooled_);
        settings_.assets.flyingIcons->SetValue(flying_);
        settings_.assets.events->SetValue(events_);
        // Opens the window, which puts the pass into its slot and enables its quests.
        schedule_->EarlyInitialize();
        // Index 1 is "daily_upgrades", which goes from 4 to 10 of 10. It is met only after the
        // window has opened and the quests are enabled.
        conditions_[1]->Meet();
        // Either button may be absent from the settings, in which case its wiring is skipped. The
        // handlers capture this, so their subscriptions must not outlive the component; OnDisabled
        // clears them.
        if (settings_.addPoints) {
            subscriptions_ += settings_.addPoints->OnClick().Subscribe([this](rx::Unit) { pass_->AddProgress(150); });
        }
        if (settings_.meetQuests) {
            subscriptions_ += settings_.meetQuests->OnClick().Subscribe([this](rx::Unit) {
                // Runs over all six conditions, both members of the "taps" group included. Those
                // already met are set to the same amount again.
                for (const auto& condition : conditions_) condition->Meet();
            });
        }
    }
    // Undoes OnEnabled. Clicks are cut off first, so that none reaches a disposed object, and the
    // pass and handler slots are emptied before their controllers go. Both lists must end up
    // empty: the next enable appends to them, and leftovers would shift the index used for the
    // quest met at start.
    void OnDisabled() override {
        subscriptions_.Clear();
        settings_.assets.battlePass->SetValue(nullptr);
        settings_.assets.questResetHandler->SetValue(nullptr);
        if (schedule_) schedule_->Dispose();
        if (handler_) handler_->Dispose();
        if (events_) events_->Dispose();
        for (const auto& quest : quests_) quest->Dispose();
        quests_.clear();
        conditions_.clear();
    }

private:
    // Weak pointers do not compare: every value counts as new.
    struct NeverSame {
        template <typename T>
        bool operator()(const T&, const T&) const {
            return false;
        }
    };

    Settings settings_;
    // Made with the component rather than in OnEnabled, so its contents carry over when the
    // component is disabled and enabled again, unlike the pass and its quests.
    std::shared_ptr<inventory::InventoryItemCollection> inventory_ =
        std::make_shared<inventory::InventoryItemCollection>();
    std::shared_ptr<views::PooledReactiveAssetReferenceComponentsManager> pooled_ =
        std::make_shared<views::PooledReactiveAssetReferenceComponentsManager>();
    std::shared_ptr<flying_icons::FlyingIconsController> flying_ =
        std::make_shared<flying_icons::FlyingIconsController>(flying_icons::ItemIconLookup());
    // In the order of the quest list in OnEnabled, one for each entry of quests_.
    std::vector<std::shared_ptr<SampleCondition>> conditions_;
    std::vector<std::shared_ptr<BattlePassQuestController>> quests_;
    std::shared_ptr<BattlePassController> pass_;
    std::shared_ptr<live_ops_events::LiveOpsEventLocalActiveController> schedule_;
    std::shared_ptr<live_ops_events::LiveOpsEventCollectionController> events_;
    std::shared_ptr<BattlePassQuestResetHandler> handler_;
    rx::SubscriptionBag subscriptions_;
};

}  // namespace

// Only registers a builder, which runs later. The lambda holds a reference to the UI system
// itself, not to the context, so the context may go away but the UI system must outlive the
// registration.
void RegisterBattlePassTestScene(const TestSceneContext& context) {
    ui::UiSystem& ui = context.ui;
    context.scenes.Register("t_BattlePass", [&ui](scene::Scene& scene) {
        scene::Node& root = scene.CreateRoot("BattlePassTest");
        root.Add<scene_management::SceneRoot>();
        root.Add<ui::Canvas>({.system = ui});
        ui::AddChild(root, "Space", RectTransform::Stretch()).Add<ui::Image>({.sprite = "bg-space"});
        BattlePassAssets assets;
        // The page is built before the services component exists, so it is handed slots that the
        // component fills afterwards.
        BuildBattlePassPage(root, assets);
        kit::ButtonParts add = kit::Button(
            root, {.name = "AddPoints", .label = "+150", .rect = RectTransform::At({1, 0}, {-24, 40}, {190, 130})});
        kit::ButtonParts meet = kit::Button(
            root, {.name = "MeetQuests", .label = "Meet", .rect = RectTransform::At({0, 0}, {24, 40}, {190, 130})});
        // Added last because it needs references to both buttons. Its copy of the assets points to
        // the same slots the page holds, which is how the sample pass reaches the page.
        root.Add<BattlePassTestServices>(
            {.assets = assets, .addPoints = scene::Ref(add.button), .meetQuests = scene::Ref(meet.button)});
    });
}

}  // namespace px::presentation::battle_pass
