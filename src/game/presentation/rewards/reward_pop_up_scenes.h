#pragma once

#include <memory>
#include <string_view>

#include "common/inventory/inventory_item_presentation_provider.h"
#include "common/inventory/rewards_pop_up_controller.h"
#include "common/inventory/sequential_rewards_pop_up_controller.h"
#include "common/probabilities/probability_pop_up_controller.h"
#include "engine/scene/node.h"

namespace px::presentation::rewards {

// What the reward pop-ups show and close. The scenes are built when they load, after the controller has taken
// the request they show.
struct RewardPopUpServices {
    std::shared_ptr<inventory::IRewardsPopUpController> rewards;
    std::shared_ptr<inventory::ISequentialRewardsPopUpController> sequential;
    std::shared_ptr<inventory::InventoryItemPresentationProviderReactiveAsset> presentationProvider;
};

// The titled list of rewards: a card per item with its art and amount, filled each time the pop-up opens (up to
// eight in place, more in a list that scrolls, none for no reward), and "Claim", which closes it ("RewardsClaim";
// the close button, "Close", does the same). Clicks count only while it is open and its scene is interactable; an
// empty title keeps the one shown.
void BuildRewardsPopUp(scene::Node& canvas, const RewardPopUpServices& services);
// The queued rewards one at a time: the entry's title, the item large with its amount, the entry's description
// when it has one (otherwise the description shown stays), and "Continue" ("RewardContinue"), which steps to the
// next entry or closes after the last; it ignores taps in the first quarter second after the pop-up opens.
void BuildSequentialRewardsPopUp(scene::Node& canvas, const RewardPopUpServices& services);
// Outcomes with their shares in percent, each in its colour (a share of no number as "-"); the close
// button, "Close", unloads it and so recycles the entries.
void BuildProbabilityPopUp(scene::Node& canvas,
                           const std::shared_ptr<probabilities::IProbabilityPopUpController>& odds);

}  // namespace px::presentation::rewards
