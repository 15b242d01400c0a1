#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/views/reactive_asset_reference_component.h"
#include "core/rx/property.h"
#include "core/rx/subscription.h"
#include "engine/scene/node.h"
#include "engine/scene/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/domain/ships/building_detail_pop_up_presentation_controller.h"
#include "game/kit/tabs.h"

namespace px::presentation::ship_detail {

using DetailControllerPtr = std::shared_ptr<px::ships::IBuildingDetailPopUpPresentationController>;

// The frame of the ship detail pop-up: the selected ship's art, the buttons that step to the next and previous
// ship of its row, and the tab bar, which returns to the first tab at every ship change and is hidden for the
// research ship and the sanctuary (they show their upgrades only) and while fewer than two tabs are available.
class BuildingDetailPopUpPresenter final : public views::ReactiveAssetReferenceComponent<DetailControllerPtr> {
public:
    // A tab: its objects shown while it is the active tab and those shown while it is not (either list may be
    // empty).
    struct TabButton {
        std::string id;
        scene::Ref<ui::Button> button;
        std::vector<scene::Ref<scene::Node>> activeObjects;
        std::vector<scene::Ref<scene::Node>> inactiveObjects;
        // A tab whose feature the game does not have yet keeps its place but is not shown.
        bool available = true;
    };
    struct Settings {
        ModelSettings model;
        // Kept as tall as the frame's own rectangle.
        scene::Ref<ui::RectTransform> slideContainer;
        scene::Ref<ui::Button> nextShipButton;
        scene::Ref<ui::Button> previousShipButton;
        scene::Ref<scene::Node> tabContainer;
        // The first is the default tab; at least one.
        std::vector<TabButton> tabButtons;
        // Shows the active tab's face; optional.
        scene::Ref<kit::TabStrip> strip;
    };

    explicit BuildingDetailPopUpPresenter(Settings settings);

    const rx::ReadOnlyProperty<std::string>& ActiveTabId() const { return activeTabId_; }

protected:
    void OnModelChanged(const DetailControllerPtr& controller) override;
    void OnComponentCreated() override { activeTabId_.Set(std::string()); }
    void LateUpdate() override;

private:
    void OnSelectedBuildingChanged(const std::shared_ptr<px::ships::IBuilding>& ship);
    void FitSlideContainer();

    Settings settings_;
    rx::Property<std::string> activeTabId_;
    rx::SubscriptionBag tabSubscriptions_;
    bool fitNextFrame_ = false;
};

}  // namespace px::presentation::ship_detail
