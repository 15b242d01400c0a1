#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/scene_manager.h"

namespace px::presentation::consent {

// Shows the consent stand-in's form as a scene of the game and hands the player's answer back. One form at a time:
// a second request while one is open answers the first as refused.
class ConsentFormHost {
public:
    static constexpr std::string_view SceneName = "s_ConsentForm";

    explicit ConsentFormHost(scene::SceneManager& scenes) : scenes_(scenes) {}

    void Show(std::function<void(bool consented)> done);
    // The form's buttons.
    void Answer(bool consented);

private:
    scene::SceneManager& scenes_;
    std::function<void(bool)> pending_;
};

}  // namespace px::presentation::consent
