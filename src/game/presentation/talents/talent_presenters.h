#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "common/inventory/inventory_item_collection.h"
#include "common/reactive_assets/reactive_asset_reference.h"
#include "common/ui/animations/active_handler.h"
#include "common/ui/colors/button_color_palette.h"
#include "common/ui/colors/shaded_color.h"
#include "common/ui/text/text_view.h"
#include "common/views/reactive_asset_reference_component.h"
#include "core/rx/property.h"
#include "core/tasks/scope.h"
#include "core/tasks/task.h"
#include "engine/render/color.h"
#include "engine/scene/node.h"
#include "engine/scene/ref.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "game/domain/talents/talent_collection_controller.h"
#include "game/kit/progress_bar.h"
#include "game/presentation/inventory/inventory_item_amount_presenter.h"
#include "game/presentation/ship_detail/ship_detail_views.h"

namespace px::presentation::talents {

using px::talents::TalentPtr;
using TalentView = views::ReactiveAssetReferenceComponent<TalentPtr>;
using TalentCollectionSlot = reactive_assets::AssetOf<std::shared_ptr<px::talents::ITalentCollectionController>>;
using InventorySlot = reactive_assets::AssetOf<std::shared_ptr<inventory::IInventoryItemCollection>>;

// Hands a cluster's talents, in order, to its tile slots and hides the slots left over. The view needs a slot
// for every talent of its largest cluster.
class TalentClusterPresenter final : public views::ReactiveAssetReferenceComponent<px::talents::TalentClusterPtr> {
public:
    struct Settings {
        ModelSettings model;
        std::vector<scene::Ref<TalentView>> talentPresenters;
    };
    explicit TalentClusterPresenter(Settings settings)
        : ReactiveAssetReferenceComponent(std::move(settings.model)), settings_(std::move(settings)) {}

protected:
    void OnModelChanged(const px::talents::TalentClusterPtr& cluster) override;

private:
    Settings settings_;
};

// A tile's button: selects its talent, marks the tile while it is the selected one, and fills its slider when
// the talent unlocks while shown (0.3 s, easing out). A tile shown for an unlocked talent starts full.
class TalentSelectButtonPresenter final : public TalentView {
public:
    static constexpr float AnimateDuration = 0.3f;

    struct Settings {
        ModelSettings model;
        std::shared_ptr<px::talents::TalentControllerReactiveAsset> selectedTalent;
        scene::Ref<ui::Button> unlockButton;
        scene::Ref<kit::ProgressBarView> progressSlider;
        std::vector<scene::Ref<scene::Node>> selectedObjects;
    };
    explicit TalentSelectButtonPresenter(Settings settings)
        : TalentView(std::move(settings.model)), settings_(std::move(settings)) {}

protected:
    void OnModelChanged(const TalentPtr& talent) override;
    void OnModelChangedToNull() override { sliderAnimation_.Cancel(); }

private:
    void OnSelectedTalentChanged(const TalentPtr& selected);
    tasks::Task<> AnimateSlider(float targetValue);

    Settings settings_;
    TalentPtr talent_;
    tasks::Scope sliderAnimation_;
};

// A talent's icon, name and description, whether it can be unlocked now, and its cost as point icons: locked
// ones while it can be unlocked, unlocked ones once it is. A talent that cannot be unlocked yet shows none.
class TalentInfoPresenter final : public TalentView {
public:
    struct Settings {
        ModelSettings model;
        TalentCollectionSlot talentCollectionController;
        std::vector<scene::Ref<ui::Image>> icons;
        std::vector<scene::Ref<ui_kit::TextView>> names;
        std::vector<scene::Ref<ui_kit::TextView>> descriptions;
        std::vector<scene::Ref<ui::Image>> backgroundColorImages;
        std::vector<scene::Ref<ui::Image>> unlockedTalentPointIcons;
        std::vector<scene::Ref<ui::Image>> lockedTalentPointIcons;
        std::vector<scene::Ref<ui::Image>> notAvailableTalentPointIcons;
        std::vector<scene::Ref<scene::Node>> unlockedViewObjects;
        std::vector<scene::Ref<scene::Node>> lockedViewObjects;
        std::vector<scene::Ref<scene::Node>> notAvailableViewObjects;
        Color defaultBackgroundColor = Color::White();
    };
    explicit TalentInfoPresenter(Settings settings)
        : TalentView(std::move(settings.model)), settings_(std::move(settings)) {}

protected:
    void OnModelChanged(const TalentPtr& talent) override;

private:
    void UpdateView();
    static void SetTalentPointIcons(const std::vector<scene::Ref<ui::Image>>& icons, int amount);

    Settings settings_;
    TalentPtr talent_;
    int talentPointUnlockCost_ = 0;
    const rx::ReadOnlyProperty<bool>* canUnlock_ = nullptr;
};

// The selected talent's panel: its views, its price and the button that buys it, in the spend colours while it
// can be bought. A tap on the button of a locked talent always asks the tree, which refuses what it cannot do
// (the inventory tells the player when the singularity is short).
class TalentPageBottomDetailPresenter final : public TalentView {
public:
    struct Settings {
        ModelSettings model;
        TalentCollectionSlot talentCollectionController;
        std::vector<scene::Ref<TalentView>> subPresenters;
        scene::Ref<ui::Button> buyButton;
        // Its own style while buyable, the inactive face otherwise.
        ui_kit::ButtonColorPaletteSwitcher buyButtonColorPaletteSwitcher;
        inventory::presentation::InventoryItemAmountPresenter::Settings costPresenter;
        // Shown while the talent is owned, and while it is not: an owned talent names no price.
        std::vector<scene::Ref<scene::Node>> unlockedObjects;
        std::vector<scene::Ref<scene::Node>> lockedObjects;
    };
    explicit TalentPageBottomDetailPresenter(Settings settings);
    ~TalentPageBottomDetailPresenter() override;

protected:
    void OnModelChanged(const TalentPtr& talent) override;
    void OnModelChangedToNull() override;

private:
    void OnBuyClicked();

    Settings settings_;
    TalentPtr talent_;
    std::optional<rx::DerivedProperty<bool>> canAfford_;
    std::unique_ptr<inventory::presentation::InventoryItemAmountPresenter> costPresenter_;
};

// The dot that says some locked talent is affordable now: checked on every change of the singularity held,
// whatever the clusters and requirements say.
class TalentNotificationDotPresenter final
    : public views::ReactiveAssetReferenceComponent<std::shared_ptr<px::talents::ITalentCollectionController>> {
public:
    struct Settings {
        ModelSettings model;
        scene::Ref<ui_kit::ActiveHandler> notificationDot;
        InventorySlot inventory;
    };
    explicit TalentNotificationDotPresenter(Settings settings)
        : ReactiveAssetReferenceComponent(std::move(settings.model)), settings_(std::move(settings)) {}

protected:
    void OnModelChanged(const std::shared_ptr<px::talents::ITalentCollectionController>& talents) override;

private:
    void UpdateView(const px::talents::ITalentCollectionController& talents,
                    const inventory::IInventoryItemCollection& inventory);

    Settings settings_;
};

// The section between a cluster and those before it: its unlocked or its locked views as the cluster is, with the
// highlight colour written into its text, and a highlight that fades out over 1.5 s when its unlock is animated
// after the set-up. The page's queue runs that animation between the junction lines and the vertical line; the page
// gives its clusters no section, so only a layout that places one shows it.
class BetweenTalentSectionPresenter final
    : public views::ReactiveAssetReferenceComponent<px::talents::TalentClusterPtr> {
public:
    static constexpr float HighlightDuration = 1.5f;

    struct Settings {
        ModelSettings model;
        // Argument 0 is the highlight colour as RRGGBBAA.
        scene::Ref<ui_kit::TextView> text;
        std::vector<scene::Ref<scene::Node>> unlockedViews;
        std::vector<scene::Ref<scene::Node>> lockedViews;
        scene::Ref<ui::CanvasGroup> highlightImageCanvasGroup;
        scene::Ref<ui::Image> highlightImage;
        ui_kit::ShadedColor highlightColor;
    };
    explicit BetweenTalentSectionPresenter(Settings settings)
        : ReactiveAssetReferenceComponent(std::move(settings.model)), settings_(std::move(settings)) {}

    // Shows the views of the cluster's state and, once set up, highlights an unlocked section. Done at once, so a
    // queue that runs it goes on at once.
    tasks::Task<> AnimateIsUnlocked();
    // Starts the fade again from full.
    void HighlightSection();

protected:
    void OnModelChanged(const px::talents::TalentClusterPtr& cluster) override;
    void OnModelChangedToNull() override { fade_.Cancel(); }

private:
    tasks::Task<> FadeOutHighlight();

    Settings settings_;
    px::talents::TalentClusterPtr cluster_;
    tasks::Scope fade_;
    bool isInitialized_ = false;
};

}  // namespace px::presentation::talents
