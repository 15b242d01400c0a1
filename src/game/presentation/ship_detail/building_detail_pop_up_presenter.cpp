/*
 * Runs the frame of the detail pop-up from two inputs, the controller's selected ship and the
 * active tab id. A new controller brings subscriptions to the selection and to the step buttons;
 * each selection change then resets the tab id and rebuilds the tab subscriptions. Tab clicks
 * merely set the id, and the subscribers to it switch the objects and the strip, so code that
 * changes tabs should go through activeTabId_.
 */
#include "game/presentation/ship_detail/building_detail_pop_up_presenter.h"

#include <algorithm>
#include <stdexcept>

#include "common/scene_management/scene_management_extensions.h"
#include "game/domain/ships/passive_buildings.h"
#include "game/domain/ships/sanctuary_building.h"
#include "game/presentation/ship_detail/ship_detail_views.h"

namespace px::presentation::ship_detail {

// The model is moved to the base first and the rest to settings_ after it, so the check has to
// read settings_, not the parameter. OnSelectedBuildingChanged calls front() on the tabs and
// relies on this check.
BuildingDetailPopUpPresenter::BuildingDetailPopUpPresenter(Settings settings)
    : ReactiveAssetReferenceComponent(std::move(settings.model)), settings_(std::move(settings)) {
    if (settings_.tabButtons.empty()) throw std::invalid_argument("The ship detail pop-up needs at least one tab");
}

void BuildingDetailPopUpPresenter::OnModelChanged(const DetailControllerPtr& controller) {
    FitSlideContainer();
    // Once more when the pop-up's layout has settled.
    fitNextFrame_ = true;
    ModelSubscriptions() += controller->SelectedBuilding().Subscribe(
        [this](const std::shared_ptr<px::ships::IBuilding>& ship) { OnSelectedBuildingChanged(ship); });
    // The handler shares ownership of the controller, so the controller stays alive as long as the
    // subscription. A missing button is skipped.
    if (auto* next = settings_.nextShipButton.Get()) {
        ModelSubscriptions() += scene_management::SubscribeWhereSceneIsInteractable(
            next->OnClick(), *this, [controller] { controller->SelectNextBuilding(); });
    }
    if (auto* previous = settings_.previousShipButton.Get()) {
        ModelSubscriptions() += scene_management::SubscribeWhereSceneIsInteractable(
            previous->OnClick(), *this, [controller] { controller->SelectPreviousBuilding(); });
    }
    // The tab subscriptions live in their own bag because they are renewed at each ship change;
    // this ties their end to that of the model's subscriptions.
    ModelSubscriptions() += rx::Subscription([this] { tabSubscriptions_.Clear(); });
}

// The flag makes this a single extra fit per controller change, not a fit in each frame.
void BuildingDetailPopUpPresenter::LateUpdate() {
    if (!fitNextFrame_) return;
    fitNextFrame_ = false;
    FitSlideContainer();
}

void BuildingDetailPopUpPresenter::FitSlideContainer() {
    ui::RectTransform* container = settings_.slideContainer.Get();
    ui::RectTransform* own = ui::RectOf(GetNode());
    if (container && own) container->SetHeight(own->Size().y);
}

void BuildingDetailPopUpPresenter::OnSelectedBuildingChanged(const std::shared_ptr<px::ships::IBuilding>& ship) {
    // A null ship fails both casts and so counts as an ordinary one, with tabs.
    const bool upgradesOnly = dynamic_cast<const px::ships::ResearchBuilding*>(ship.get()) != nullptr ||
                              dynamic_cast<const px::ships::ISanctuaryBuilding*>(ship.get()) != nullptr;
    // With three tabs of which one is available the count is 1 and the bar stays hidden, as there
    // is nothing to switch to.
    const auto available =
        std::ranges::count_if(settings_.tabButtons, [](const TabButton& tab) { return tab.available; });
    if (auto* container = settings_.tabContainer.Get()) container->SetActive(!upgradesOnly && available > 1);

    activeTabId_.Set(settings_.tabButtons.front().id);
    tabSubscriptions_.Clear();
    for (size_t index = 0; index < settings_.tabButtons.size(); ++index) {
        const TabButton& tab = settings_.tabButtons[index];
        if (auto* button = tab.button.Get()) {
            button->GetNode().SetActive(tab.available);
            tabSubscriptions_ += scene_management::SubscribeWhereSceneIsInteractable(
                button->OnClick(), *this, [this, id = tab.id] { activeTabId_.Set(id); });
        }
        // Made for unavailable tabs and tabs without a button too, so their objects also follow
        // the active id. The index is captured because the strip selects by position in the full
        // list, unavailable tabs included; the list must keep its order while these subscriptions
        // live.
        tabSubscriptions_ += activeTabId_.Subscribe([this, index](const std::string& active) {
            const TabButton& shown = settings_.tabButtons[index];
            const bool isActive = active == shown.id;
            SetActive(shown.activeObjects, isActive);
            SetActive(shown.inactiveObjects, !isActive);
            if (isActive) {
                if (auto* strip = settings_.strip.Get()) strip->Select(static_cast<int>(index));
            }
        });
    }
}

}  // namespace px::presentation::ship_detail
