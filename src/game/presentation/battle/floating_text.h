#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/cameras/camera_reactive_asset.h"
#include "common/ui/text/text_view.h"
#include "core/tasks/cancellation.h"
#include "core/tasks/task.h"
#include "engine/animation/ease.h"
#include "engine/animation/tween.h"
#include "engine/math/rect.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/ui/canvas_group.h"

namespace px::presentation::battle {

// One rising, fading label of a floating-text pool. Its node carries the RectTransform that the pool places; the
// rise moves that rectangle's pivot, so the label climbs from where it was put.
class FloatingTextPresenter final : public scene::Component {
public:
    using ReturnToPool = std::function<void(FloatingTextPresenter&)>;

    struct RiseSettings {
        // Pivot heights: 0.5 is the label centred on its place; lower values lift it.
        float from = 0.5f;
        float to = -1.3f;
        float duration = 0.8f;
        animation::Ease ease = animation::Ease::OutCubic;
    };
    struct FadeSettings {
        float duration = 0.45f;
        float delay = 0.35f;
        animation::Ease ease = animation::Ease::InQuad;
    };
    struct Settings {
        scene::Ref<ui_kit::TextView> text;
        scene::Ref<ui::CanvasGroup> graphic;
        RiseSettings rise;
        FadeSettings fade;
        // The label pops in from this share of its size.
        float popFrom = 0.6f;
        float popDuration = 0.14f;
    };

    explicit FloatingTextPresenter(Settings settings) : settings_(std::move(settings)) {}

    // Shows the text and animates it; when the animation has run, or the text is disabled first, it hands itself
    // to returnToPool once.
    void Present(std::string_view text, ReturnToPool returnToPool);
    bool IsFlying() const { return static_cast<bool>(returnToPool_); }
    // Ends the flight at once, as if it had run.
    void Stop();
    // How far above its place the label's centre is this many seconds into its flight, in its parent's units.
    float RiseAt(float seconds) const;
    float FlightSeconds() const;

protected:
    void OnDisabled() override;

private:
    tasks::Task<> Animate(tasks::CancellationToken token);
    // The callback is cleared before it runs, so a return that presents the text again keeps the new one.
    void Return();

    Settings settings_;
    ReturnToPool returnToPool_;
    animation::Tween sequence_;
    tasks::CancellationSource running_;
};

// How much a floating text tells the player: a telling one (what a tap earned, the largest hits) makes room for
// itself by ending minor ones in its way.
enum class FloatingTextWeight : uint8_t { Minor, Telling };

// A pool of floating texts over the battle: a fixed set of labels, placed in the collection's own space (canvas
// units about its node's pivot) with a random offset, or over a world point seen through the camera. A text
// added while all are flying is dropped without a word.
//
// With `keepApart` no two texts ever lie on one another: a text takes the first of its places (the two ends of its
// random range across, then its random place, then the same a footprint and a quarter higher) where its footprint
// meets no flying text's during both flights. A minor text with no such place is dropped; a telling one takes the
// first place that only minor texts stand in, and ends them, and when every text flies it ends the oldest minor
// one. A text asked for beside the middle (a word on the crystal's rim) moves only further out: moved toward the
// middle, it would stand over what it tells of.
class FloatingTextCollectionPresenter final : public scene::Component {
public:
    // Where free texts wait, in the collection's space.
    static constexpr Vec2 MoveToPosition{-10000, -10000};

    struct Settings {
        std::shared_ptr<cameras::CameraReactiveAsset> camera;
        std::vector<scene::Ref<FloatingTextPresenter>> floatingNumbers;
        bool useRandomPosition = true;
        float randomPositionRangeX = 0;
        float randomPositionRangeY = 0;
        // Park free texts far away instead of deactivating them.
        bool moveWhenDisabled = true;
        bool keepApart = false;
        // The room one text takes, in the collection's units: the widest number with its icon, and its height.
        Vec2 footprint{320, 84};
    };

    explicit FloatingTextCollectionPresenter(Settings settings) : settings_(std::move(settings)) {}

    // False when the text is not shown.
    bool Add(std::string_view text, FloatingTextWeight weight = FloatingTextWeight::Minor) {
        return Add(text, Vec2{0, 0}, weight);
    }
    bool Add(std::string_view text, Vec2 localPosition, FloatingTextWeight weight = FloatingTextWeight::Minor);
    bool AddAtWorld(std::string_view text, Vec2 worldPosition, FloatingTextWeight weight = FloatingTextWeight::Minor);
    void ReturnToPool(FloatingTextPresenter& text);

    int FreeCount() const { return static_cast<int>(pool_.size()); }

protected:
    void OnEnabled() override;

private:
    struct Flight {
        scene::Ref<FloatingTextPresenter> text;
        Vec2 place;
        double start = 0;
        FloatingTextWeight weight = FloatingTextWeight::Minor;
    };

    void Park(FloatingTextPresenter& text) const;
    FloatingTextPresenter* PopFree();
    // The texts whose flights would meet one starting at `place` now; empty when none would.
    std::vector<const Flight*> InTheWay(Vec2 place, const FloatingTextPresenter& text) const;
    // 1 or -1 for a place right or left of the collection's middle, toward which its offsets then never go; 0 at
    // the middle.
    static float OutwardSide(Vec2 asked);
    // `asked` is the place before its random offset, the middle of the range; `wanted` is the place with it.
    std::optional<Vec2> FindPlace(Vec2 asked, Vec2 wanted, const FloatingTextPresenter& text,
                                  FloatingTextWeight weight);

    Settings settings_;
    std::vector<scene::Ref<FloatingTextPresenter>> pool_;
    std::vector<Flight> flights_;
};

}  // namespace px::presentation::battle
