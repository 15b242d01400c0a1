#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/rect.h"
#include "engine/scene/node.h"
#include "engine/ui/rect_transform.h"
#include "game/domain/timed_ad_boosts/timed_ad_boost_collection_controller.h"
#include "game/presentation/top_bar/top_bar_assets.h"

namespace px::presentation::top_bar {

// A currency on the bar: its item id, the sprite of its counter and, for a currency that a timed ad boost
// multiplies, that boost's position index (-1 for none).
struct TopBarCurrency {
    std::string itemId;
    std::string icon;
    int32_t adBoostPositionIndex = -1;
};

// The game's currencies, in the bar's order.
std::vector<TopBarCurrency> DefaultTopBarCurrencies();

struct TopBarSettings {
    std::vector<TopBarCurrency> currencies = DefaultTopBarCurrencies();
    // The timed ad boosts; without them no counter shows a boost marker.
    reactive_assets::AssetOf<std::shared_ptr<timed_ad_boosts::ITimedAdBoostCollectionController>> adBoosts;
    // Takes a reward's source (window pixels) into the canvas's units, where its icons fly; none when the
    // sources are canvas points already.
    std::function<Vec2(Vec2 source)> projectSource;
    // Laid out under the bar's first row: each is moved down by the height of the rows the bar adds on a narrow
    // canvas or for wide amounts, so that no counter covers them. Their vertical position is the bar's to set.
    std::vector<scene::Ref<ui::RectTransform>> below;
    // A strip along the top of the canvas, inside its margin; its height is one row of counters, and it grows
    // downwards when a narrow canvas needs two.
    ui::RectTransform::Settings rect = {
        .anchorMin = {0, 1}, .anchorMax = {1, 1}, .pivot = {0.5f, 1}, .position = {0, -32}, .size = {-64, 88}};
};

// The top bar on a screen canvas: a counter per currency ("<item id>Counter") sharing the width, each the owned
// amount less what is still flying to it, shown from the first time the player holds any. Counters too narrow
// for the widest amount shown go on two rows. Reward icons of the
// flying-icons controller (keyed by item id) fly over the bar to their counter, which bumps and chimes as they
// arrive. A currency with a boost wears the boost's mark ("BoostMarker") at its counter's corner while that boost
// runs. The canvas's root must sit at the origin.
scene::Node& BuildTopBar(scene::Node& canvas, const TopBarAssets& assets, const TopBarSettings& settings = {});

}  // namespace px::presentation::top_bar
