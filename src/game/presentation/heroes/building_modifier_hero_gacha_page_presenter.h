#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "common/ui/colors/button_color_palette.h"
#include "common/ui/text/text_view.h"
#include "common/views/reactive_asset_reference_component.h"
#include "engine/math/rect.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/scene/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/domain/heroes/building_modifier_hero_gacha_controller.h"
#include "game/presentation/heroes/building_modifier_hero_presenter.h"
#include "game/presentation/heroes/hero_assets.h"
#include "game/presentation/heroes/hero_views.h"

namespace px::presentation::heroes {

// Pops its target in whenever it is enabled: from nothing to the overshoot in the first 40% of the duration, then
// back to its own size, on the engine's frame time. The first step runs in the frame that enables it.
class BuildingModifierHeroGachaRevealAnimation final : public scene::Component {
public:
    struct Settings {
        // The node to scale; the component's own when empty.
        scene::Ref<scene::Node> target;
        float overshootScale = 1.1f;
        float duration = 0.25f;
    };

    explicit BuildingModifierHeroGachaRevealAnimation(Settings settings) : settings_(std::move(settings)) {}

    // 3t² − 2t³: eases in and out between 0 and 1.
    static float Curve(float t);

protected:
    void OnEnabled() override;
    void Update() override;

private:
    void Step(float delta);

    Settings settings_;
    float elapsed_ = 0;
    bool growing_ = false;
    bool running_ = false;
    Vec2 start_{0, 0};
    Vec2 end_{1, 1};
};

// The light behind a revealed hero: rays that turn and a glow that swells, then both fade, over the reveal's
// length.
class HeroRevealBurst final : public scene::Component {
public:
    struct Settings {
        scene::Ref<ui::Image> rays;
        scene::Ref<ui::Image> glow;
        // Sparks flung out from the centre; each flies along its own direction.
        std::vector<scene::Ref<ui::Image>> sparks;
        // Shown until the first reveal.
        scene::Ref<scene::Node> idle;
    };

    explicit HeroRevealBurst(Settings settings) : settings_(std::move(settings)) {}

    void Play(float duration);

protected:
    void OnEnabled() override { Place(); }
    void Update() override;

private:
    void Place();

    Settings settings_;
    float elapsed_ = 0;
    float duration_ = 0;
};

// The hero draw page: reveals the draw the collection page paid for as soon as it opens (the long reveal), and
// draws again at once with its own recruit button (the short reveal). Shows the drawn hero, its shards before and
// after against what its next star level needs, and hides the controls while the reveal plays.
class BuildingModifierHeroGachaPagePresenter final : public views::ReactiveAssetReferenceComponent<GachaControllerPtr> {
public:
    static constexpr std::string_view AnimationTriggerShow = "ShowReward";
    static constexpr std::string_view AnimationTriggerShowFast = "ShowRewardFast";

    struct Settings {
        ModelSettings model;
        HeroAssets assets;
        std::vector<scene::Ref<ui::Button>> closeButtons;
        scene::Ref<HeroPresenterBase> heroDetailPresenter;
        // Arguments: shards before, needed (or "MAX"), shards now, needed again.
        scene::Ref<ui_kit::TextView> heroShardChangeText;
        std::vector<scene::Ref<scene::Node>> objectsDisabledDuringAnimation;
        scene::Ref<HeroRevealBurst> burst;
        float animationDuration = 2;
        float fastAnimationDuration = 0.3f;
        scene::Ref<ui::Button> gachaRecruitButton;
        scene::Ref<ui_kit::TextView> gachaRecruitButtonText;
        ui_kit::ButtonColorPaletteSwitcher gachaButtonPalette;
    };

    explicit BuildingModifierHeroGachaPagePresenter(Settings settings)
        : ReactiveAssetReferenceComponent(std::move(settings.model)), settings_(std::move(settings)) {}

    void OnGachaButtonClicked();
    // The trigger of the latest reveal, empty before the first.
    std::string_view LastTrigger() const { return lastTrigger_; }

protected:
    void OnModelChanged(const GachaControllerPtr& gacha) override;
    void OnModelChangedToNull() override;
    void Update() override;

private:
    void ShowRewards(bool isImmediate);

    Settings settings_;
    GachaControllerPtr gacha_;
    // When each running reveal's wait ends, in engine seconds.
    std::vector<double> waitsEnd_;
    std::string_view lastTrigger_;
};

}  // namespace px::presentation::heroes
