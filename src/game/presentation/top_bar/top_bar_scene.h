#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/math/rect.h"
#include "engine/scene/node.h"
#include "engine/ui/rect_transform.h"
#include "game/presentation/top_bar/top_bar_assets.h"

namespace px::presentation::top_bar {

// A currency on the bar: its item id and the sprite of its counter.
struct TopBarCurrency {
    std::string itemId;
    std::string icon;
};

// The game's currencies, in the bar's order.
std::vector<TopBarCurrency> DefaultTopBarCurrencies();

struct TopBarSettings {
    std::vector<TopBarCurrency> currencies = DefaultTopBarCurrencies();
    // Takes a reward's source (window pixels) into the canvas's units, where its icons fly; none when the
    // sources are canvas points already.
    std::function<Vec2(Vec2 source)> projectSource;
    // A strip along the top of the canvas, inside its margin; its height is one row of counters, and it grows
    // downwards when a narrow canvas needs two.
    ui::RectTransform::Settings rect = {
        .anchorMin = {0, 1}, .anchorMax = {1, 1}, .pivot = {0.5f, 1}, .position = {0, -32}, .size = {-64, 88}};
};

// The top bar on a screen canvas: a counter per currency ("<item id>Counter") sharing the width, each the owned
// amount less what is still flying to it, shown from the first time the player holds any. Reward icons of the
// flying-icons controller (keyed by item id) fly over the bar to their counter, which bumps and chimes as they
// arrive. The canvas's root must sit at the origin.
scene::Node& BuildTopBar(scene::Node& canvas, const TopBarAssets& assets, TopBarSettings settings = {});

}  // namespace px::presentation::top_bar
