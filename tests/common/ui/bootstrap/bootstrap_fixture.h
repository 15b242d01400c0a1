/*
 * Gives the bootstrap tests a start-up they can steer by hand: a runner whose only entry is a step
 * that reports, finishes or fails as its public fields say, a bar that stores its value, and a
 * fixture joining them to a stepped engine.
 */
#pragma once

#include <memory>
#include <stdexcept>

#include "common/bootstrap/bootstrap_runner.h"
#include "common/bootstrap/bootstrapper.h"
#include "common/views/reactive_asset_reference_component.h"
#include "core/rx/property.h"
#include "core/tasks/scheduler.h"
#include "engine/scene/lifecycle_recorder.h"

namespace px::ui_kit::testing {

// An entry step whose progress the test sets, and which completes or fails when the test says.
class ControlledStep final : public bootstrap::Bootstrapper {
public:
    const rx::ReadOnlyProperty<float>& Progress() const override { return progress; }

    rx::Property<float> progress{0.0f};
    bool release = false;
    bool fail = false;

protected:
    tasks::Task<> RunInternal(tasks::CancellationToken token) override {
        // The flags are polled, so setting them takes effect as frames are stepped. Nothing resets
        // release, and a retried run therefore passes this wait without being released again and
        // fails again while fail is set.
        co_await tasks::WaitUntil([this] { return release; }, token);
        if (fail) throw std::runtime_error("no network");
    }
};

class Runner final : public bootstrap::BootstrapRunner {
public:
    explicit Runner(std::shared_ptr<ControlledStep> entry, bootstrap::BootstrapRunnerSettings settings = {})
        : BootstrapRunner(std::move(settings)), entry_(std::move(entry)) {}

protected:
    // Hands out the same step each time, so the flags a test has set also hold for retries.
    std::shared_ptr<bootstrap::IBootstrapper> GetEntryBootstrapper() override { return entry_; }

private:
    std::shared_ptr<ControlledStep> entry_;
};

// A bar that only holds its value.
class Bar final : public views::ReactiveAssetReferenceComponent<float> {
public:
    Bar() = default;
    float Value() const { return Model().Value(); }

protected:
    void OnModelChanged(const float&) override {}
};

struct BootstrapFixture {
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine.Step();
    }
    // Converts at 60 frames per second, rounded to the nearest frame.
    void StepSeconds(double seconds) { Step(static_cast<int>(seconds * 60 + 0.5)); }

    px::testing::EngineFixture engine;
    std::shared_ptr<ControlledStep> step = std::make_shared<ControlledStep>();
    // Initialised after step, which it takes as its entry; the order of these two members must
    // stay.
    std::shared_ptr<Runner> runner = std::make_shared<Runner>(step);
};

}  // namespace px::ui_kit::testing
