#pragma once

#include <memory>

#include "common/time_provider/time_provider.h"
#include "common/ui/time_spans/time_span_view.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace px::ui_kit {

// Shows the time until the next local midnight once, when it starts; a countdown that reaches zero stays there.
class TimeSpanUntilNextDayView final : public scene::Component {
public:
    struct Settings {
        std::shared_ptr<const time_provider::ITimeProvider> timeProvider;
        scene::Ref<TimeSpanView> timeSpanView;
    };
    explicit TimeSpanUntilNextDayView(Settings settings) : settings_(std::move(settings)) {}

protected:
    void Start() override {
        TimeSpanView& view = *settings_.timeSpanView;
        view.SetTimespan(settings_.timeProvider->GetTimeUntilMidnight(), view.Format(), view.AutoTickDown(), {});
    }

private:
    Settings settings_;
};

}  // namespace px::ui_kit
