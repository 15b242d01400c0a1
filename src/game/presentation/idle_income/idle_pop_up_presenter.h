#pragma once

#include <memory>
#include <vector>

#include "common/flying_icons/flying_icons_controller.h"
#include "common/inventory/inventory_item_presentation_provider.h"
#include "common/ui/text/text_view.h"
#include "common/views/reactive_asset_reference_component.h"
#include "engine/scene/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "game/domain/idle_income/idle_income_controller.h"
#include "game/kit/progress_bar.h"

namespace px::presentation::idle_income {

// The offline reward: a line per reward (argument 0 the item's inline sprite, argument 1 its amount), the time away
// against the most that pays (arguments 0 and 1 of the timer, and the bar's fill), and buttons that claim it, each
// sending the reward's icons flying from the source first. It never offers the doubling ad. The scene must have a
// SceneRoot: clicks count only while it is interactable and an offer is open.
class IdlePopUpPresenter final
    : public views::ReactiveAssetReferenceComponent<std::shared_ptr<px::idle_income::IIdleIncomeController>> {
public:
    struct Settings {
        ModelSettings model;
        // Either may be empty: then nothing flies, or the lines show no sprite.
        std::shared_ptr<const flying_icons::FlyingIconsControllerReactiveAsset> flyingIconsController;
        std::shared_ptr<const inventory::InventoryItemPresentationProviderReactiveAsset> itemPresentationProvider;
        // Rewards beyond the last line are not shown (and still paid).
        std::vector<scene::Ref<ui_kit::TextView>> rewardPresenters;
        scene::Ref<ui_kit::TextView> timerText;
        scene::Ref<kit::ProgressBarView> idleTimeSlider;
        std::vector<scene::Ref<ui::Button>> closeButtons;
        scene::Ref<ui::RectTransform> flyingIconsSource;
    };

    explicit IdlePopUpPresenter(Settings settings);

protected:
    // Throws std::out_of_range "Id: Unknown item type ..." for a reward that is neither an int nor a big-number
    // stack.
    void OnModelChanged(const std::shared_ptr<px::idle_income::IIdleIncomeController>& controller) override;

private:
    void ShowRewards(const px::idle_income::IIdleIncomeController& controller);
    void ShowIdleTime(const px::idle_income::IIdleIncomeController& controller);
    void Claim(px::idle_income::IIdleIncomeController& controller);

    Settings settings_;
};

}  // namespace px::presentation::idle_income
