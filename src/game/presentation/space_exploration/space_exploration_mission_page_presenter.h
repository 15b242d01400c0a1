#pragma once

#include <string>
#include <vector>

#include "common/views/reactive_asset_reference_component.h"
#include "core/rx/property.h"
#include "core/rx/subscription.h"
#include "engine/scene/node.h"
#include "engine/scene/ref.h"
#include "engine/ui/button.h"
#include "game/kit/tabs.h"
#include "game/presentation/space_exploration/space_exploration_assets.h"

namespace px::presentation::explore {

// The exploration page's frame: its tabs. Every time the page is shown it opens on its first tab, whichever was
// chosen when it was left.
class SpaceExplorationMissionPagePresenter final : public views::ReactiveAssetReferenceComponent<ChainPtr> {
public:
    struct TabButton {
        std::string id;
        scene::Ref<ui::Button> button;
        // Shown while the tab is chosen; the inactive ones while it is not.
        std::vector<scene::Ref<scene::Node>> activeObjects;
        std::vector<scene::Ref<scene::Node>> inactiveObjects;
    };
    struct Settings {
        ModelSettings model;
        // At least one; the first is the tab the page opens on.
        std::vector<TabButton> tabButtons;
        // The strip whose chosen face follows the chosen tab; may be empty.
        scene::Ref<kit::TabStrip> strip;
    };

    // Throws std::invalid_argument without tabs.
    explicit SpaceExplorationMissionPagePresenter(Settings settings);

    const rx::ReadOnlyProperty<std::string>& ActiveTabId() const { return activeTabId_; }

protected:
    void OnModelChanged(const ChainPtr& chain) override;
    void OnModelChangedToNull() override { tabSubscriptions_.Clear(); }

private:
    Settings settings_;
    rx::Property<std::string> activeTabId_;
    rx::SubscriptionBag tabSubscriptions_;
};

}  // namespace px::presentation::explore
