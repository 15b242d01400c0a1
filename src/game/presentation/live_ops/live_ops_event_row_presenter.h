#pragma once

#include <memory>
#include <string>

#include "common/scene_management/scene_loader.h"
#include "common/ui/time_spans/time_span_view.h"
#include "common/views/reactive_asset_reference_component.h"
#include "engine/scene/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/domain/live_ops_events/live_ops_event_collection_controller.h"
#include "game/presentation/live_ops/lucky_draw_page_presenter.h"

namespace px::presentation::live_ops {

// One event of the events pop-up: its title, the time left in its window ("Closed" between windows), the dot
// while the feature has something waiting, and the button that closes the pop-up and opens the event's screen,
// which works only while the window is open.
class LiveOpsEventRowPresenter final : public views::ReactiveAssetReferenceComponent<
                                           std::shared_ptr<live_ops_events::ILiveOpsEventCollectionController>> {
public:
    struct Settings {
        ModelSettings model;
        std::string eventId;
        // The pop-up the row sits in, closed before the event opens.
        std::shared_ptr<SceneLoaderAsset> popUpLoader;
        scene::Ref<ui::Label> title;
        scene::Ref<ui_kit::TimeSpanView> timeLeft;
        scene::Ref<ui::Label> closed;
        scene::Ref<scene::Node> notification;
        scene::Ref<ui::Button> open;
    };
    explicit LiveOpsEventRowPresenter(Settings settings);

protected:
    void OnModelChanged(const std::shared_ptr<live_ops_events::ILiveOpsEventCollectionController>& events) override;

private:
    void Show(const live_ops_events::ILiveOpsEventActiveController& schedule);

    Settings settings_;
};

}  // namespace px::presentation::live_ops
