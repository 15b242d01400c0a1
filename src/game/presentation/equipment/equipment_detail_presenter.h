#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/big_numbers/big_double.h"
#include "common/inventory/reward_presentation_data.h"
#include "common/processing_pipelines/stat_value.h"
#include "common/ui/colors/button_color_palette.h"
#include "common/ui/text/text_view.h"
#include "core/rx/observable.h"
#include "core/rx/subscription.h"
#include "engine/scene/node.h"
#include "engine/scene/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/presentation/equipment/craft_burst.h"
#include "game/presentation/equipment/equipment_assets.h"
#include "game/presentation/equipment/equipment_button_presenter.h"
#include "game/presentation/ship_detail/ship_detail_views.h"

namespace px::presentation::equipment {

// One cost slot of the detail panel: the cost item's sprite and its "owned/required" text.
class CraftingResourcePresenter {
public:
    struct Settings {
        scene::Ref<scene::Node> container;
        scene::Ref<ui::Image> icon;
        // Argument 0: the slot's text.
        scene::Ref<ui_kit::TextView> text;
    };

    explicit CraftingResourcePresenter(Settings settings) : settings_(std::move(settings)) {}

    // Shows the slot with the sprite and every text of the stream.
    void Set(std::string sprite, const rx::Observable<std::string>& text);
    // Hides the slot.
    void Clear();
    void Dispose() { disposables_.Clear(); }

private:
    Settings settings_;
    rx::SubscriptionBag disposables_;
};

// A stat value as the item's stat line writes it: "{percent}%" for AddToMultiplier (value × 100) and Multiply
// ((value − 1) × 100), the value itself for the additive modes. Level 0 has no stat: "0%" or "0".
std::string StatValueText(const BigDouble& value, processing_pipelines::Mode mode, bool none);

// The sliding panel of the set pop-up: the selected item's icon, name and stat, what its next level costs
// against what is held, and the craft button, which pays the next level, bursts over the icon and announces
// the stat before and after in the sequential rewards pop-up.
class EquipmentDetailPresenter final : public EquipmentViewBase {
public:
    static constexpr std::string_view OwnedRequiredResourceFormat = "{0} {1}/{2}";
    static constexpr std::string_view NotOwnedRequiredResourceFormat = "{0} <color=#ED849E>{1}</color>/{2}";
    static constexpr std::string_view RewardTitleText = "Crafting Success!";
    // {0} the stat's name, {1} and {2} the values before and after (see StatValueText).
    static constexpr std::string_view DescriptionOverrideFormat = "{0} +{1} -> +{2}";

    struct Settings {
        ModelSettings model;
        EquipmentAssets assets;
        scene::Ref<ui::Image> icon;
        scene::Ref<ui_kit::TextView> nameText;
        scene::Ref<ui_kit::TextView> statText;
        scene::Ref<ui::Button> craftButton;
        ui_kit::ButtonColorPaletteSwitcher craftButtonColorPalette;
        std::vector<CraftingResourcePresenter::Settings> craftingResourcePresenters;
        std::vector<scene::Ref<scene::Node>> notMaxLevelObjects;
        // Shown only at the top level.
        std::vector<scene::Ref<scene::Node>> maxLevelObjects;
        scene::Ref<CraftBurst> burst;
    };

    explicit EquipmentDetailPresenter(Settings settings);

protected:
    void OnModelChanged(const px::equipment::EquipmentPtr& item) override;
    void OnModelChangedToNull() override;

private:
    void UpdateView(int32_t level);
    void OnCraftClicked();

    Settings settings_;
    std::vector<CraftingResourcePresenter> slots_;
    px::equipment::EquipmentPtr item_;
};

}  // namespace px::presentation::equipment
