/*
 * Registers a scene in which buttons ask real reward controllers for pop-ups filled with fixed
 * sample rewards. A click goes to a controller's Show, whose task ends when the request is done;
 * the controller asks its pop-up scene to load, and that runs the real builder on a layer above
 * the buttons. The status label compares the requests made with those finished. The services
 * component owns the controllers, these own their pop-up scenes, and the scenes point back to the
 * services only weakly, so no ownership cycle arises.
 */
#include "game/presentation/rewards/reward_pop_ups_test_scene.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "common/inventory/inventory_item_presentation_provider.h"
#include "common/inventory/rewards_pop_up_controller.h"
#include "common/inventory/rewards_pop_up_scene.h"
#include "common/inventory/sequential_rewards_pop_up_controller.h"
#include "common/scene_management/scene_root.h"
#include "core/rx/subscription.h"
#include "engine/scene/component.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "game/domain/ids/scene_ids.h"
#include "game/kit/button.h"
#include "game/kit/text.h"
#include "game/kit/theme.h"
#include "game/presentation/rewards/reward_pop_up_scenes.h"
#include "sdk/crash_reports/crash_reporter.h"

namespace px::presentation::rewards {

namespace {

using inventory::InventoryItem;
using inventory::RewardPresentationData;
using inventory::SimpleInventoryItem;
using inventory::StackableInventoryItem;
using ui::RectTransform;

using PopUpBuilder = void (*)(scene::Node&, const RewardPopUpServices&);

// Stands in for a scene loader: builds the real pop-up into the test scene when asked to load and destroys it when
// asked to unload. Loading while it is built does nothing, as a scene that is already wanted stays as it is.
class BuiltRewardsPopUpScene final : public inventory::IRewardsPopUpScene {
public:
    struct Settings {
        std::string sceneName;
        scene::Ref<scene::Node> layer;
        // Must be set, since Load calls it without a check.
        PopUpBuilder build = nullptr;
        // Owned by the scene's services, which own the controllers that own this.
        std::weak_ptr<const RewardPopUpServices> services;
    };
    explicit BuiltRewardsPopUpScene(Settings settings) : settings_(std::move(settings)) {}

    const std::string& SceneName() const override { return settings_.sceneName; }
    void Load() override {
        // Locking keeps the services alive while the builder reads them. Once their owner is gone,
        // or the layer is, Load does nothing.
        const std::shared_ptr<const RewardPopUpServices> services = settings_.services.lock();
        if (popUp_ || !settings_.layer || !services) return;
        scene::Node& popUp = ui::AddChild(*settings_.layer, settings_.sceneName, RectTransform::Stretch());
        settings_.build(popUp, *services);
        // This reference is what makes a repeated Load do nothing and tells Unload what to
        // destroy.
        popUp_ = popUp;
    }
    // Does nothing when no pop-up is built. The reference is reset at once, so a Load that follows
    // directly builds a new pop-up, whenever the old node really goes.
    void Unload() override {
        if (popUp_) popUp_->Destroy();
        popUp_.Reset();
    }

private:
    Settings settings_;
    scene::Ref<scene::Node> popUp_;
};

// Builds the table that the pop-ups take names, descriptions and art from. Its ids must match the
// type ids in the sample rewards below, since an item is looked up by its type id; a new sample
// item needs a row here.
std::shared_ptr<inventory::InventoryItemPresentationProviderReactiveAsset> Presentation() {
    struct Row {
        const char* id;
        const char* singular;
        const char* plural;
        const char* description;
        const char* sprite;
    };
    const std::vector<Row> rows{
        {"shards", "Shard", "Shards", "Crystal shards: the currency of ships and upgrades", "currency-shards"},
        {"hard-currency", "Gem", "Gems", "Rare gems for special purchases", "currency-hard"},
        {"soft-currency", "Coin", "Coins", "Coins earned across runs", "currency-soft"},
        {"singularity", "Singularity", "Singularity", "Condensed crystal essence that unlocks talents",
         "currency-singularity"},
        {"hero-xp", "Hero XP", "Hero XP", "Experience that levels up your heroes", "currency-hero-xp"},
        {"equipment-plasma-gauntlet", "Plasma Gauntlet", "Plasma Gauntlet", "", "equipment-plasma-gauntlet"},
        {"hero-shard-vesna", "Vesna", "Vesna", "", "hero-vesna"},
    };
    inventory::InventoryItemPresentationConfig::Builder builder;
    std::vector<inventory::InventoryItemPresentationConfig> configs;
    configs.reserve(rows.size());
    for (const Row& row : rows) {
        // One builder serves all rows. Each row sets all five fields, so none depends on what the
        // builder may keep from the row before.
        configs.push_back(builder.SetTypeId(row.id)
                              .SetSingular(row.singular)
                              .SetPlural(row.plural)
                              .SetDescription(row.description)
                              .SetSprite(row.sprite)
                              .Build());
    }
    auto asset = std::make_shared<inventory::InventoryItemPresentationProviderReactiveAsset>();
    asset->SetValue(std::make_shared<inventory::InventoryItemPresentationProvider>(configs));
    return asset;
}

// Three items, few enough for the plain list. Shards carry a BigDouble and the other two an
// int32_t, so both kinds of amount are shown.
std::vector<InventoryItem> LevelRewards() {
    return {StackableInventoryItem<BigDouble>("shards", BigDouble(12500.0)),
            StackableInventoryItem<int32_t>("hard-currency", 40), StackableInventoryItem<int32_t>("soft-currency", 3)};
}

// More than the plain list holds, so that they scroll.
std::vector<InventoryItem> ChestRewards() {
    std::vector<InventoryItem> rewards;
    // Six items a round make 12 cards, above the plain list's limit of 8. Amounts grow with the
    // round: shards go from 1000 to 2000 and hero XP from 250 to 500. Each id comes up twice and
    // gets a card each time.
    for (int round = 1; round <= 2; ++round) {
        rewards.emplace_back(StackableInventoryItem<BigDouble>("shards", BigDouble(1000.0 * round)));
        rewards.emplace_back(StackableInventoryItem<int32_t>("hard-currency", 10 * round));
        rewards.emplace_back(StackableInventoryItem<int32_t>("soft-currency", 5 * round));
        rewards.emplace_back(StackableInventoryItem<int32_t>("singularity", round));
        rewards.emplace_back(StackableInventoryItem<int32_t>("hero-xp", 250 * round));
        rewards.emplace_back(StackableInventoryItem<int32_t>("hero-shard-vesna", round));
    }
    return rewards;
}

// Covers both sources of a description: the first entry brings its own, "Damage +12%", and the
// others fall back to the table, so the gems show "Rare gems for special purchases".
std::vector<RewardPresentationData> Sequence() {
    return {
        RewardPresentationData(SimpleInventoryItem("equipment-plasma-gauntlet"), "Crafting Success!", "Damage +12%"),
        RewardPresentationData(StackableInventoryItem<int32_t>("hero-shard-vesna", 3), "New Hero Shards"),
        RewardPresentationData(StackableInventoryItem<int32_t>("hard-currency", 25), "Gems Found")};
}

// Asks the controllers for pop-ups from the scene's buttons and counts the requests whose pop-up has closed.
class RewardPopUpsTestServices final : public scene::Component {
public:
    struct Settings {
        std::shared_ptr<const RewardPopUpServices> services;
        scene::Ref<ui::Button> showRewards;
        scene::Ref<ui::Button> queueRewards;
        scene::Ref<ui::Button> showSequence;
        scene::Ref<ui::Label> status;
    };
    explicit RewardPopUpsTestServices(Settings settings) : settings_(std::move(settings)) {}

protected:
    void OnEnabled() override {
        // The inner lambda copies the member pointer, because it stays subscribed after OnEnabled
        // and this helper's arguments are gone. Empty button references are skipped.
        const auto onClick = [this](const scene::Ref<ui::Button>& button, void (RewardPopUpsTestServices::*ask)()) {
            if (button) clicks_ += button->OnClick().Subscribe([this, ask](rx::Unit) { (this->*ask)(); });
        };
        onClick(settings_.showRewards, &RewardPopUpsTestServices::ShowRewards);
        onClick(settings_.queueRewards, &RewardPopUpsTestServices::QueueRewards);
        onClick(settings_.showSequence, &RewardPopUpsTestServices::ShowSequence);
        WriteStatus();
    }
    void OnDisabled() override { clicks_.Clear(); }

private:
    void ShowRewards() { Count(settings_.services->rewards->Show(LevelRewards(), "Level Complete!")); }
    // Makes the second request without waiting for the first pop-up to close, which leaves it to
    // the controller to show them in turn. From a fresh start the label goes from "Closed 0 of 2"
    // to "Closed 2 of 2" as the two are closed.
    void QueueRewards() {
        Count(settings_.services->rewards->Show({StackableInventoryItem<int32_t>("hard-currency", 1)}, "Daily Reward"));
        Count(settings_.services->rewards->Show(ChestRewards(), "Chest Opened"));
    }
    // Three rewards but a single request, so the count of closed pop-ups goes up by one, after the
    // whole sequence.
    void ShowSequence() { Count(settings_.services->sequential->Show(Sequence())); }

    // Raises the asked count before the routine starts, so that even a task that is already
    // finished cannot make the closed count run ahead of it.
    void Count(tasks::Task<> shown) {
        ++asked_;
        WriteStatus();
        StartRoutine(&RewardPopUpsTestServices::CountWhenClosed, this, std::move(shown)).Forget();
    }
    // Takes the task by value: the coroutine goes on after Count has returned, and a reference
    // would then point to a dead parameter.
    tasks::Task<> CountWhenClosed(tasks::Task<> shown) {
        co_await std::move(shown);
        ++closed_;
        WriteStatus();
    }
    void WriteStatus() {
        if (settings_.status) settings_.status->SetText(fmt::format("Closed {} of {}", closed_, asked_));
    }

    Settings settings_;
    rx::SubscriptionBag clicks_;
    // Both counts outlast a disabling, so the label carries on from the same numbers when the
    // component is enabled again.
    int asked_ = 0;
    int closed_ = 0;
};

}  // namespace

void RegisterRewardPopUpsTestScene(const TestSceneContext& context) {
    context.scenes.Register(std::string(RewardPopUpsTestSceneName), [&ui = context.ui](scene::Scene& scene) {
        scene::Node& root = scene.CreateRoot("RewardPopUpsTest");
        root.Add<scene_management::SceneRoot>();
        root.Add<ui::Canvas>({.system = ui});
        ui::AddChild(root, "Space", RectTransform::Stretch()).Add<ui::Image>({.sprite = "bg-space"});

        ui::Label& status = kit::Text(root, {.name = "Status",
                                             .type = kit::theme::Heading,
                                             .rect = RectTransform::At({0.5f, 1}, {0, -200}, {900, 90})});
        // Positions are measured from the bottom centre. The callers step down by 190 (620, 430,
        // 240), which leaves 40 between buttons that are 150 high.
        const auto button = [&root](std::string name, std::string label, float y) {
            return scene::Ref(kit::Button(root, {.name = std::move(name),
                                                 .label = std::move(label),
                                                 .rect = RectTransform::At({0.5f, 0}, {0, y}, {640, 150})})
                                  .button);
        };
        const scene::Ref<ui::Button> showRewards = button("ShowRewards", "Level rewards", 620);
        const scene::Ref<ui::Button> queueRewards = button("QueueRewards", "Two pop-ups in a row", 430);
        const scene::Ref<ui::Button> showSequence = button("ShowSequence", "Three in sequence", 240);
        // Last, so that the pop-ups cover the buttons.
        scene::Node& layer = ui::AddChild(root, "PopUpLayer", RectTransform::Stretch());

        // Made before the controllers, because each pop-up scene takes a weak pointer to it. The
        // fields can be filled in afterwards, as they are read only when a pop-up loads or a
        // button is clicked.
        auto services = std::make_shared<RewardPopUpServices>();
        // Captures the local pointer by reference, so it must not be called after the pointer is
        // moved away below.
        const auto popUpScene = [&layer, &services](std::string_view name, PopUpBuilder build) {
            return std::make_shared<BuiltRewardsPopUpScene>(BuiltRewardsPopUpScene::Settings{
                .sceneName = std::string(name), .layer = scene::Ref(layer), .build = build, .services = services});
        };
        services->rewards = std::make_shared<inventory::RewardsPopUpController>(
            popUpScene(ids::SceneIds::PopUps::RewardsPopUp, &BuildRewardsPopUp),
            std::make_shared<crash_reports::LocalCrashReporter>());
        services->sequential = std::make_shared<inventory::SequentialRewardsPopUpController>(
            popUpScene(ids::SceneIds::PopUps::SequentialRewardsPopUp, &BuildSequentialRewardsPopUp));
        services->presentationProvider = Presentation();
        // The component becomes the only lasting owner of the services. When it goes, the weak
        // pointers in the pop-up scenes expire and a later Load builds nothing.
        root.Add<RewardPopUpsTestServices>({.services = std::move(services),
                                            .showRewards = showRewards,
                                            .queueRewards = queueRewards,
                                            .showSequence = showSequence,
                                            .status = scene::Ref(status)});
    });
}

}  // namespace px::presentation::rewards
