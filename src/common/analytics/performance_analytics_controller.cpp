/*
 * Collects one sample per engine update in OnFrame and turns the samples into a single analytics
 * event in Send. OnFrame gathers frame times, memory readings and, for slow frames, scene names,
 * until the summed unscaled time reaches the interval. Send then reports and empties these
 * collections, so each event covers its own interval. Samples of an interval still open at Dispose
 * are not sent.
 */
#include "common/analytics/performance_analytics_controller.h"

#include <numeric>

#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"

namespace px::analytics {

namespace {

constexpr float BytesPerMegabyte = 1048576.0f;
constexpr size_t MaxScenesTextLength = 99;

// An empty list gives 0 instead of a division by zero.
float Mean(const std::vector<float>& values) {
    if (values.empty()) return 0;
    return std::accumulate(values.begin(), values.end(), 0.0f) / static_cast<float>(values.size());
}

}  // namespace

// At a rate of 60 the limit is 1 / (60 x 0.85), about 19.6 ms: a 17 ms frame passes, a 20 ms one
// counts as slow. settings_ is declared before the limit, so it is already filled when read here.
PerformanceAnalyticsController::PerformanceAnalyticsController(Settings settings)
    : settings_(std::move(settings)),
      targetFrameTimeSeconds_(1.0f / (static_cast<float>(settings_.targetFrameRate) * TargetFrameTimeGracePercentage)) {
}

void PerformanceAnalyticsController::Initialize() {
    if (!settings_.engine) return;
    frames_ =
        settings_.engine->OnStage(app::Stage::Update, [this] { OnFrame(settings_.engine->Time().unscaledDelta); });
}

void PerformanceAnalyticsController::OnFrame(float unscaledDelta) {
    if (unscaledDelta > targetFrameTimeSeconds_) {
        ++framesOverTargetFrameTimeCount_;
        RecordCriticalScenes();
    }
    if (unscaledDelta > maxFrameTime_) maxFrameTime_ = unscaledDelta;
    frameTimes_.push_back(unscaledDelta);
    // Without a memory source each sample is 0, and so are the reported mean and peak.
    const float used = settings_.usedMemoryBytes ? static_cast<float>(settings_.usedMemoryBytes()) : 0.0f;
    usedMemoryBytes_.push_back(used);
    if (used > maxUsedMemoryBytes_) maxUsedMemoryBytes_ = used;
    performanceAnalyticsSendTimer_ += unscaledDelta;
    if (performanceAnalyticsSendTimer_ >= static_cast<float>(settings_.performanceAnalyticsSendIntervalSeconds)) {
        Send();
        // Restarts from zero, so time beyond the interval is not carried into the next one.
        performanceAnalyticsSendTimer_ = 0;
    }
    ++frameIndex_;
}

void PerformanceAnalyticsController::RecordCriticalScenes() {
    if (!settings_.engine) return;
    for (const scene::Scene* loaded : settings_.engine->Scenes().LoadedScenes()) {
        // The set keeps a scene once however many slow frames it was loaded in, and in sorted
        // order, which is the order Send joins them.
        performanceCriticalSceneNamesLoadedDuringInterval_.emplace(loaded->Name());
    }
}

void PerformanceAnalyticsController::Send() {
    std::string scenes;
    for (const std::string& name : performanceCriticalSceneNamesLoadedDuringInterval_) {
        if (!scenes.empty()) scenes += ',';
        scenes += name;
    }
    // Text of up to 99 characters stays whole; longer text is cut to 99, possibly in the middle of
    // a name.
    if (scenes.size() >= MaxScenesTextLength + 1) scenes.resize(MaxScenesTextLength);
    const float overTarget =
        frameIndex_ == 0 ? 0.0f : static_cast<float>(framesOverTargetFrameTimeCount_) / static_cast<float>(frameIndex_);
    settings_.analyticsService->LogEvent(EventName, {{"averageFrameTime", Mean(frameTimes_)},
                                                     {"framesOverTargetTimePercent", overTarget},
                                                     {"maxFrameTime", maxFrameTime_},
                                                     {"averageUsedMemoryMB", Mean(usedMemoryBytes_) / BytesPerMegabyte},
                                                     {"maxUsedMemoryMB", maxUsedMemoryBytes_ / BytesPerMegabyte},
                                                     {"performanceCriticalScenes", scenes}});
    // Reset only after the event has been built from these values; the timer is reset by OnFrame.
    maxFrameTime_ = 0;
    maxUsedMemoryBytes_ = 0;
    frameIndex_ = 0;
    framesOverTargetFrameTimeCount_ = 0;
    performanceCriticalSceneNamesLoadedDuringInterval_.clear();
    frameTimes_.clear();
    usedMemoryBytes_.clear();
}

}  // namespace px::analytics
