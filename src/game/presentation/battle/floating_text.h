#pragma once

#include <functional>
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
    };

    explicit FloatingTextPresenter(Settings settings) : settings_(std::move(settings)) {}

    // Shows the text and animates it; when the animation has run, or the text is disabled first, it hands itself
    // to returnToPool once.
    void Present(std::string_view text, ReturnToPool returnToPool);
    bool IsFlying() const { return static_cast<bool>(returnToPool_); }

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

// A pool of floating texts over the battle: a fixed set of labels, placed in the collection's own space (canvas
// units about its node's pivot) with a random offset, or over a world point seen through the camera. A text
// added while all are flying is dropped without a word.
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
    };

    explicit FloatingTextCollectionPresenter(Settings settings) : settings_(std::move(settings)) {}

    // False when the text is not shown.
    bool Add(std::string_view text) { return Add(text, Vec2{0, 0}); }
    bool Add(std::string_view text, Vec2 localPosition);
    bool AddAtWorld(std::string_view text, Vec2 worldPosition);
    void ReturnToPool(FloatingTextPresenter& text);

    int FreeCount() const { return static_cast<int>(pool_.size()); }

protected:
    void OnEnabled() override;

private:
    void Park(FloatingTextPresenter& text) const;
    FloatingTextPresenter* PopFree();

    Settings settings_;
    std::vector<scene::Ref<FloatingTextPresenter>> pool_;
};

}  // namespace px::presentation::battle
