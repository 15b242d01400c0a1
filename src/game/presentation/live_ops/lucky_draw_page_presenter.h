#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "common/flying_icons/flying_icons_controller.h"
#include "common/inventory/inventory_item_presentation_provider.h"
#include "common/reactive_assets/reactive_asset.h"
#include "common/scene_management/scene_loader.h"
#include "common/ui/time_spans/time_span_view.h"
#include "common/views/reactive_asset_reference_component.h"
#include "core/tasks/task.h"
#include "engine/animation/animation_curve.h"
#include "engine/scene/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/domain/live_ops_events/live_ops_event_collection_controller.h"
#include "game/domain/lucky_draw/lucky_draw_controller.h"
#include "game/presentation/live_ops/lucky_draw_entry_presenter.h"

namespace px::presentation::live_ops {

using SceneLoaderAsset = reactive_assets::ReactiveAsset<std::shared_ptr<scene_management::ISceneLoader>>;

// The draw page: the board's slots, the next price on the spin button, the time left in the event, the main
// prize, the probabilities and, once every slot is claimed, the completed board. A spin hops a highlight over the
// unclaimed slots along the selection curve, settles on the chosen one, blinks and enlarges it, marks it claimed
// and punches the other entries away from it; the page takes no input meanwhile. It closes by its close buttons
// and when the event's window closes, each only while no spin runs.
class LuckyDrawPagePresenter final
    : public views::ReactiveAssetReferenceComponent<std::shared_ptr<lucky_draw::ILuckyDrawController>> {
public:
    struct Settings {
        ModelSettings model;
        std::shared_ptr<SceneLoaderAsset> sceneLoader;
        std::shared_ptr<live_ops_events::LiveOpsEventCollectionControllerReactiveAsset> events;
        std::shared_ptr<inventory::InventoryItemPresentationProviderReactiveAsset> presentationProvider;
        std::shared_ptr<flying_icons::FlyingIconsControllerReactiveAsset> flyingIcons;
        std::vector<scene::Ref<ui::Button>> closeButtons;
        scene::Ref<ui::Button> spinButton;
        scene::Ref<ui::Label> spinCost;
        scene::Ref<ui::Button> probabilityButton;
        // Shown by the probability button.
        scene::Ref<scene::Node> probabilities;
        scene::Ref<ui_kit::TimeSpanView> timeRemaining;
        scene::Ref<scene::Node> claimedAllRewardsView;
        scene::Ref<ui::Image> mainRewardIcon;
        // Entry i shows slot i.
        std::vector<scene::Ref<LuckyDrawEntryPresenter>> itemEntries;
        // Time in seconds to hop number; the last key gives the hopping time and the step that lands on the result.
        animation::AnimationCurve selectionAnimationCurve = animation::AnimationCurve::EaseInOut(0, 0, 2.4f, 16);
        // How far the other entries are punched, canvas units, and for how long.
        float punchStrength = 36;
        float punchDuration = 0.4f;
        float highlightScale = 1.4f;
        float waitBeforeHighlight = 0.8f;
        float highlightHoldDuration = 0.75f;
        float highlightScaleTime = 0.5f;
        float highlightDescaleTime = 0.3f;
        float blinkFrequency = 0.3f;
    };
    explicit LuckyDrawPagePresenter(Settings settings);

    bool IsSpinning() const { return isSpinning_; }
    // The selection animation ending on the entry of `resultIndex`; what the page hands the board as its spin.
    tasks::Task<> AnimateSelection(int32_t resultIndex);

protected:
    void OnModelChanged(const std::shared_ptr<lucky_draw::ILuckyDrawController>& board) override;

private:
    void Close();
    void UpdateClaimedAll(const lucky_draw::ILuckyDrawController& board);
    void ShowCost(const inventory::SerializableInventoryItemCollection& cost);
    LuckyDrawEntryPresenter* EntryOf(int32_t slot) const;
    // An unclaimed entry other than `previous`, evenly at random.
    LuckyDrawEntryPresenter* RandomHighlightEntry(const LuckyDrawEntryPresenter* previous) const;
    size_t UnclaimedEntries() const;
    tasks::Task<> Spin(std::shared_ptr<lucky_draw::ILuckyDrawController> board);
    tasks::Task<> RunSelection(int32_t resultIndex);
    tasks::Task<> CloseWhenIdle();
    tasks::Task<> Blink(scene::Ref<LuckyDrawEntryPresenter> entry);
    tasks::Task<> ScaleOver(scene::Ref<scene::Node> node, float from, float to, float seconds);
    tasks::Task<> Punch(scene::Ref<scene::Node> node, Vec2 offset, float seconds);
    void PunchOthers(const LuckyDrawEntryPresenter& result);

    Settings settings_;
    // Weak: the page does not keep a board of an ended start-up.
    std::weak_ptr<lucky_draw::ILuckyDrawController> board_;
    bool isSpinning_ = false;
    bool closing_ = false;
};

}  // namespace px::presentation::live_ops
