#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "common/dependency_injection/bootstrapping_container.h"
#include "core/rx/property.h"
#include "core/rx/subscription.h"
#include "core/tasks/cancellation.h"
#include "core/tasks/completion_source.h"
#include "core/tasks/scope.h"
#include "core/tasks/task.h"

namespace px::bootstrap {

using dependency_injection::BindingKey;
using dependency_injection::BootstrappingContainer;
using dependency_injection::Bound;

// One step of start-up: runs once per attempt against the attempt's container, may run nested steps inside its own
// work, and reports its progress from 0 to 1.
class IBootstrapper {
public:
    virtual ~IBootstrapper() = default;

    // Completes when the current run completes. A task taken during a run that failed is cancelled when the step is
    // reset or run again.
    virtual tasks::Task<> CompletedTask() const = 0;
    virtual const rx::ReadOnlyProperty<float>& Progress() const = 0;
    virtual bool IsCompleted() const = 0;
    // True when this step or one nested under it must never be cut short by the runner's time-out; an empty
    // nested entry answers false.
    virtual bool NeverTimeout() const = 0;
    // Back to the not-run state, nested steps included.
    virtual void Reset() = 0;
    virtual tasks::Task<> Run(std::shared_ptr<BootstrappingContainer> container,
                              tasks::CancellationToken cancellationToken) = 0;
    // The nested steps; an entry may be null while the step has not yet created it.
    virtual std::vector<std::shared_ptr<IBootstrapper>> GetNestedBootstrappers() const = 0;
};

// The class name of a step, without its namespaces, for the log.
std::string StepName(const IBootstrapper& step);

// The base of every step: it runs the step's own work (RunInternal), folds the nested steps' progress into its
// own, completes CompletedTask, logs its start and its duration, and offers the step's code the container in one
// line per bind or lookup. Errors of RunInternal, a cancellation included, fail the run and pass on.
//
// The step holds its container weakly: the runner owns it. The run is a coroutine of the step's own scope, so it
// ends when the step does. Running needs an installed task scheduler, whose real time measures the run.
class Bootstrapper : public IBootstrapper {
public:
    Bootstrapper() = default;
    Bootstrapper(const Bootstrapper&) = delete;
    Bootstrapper& operator=(const Bootstrapper&) = delete;

    tasks::Task<> CompletedTask() const final { return completion_.GetTask(); }
    const rx::ReadOnlyProperty<float>& Progress() const override { return progress_; }
    bool IsCompleted() const final { return isCompleted_; }
    bool NeverTimeout() const final;
    // An empty nested entry is std::logic_error, raised after the entries before it were reset.
    void Reset() final;
    // Progress is 0 at the start, the sum of the nested steps' progress over their count plus one while the own
    // work runs (empty entries count in the divisor only), and 1 once it has completed.
    tasks::Task<> Run(std::shared_ptr<BootstrappingContainer> container,
                      tasks::CancellationToken cancellationToken) final;
    std::vector<std::shared_ptr<IBootstrapper>> GetNestedBootstrappers() const override { return {}; }

protected:
    // True for a step that waits on an outside party for as long as it takes.
    virtual bool CanNeverTimeout() const { return false; }
    virtual tasks::Task<> RunInternal(tasks::CancellationToken cancellationToken) = 0;

    // ---- The container of the current run; std::logic_error outside a run.

    template <typename T, typename V>
    std::shared_ptr<V> Bind(std::shared_ptr<V> value, const BindingKey& id = {}) {
        return Container().template Bind<T>(std::move(value), id);
    }
    template <typename T>
        requires dependency_injection::BindsByValue<T>
    T Bind(std::type_identity_t<T> value, const BindingKey& id = {}) {
        return Container().template Bind<T>(std::move(value), id);
    }
    template <typename T>
    Bound<T> Get(const BindingKey& id = {}) const {
        return Container().template Get<T>(id);
    }
    template <typename T>
    auto GetAll() const {
        return Container().template GetAll<T>();
    }
    template <typename T>
    auto GetAllOfType() const {
        return Container().template GetAllOfType<T>();
    }
    template <typename TId, typename TValue>
    auto GetAllWithId() const {
        return Container().template GetAllWithId<TId, TValue>();
    }
    template <typename T>
    auto GetAsReadOnlyReactiveProperty(const BindingKey& id = {}) const {
        return Container().template GetAsReadOnlyReactiveProperty<T>(id);
    }
    template <typename T>
    bool HasValue(const BindingKey& id = {}) const {
        return Container().template HasValue<T>(id);
    }
    template <typename TAsset, typename TValue>
    std::shared_ptr<TAsset> GetReactiveAsset(const BindingKey& id = {}) const {
        return Container().template GetReactiveAsset<TAsset, TValue>(id);
    }
    template <typename TAsset, typename TValue>
    auto GetAllReactiveAssets() const {
        return Container().template GetAllReactiveAssets<TAsset, TValue>();
    }

    // Binds create(asset) under TValue and the asset's Id for every registered asset of TValue that is a TAsset,
    // in order; each asset then carries the service made from it.
    template <typename TAsset, typename TValue, typename Create>
    void BindAllReactiveAssets(Create create) {
        for (const std::shared_ptr<TAsset>& asset : GetAllReactiveAssets<TAsset, TValue>().ToVector()) {
            Bind<TValue>(create(asset), BindingKey(asset->Id()));
        }
    }
    template <typename TAsset, typename TValue, typename Create>
    auto BindReactiveAsset(const BindingKey& id, Create create) {
        return Bind<TValue>(create(GetReactiveAsset<TAsset, TValue>(id)), id);
    }
    template <typename TAsset, typename TValue, typename Create>
    auto BindReactiveAsset(Create create) {
        return BindReactiveAsset<TAsset, TValue>(BindingKey(), std::move(create));
    }

    // Runs a nested step in this step's container.
    tasks::Task<> Run(IBootstrapper& bootstrapper, tasks::CancellationToken cancellationToken);
    // Starts each step's run in order and completes when all have; fails with the first failure in step order.
    tasks::Task<> Run(const std::vector<std::shared_ptr<IBootstrapper>>& bootstrappers,
                      const tasks::CancellationToken& cancellationToken);

    BootstrappingContainer& Container() const;

private:
    tasks::Task<> RunSteps(std::shared_ptr<BootstrappingContainer> container,
                           tasks::CancellationToken cancellationToken);
    void FollowNestedProgress();

    std::weak_ptr<BootstrappingContainer> container_;
    bool isCompleted_ = false;
    tasks::CompletionSource<> completion_;
    rx::SubscriptionBag progressSubscription_;
    rx::Property<float> progress_;
    tasks::Scope scope_;
};

}  // namespace px::bootstrap
