#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "common/dependency_injection/disposable.h"
#include "common/initializables/initializable.h"
#include "core/rx/subscription.h"
#include "engine/app/engine.h"
#include "sdk/analytics/analytics_service.h"

namespace px::analytics {

// Samples every frame's unscaled time and the used memory, and every interval reports them as
// "performance_analytics_data": the mean and longest frame, the share of frames over the target (a frame over
// 1 / (rate x 0.85) seconds), the mean and peak memory in MiB, and the scenes loaded during slow frames. The game
// does not install it.
class PerformanceAnalyticsController final : public initializables::IInitializable,
                                             public dependency_injection::IDisposable {
public:
    static constexpr float TargetFrameTimeGracePercentage = 0.85f;
    static constexpr std::string_view EventName = "performance_analytics_data";

    struct Settings {
        std::shared_ptr<IAnalyticsService> analyticsService;
        int targetFrameRate = 60;
        int performanceAnalyticsSendIntervalSeconds = 60;
        // Must outlive the controller.
        app::Engine* engine = nullptr;
        // The process's used memory in bytes.
        std::function<double()> usedMemoryBytes;
    };

    explicit PerformanceAnalyticsController(Settings settings);

    void Initialize() override;
    void Dispose() override { frames_.Dispose(); }

    // One frame's sample; the engine's frames call it from Initialize on.
    void OnFrame(float unscaledDelta);
    float TargetFrameTimeSeconds() const { return targetFrameTimeSeconds_; }

private:
    void RecordCriticalScenes();
    void Send();

    Settings settings_;
    float targetFrameTimeSeconds_;
    std::set<std::string, std::less<>> performanceCriticalSceneNamesLoadedDuringInterval_;
    std::vector<float> frameTimes_;
    std::vector<float> usedMemoryBytes_;
    int frameIndex_ = 0;
    int framesOverTargetFrameTimeCount_ = 0;
    float maxFrameTime_ = 0;
    float maxUsedMemoryBytes_ = 0;
    float performanceAnalyticsSendTimer_ = 0;
    rx::Subscription frames_;
};

}  // namespace px::analytics
