/*
 * Holds the chosen tab's id and lets each tab draw itself from it. A tap only writes the id; one
 * subscription per tab compares it with the tab's own id and switches its objects, and the chosen
 * tab also moves the strip. The subscriptions share one bag, emptied before they are built again
 * and when the model goes away.
 */
#include "game/presentation/space_exploration/space_exploration_mission_page_presenter.h"

#include <stdexcept>

#include "game/presentation/ship_detail/ship_detail_views.h"

namespace px::presentation::explore {

SpaceExplorationMissionPagePresenter::SpaceExplorationMissionPagePresenter(Settings settings)
    : ReactiveAssetReferenceComponent(std::move(settings.model)), settings_(std::move(settings)) {
    // OnModelChanged takes the first tab without a check, so an empty list has to be refused here.
    if (settings_.tabButtons.empty()) throw std::invalid_argument("The exploration page needs at least one tab");
}

void SpaceExplorationMissionPagePresenter::OnModelChanged(const ChainPtr&) {
    // Reset before the new subscriptions are made, so they start out from the first tab.
    activeTabId_.Set(settings_.tabButtons.front().id);
    tabSubscriptions_.Clear();
    for (size_t index = 0; index < settings_.tabButtons.size(); ++index) {
        const TabButton& tab = settings_.tabButtons[index];
        // Plain clicks: the tabs switch even while the page takes no other input.
        if (ui::Button* button = tab.button.Get()) {
            tabSubscriptions_ += button->OnClick().Subscribe([this, id = tab.id] { activeTabId_.Set(id); });
        }
        tabSubscriptions_ += activeTabId_.Subscribe([this, index](const std::string& active) {
            const TabButton& shown = settings_.tabButtons[index];
            const bool isSelected = active == shown.id;
            ship_detail::SetActive(shown.activeObjects, isSelected);
            ship_detail::SetActive(shown.inactiveObjects, !isSelected);
            if (kit::TabStrip* strip = settings_.strip.Get(); strip && isSelected) {
                strip->Select(static_cast<int>(index));
            }
        });
    }
}

}  // namespace px::presentation::explore
