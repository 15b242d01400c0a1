#pragma once

#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/processing_pipelines/processing_pipeline_stat.h"
#include "common/processing_pipelines/processing_pipeline_stat_property.h"
#include "common/sheets/table.h"
#include "core/random/random.h"
#include "core/runtime.h"
#include "core/rx/property.h"
#include "core/rx/subject.h"
#include "core/tasks/scheduler.h"
#include "game/domain/attacks/attacks_controller.h"
#include "game/domain/target/morvantis_controller.h"
#include "sdk/crash_reports/crash_reporter.h"

namespace px::battle_testing {

// A seeded random source and a scheduler stepped by hand, installed for the test.
struct BattleRuntime {
    // The default seed is fixed, so the random sequence repeats from run to run.
    explicit BattleRuntime(uint64_t seed = 7) : random(seed) {}

    // One frame of dt seconds on the frame clock, up to the update point.
    void Frame(float dt) {
        // The counter is raised first, so the first frame is number 1. Scaled and unscaled time
        // both get dt, as if the time scale were 1.
        scheduler.BeginFrame({.frameCount = ++frames, .deltaTime = dt, .unscaledDeltaTime = dt});
        scheduler.RunPoint(tasks::FramePoint::Update);
    }

    Random random;
    tasks::Scheduler scheduler;
    // Holds pointers to the two members above and must stay declared after them: members are built
    // in order and destroyed in reverse, so the scope ends while both still exist.
    RuntimeScope scope{{.scheduler = &scheduler, .random = &random}};
    int64_t frames = 0;
};

// A target that records the damage it is dealt and whose scale a test sets.
class FakeTarget final : public target::IMorvantisController {
public:
    rx::Observable<BigDouble> OnShardsEarned() const override { return shards.AsObservable(); }
    const rx::ReadOnlyProperty<BigDouble>& CurrentHealth() const override { return health; }
    const rx::ReadOnlyProperty<float>& Progress() const override { return progress; }
    const rx::ReadOnlyProperty<float>& Scale() const override { return scale; }
    void OnTapped() override {}
    // Only records the call; health and progress stay as the test set them. The source is copied
    // because a string_view does not own its text, and the amount is narrowed to double for easy
    // comparison.
    void Damage(std::string_view source, const BigDouble& damage) override {
        damageTaken.emplace_back(std::string(source), damage.ToDouble());
    }

    rx::Subject<BigDouble> shards;
    rx::Property<BigDouble> health{BigDouble::Zero()};
    rx::Property<float> progress{0.0f};
    rx::Property<float> scale{1.0f};
    std::vector<std::pair<std::string, double>> damageTaken;
};

// std::weak_ptr has no operator==, so this compares ownership instead. Two empty pointers are
// equal, and a pointer still equals its copy after the object has expired.
struct LateTarget {
    bool operator()(const std::weak_ptr<target::IMorvantisController>& a,
                    const std::weak_ptr<target::IMorvantisController>& b) const {
        return !a.owner_before(b) && !b.owner_before(a);
    }
};

// An attacks controller hitting the given target, as the container would late-bind it.
inline std::shared_ptr<attacks::AttacksController> MakeAttacks(
    const std::shared_ptr<target::IMorvantisController>& target) {
    // The property holds the target weakly, so the caller must keep its own shared_ptr for as long
    // as attacks should land.
    auto late = std::make_shared<rx::Property<std::weak_ptr<target::IMorvantisController>, LateTarget>>(target);
    // The aliasing constructor exposes the property under the type the controller expects while
    // sharing ownership of late, which would otherwise die when this function returns.
    return std::make_shared<attacks::AttacksController>(
        std::shared_ptr<const attacks::AttacksController::TargetProperty>(late, late.get()));
}

// Keeps every batch an attacks controller emits, copied.
struct AttackLog {
    // Both handlers capture this, so the log must not be moved or copied while its subscriptions
    // are live.
    explicit AttackLog(attacks::IAttacksController& attacks) {
        subscriptions += attacks.OnAttackAdded().Subscribe([this](attacks::AttackBatch batch) { Keep(added, batch); });
        subscriptions += attacks.OnHit().Subscribe([this](attacks::AttackBatch batch) { Keep(hits, batch); });
    }
    // A batch holds pointers to attacks, so each one is dereferenced and copied. An empty batch
    // still adds an empty entry, which keeps the number of entries equal to the number of
    // emissions.
    static void Keep(std::vector<std::vector<attacks::Attack>>& into, attacks::AttackBatch batch) {
        auto& copies = into.emplace_back();
        for (const attacks::Attack* attack : batch) copies.push_back(*attack);
    }
    // Flattens the batches in emission order: {a, b} followed by {c} gives {a, b, c}.
    std::vector<attacks::Attack> AllHits() const {
        std::vector<attacks::Attack> all;
        for (const auto& batch : hits) all.insert(all.end(), batch.begin(), batch.end());
        return all;
    }

    std::vector<std::vector<attacks::Attack>> added;
    std::vector<std::vector<attacks::Attack>> hits;
    // Declared last so that it is destroyed before the vectors the handlers write to.
    rx::SubscriptionBag subscriptions;
};

template <typename T>
std::shared_ptr<processing_pipelines::ProcessingPipelineStat<T>> MakeStat() {
    return std::make_shared<processing_pipelines::ProcessingPipelineStat<T>>();
}

// A stat applied to a base value, with an optional constant Add modifier on top (kept for the stat's life).
template <typename T>
std::shared_ptr<processing_pipelines::ProcessingPipelineStatProperty<T>> MakeStatProperty(T base) {
    return std::make_shared<processing_pipelines::ProcessingPipelineStatProperty<T>>("stat", MakeStat<T>(), base);
}

class RecordingCrashReporter final : public crash_reports::ICrashReporter {
public:
    void SetUserId(std::string_view) override {}
    void SetCollectionEnabled(bool) override {}
    void Log(std::string_view) override {}
    // An exception_ptr can't be inspected directly, so it is rethrown to reach its message. The
    // pointer must not be null, and an error not derived from std::exception passes on to the
    // caller.
    void LogException(std::exception_ptr error) override {
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            nonFatals.emplace_back(e.what());
        }
    }
    std::vector<std::string> nonFatals;
};

// Parses the text from memory; the file name is just the label that a sheet error reports.
inline sheets::Table Sheet(std::string_view csv) {
    return sheets::ReadSheetFile("fixture.csv", csv);
}

}  // namespace px::battle_testing
