/*
 * Drives one start-up step through a run. The public Run starts RunSteps in the step's scope;
 * RunSteps clears what the last run left, subscribes to the nested steps' progress, awaits the
 * derived class's RunInternal and only then marks completion. A step's own work can start nested
 * steps through the protected Run overloads, which pass on the container of the current run.
 */
#include "common/bootstrap/bootstrapper.h"

#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <typeinfo>

#include <cxxabi.h>
#include <fmt/format.h>

#include "core/log/log.h"
#include "core/tasks/scheduler.h"
#include "core/tasks/when.h"

namespace px::bootstrap {

std::string StepName(const IBootstrapper& step) {
    const std::type_info& type = typeid(step);
    int status = 0;
    // __cxa_demangle allocates its result with malloc, so it must be released with free, not
    // delete.
    std::unique_ptr<char, decltype(&std::free)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                          &std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    // Keep the template arguments whole: cut the namespaces off the class itself only.
    const size_t templateStart = name.find('<');
    // The search runs backwards from the first '<': in "a::Foo<b::Bar>" it finds the "::" at 1 and
    // leaves "Foo<b::Bar>". Without a '<' the start is npos, which searches the whole name.
    const size_t lastColon = name.rfind("::", templateStart);
    if (lastColon != std::string::npos) name.erase(0, lastColon + 2);
    return name;
}

bool Bootstrapper::NeverTimeout() const {
    if (CanNeverTimeout()) return true;
    for (const auto& nested : GetNestedBootstrappers()) {
        if (nested && nested->NeverTimeout()) return true;
    }
    return false;
}

void Bootstrapper::Reset() {
    // Dropped before the nested steps are reset, or their progress changes would be written into
    // this step's progress.
    progressSubscription_.Clear();
    progress_.Set(0);
    isCompleted_ = false;
    completion_ = tasks::CompletionSource<>();
    const auto nested = GetNestedBootstrappers();
    for (const auto& step : nested) {
        if (step) {
            step->Reset();
            continue;
        }
        std::string names;
        for (const auto& entry : nested) {
            // The address tells the first entry apart, and a null entry adds no name, so A, null,
            // C reads "A, , C" and the gap shows which one is empty.
            if (&entry != &nested.front()) names += ", ";
            if (entry) names += StepName(*entry);
        }
        throw std::logic_error("Nested bootstrapper null! " + names);
    }
}

tasks::Task<> Bootstrapper::Run(std::shared_ptr<BootstrappingContainer> container,
                                tasks::CancellationToken cancellationToken) {
    return scope_.Start(&Bootstrapper::RunSteps, this, std::move(container), std::move(cancellationToken));
}

tasks::Task<> Bootstrapper::RunSteps(std::shared_ptr<BootstrappingContainer> container,
                                     tasks::CancellationToken cancellationToken) {
    container_ = container;
    isCompleted_ = false;
    completion_ = tasks::CompletionSource<>();
    const TimeSpan started = tasks::CurrentScheduler().RealTime();
    const std::string name = StepName(*this);
    log::Info("Bootstrapper {} starting", name);
    progress_.Set(0);
    progressSubscription_.Clear();
    FollowNestedProgress();

    // An exception leaves here, so a failed run stays not completed and its completion source
    // unresolved.
    co_await RunInternal(std::move(cancellationToken));

    // Nested progress alone stops short of 1: two nested steps both at 1 give 2/3.
    progress_.Set(1);
    isCompleted_ = true;
    const double seconds = (tasks::CurrentScheduler().RealTime() - started).TotalSeconds();
    log::Info("Bootstrapper {} completed in {} seconds", name, static_cast<float>(seconds));
    // Resolved last, so whoever waits on CompletedTask finds IsCompleted true and the progress at
    // 1.
    completion_.TrySetResult();
}

void Bootstrapper::FollowNestedProgress() {
    const auto nested = GetNestedBootstrappers();
    if (nested.empty()) return;
    struct Sum {
        std::vector<std::optional<float>> latest;
        float divisor;
    };
    auto sum = std::make_shared<Sum>();
    sum->divisor = static_cast<float>(nested.size() + 1);
    // One slot per non-null step, in the order position counts them below. All slots exist before
    // the first subscription, so a value delivered during Subscribe still sees the later steps as
    // missing.
    for (const auto& step : nested) {
        if (step) sum->latest.emplace_back();
    }
    // Like combining the latest values: nothing is shown until every nested step has delivered one.
    size_t position = 0;
    for (const auto& step : nested) {
        if (!step) continue;
        progressSubscription_ += step->Progress().Subscribe([this, sum, position](float value) {
            sum->latest[position] = value;
            float total = 0;
            for (const auto& latest : sum->latest) {
                if (!latest) return;
                total += *latest;
            }
            progress_.Set(total / sum->divisor);
        });
        ++position;
    }
}

tasks::Task<> Bootstrapper::Run(IBootstrapper& bootstrapper, tasks::CancellationToken cancellationToken) {
    // This is a plain function, not a coroutine, so a missing container throws at the call itself,
    // not through the returned task.
    return bootstrapper.Run(Container().shared_from_this(), std::move(cancellationToken));
}

tasks::Task<> Bootstrapper::Run(const std::vector<std::shared_ptr<IBootstrapper>>& bootstrappers,
                                const tasks::CancellationToken& cancellationToken) {
    std::vector<tasks::Task<>> runs;
    runs.reserve(bootstrappers.size());
    // Entries must not be null here, unlike in NeverTimeout, as each one is dereferenced.
    for (const auto& step : bootstrappers) runs.push_back(Run(*step, cancellationToken));
    return tasks::WhenAll(runs);
}

BootstrappingContainer& Bootstrapper::Container() const {
    auto container = container_.lock();
    if (!container) throw std::logic_error("A start-up step used its container outside a run");
    // The local shared pointer is released on return, so the reference holds only while the
    // container's owner keeps it; don't store it.
    return *container;
}

}  // namespace px::bootstrap
