#pragma once

#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include "common/dependency_injection/bootstrapping_container.h"
#include "common/dependency_injection/disposable.h"
#include "common/dependency_injection/factory.h"

namespace px::dependency_injection {

// The base of factories that are bound into the container and create objects from what it holds when they create,
// so they may use services that later start-up steps bind. Binding the factory hands it the container (weakly); a
// factory cannot bind. Its lookups throw std::logic_error before it is bound or once the container is gone.
class ContainerFactory {
public:
    virtual ~ContainerFactory() = default;

    void SetContainer(std::weak_ptr<const BootstrappingContainer> container) { container_ = std::move(container); }

protected:
    ContainerFactory() = default;

    template <typename T>
    Bound<T> Get(const BindingKey& id = {}) const {
        return Container()->template Get<T>(id);
    }
    template <typename T>
    bool HasValue(const BindingKey& id = {}) const {
        return Container()->template HasValue<T>(id);
    }
    template <typename T>
    std::vector<Bound<T>> GetAll() const {
        return Container()->template GetAll<T>().ToVector();
    }
    template <typename TId, typename TValue>
    auto GetAllWithId() const {
        return Container()->template GetAllWithId<TId, TValue>();
    }
    template <typename T>
    auto GetAsReadOnlyReactiveProperty(const BindingKey& id = {}) const {
        return Container()->template GetAsReadOnlyReactiveProperty<T>(id);
    }
    template <typename TAsset, typename TValue>
    std::shared_ptr<TAsset> GetReactiveAsset(const BindingKey& id = {}) const {
        return Container()->template GetReactiveAsset<TAsset, TValue>(id);
    }
    template <typename TAsset, typename TValue>
    std::vector<std::shared_ptr<TAsset>> GetAllReactiveAssets() const {
        return Container()->template GetAllReactiveAssets<TAsset, TValue>().ToVector();
    }

private:
    std::shared_ptr<const BootstrappingContainer> Container() const {
        auto container = container_.lock();
        if (!container) throw std::logic_error("A container factory was used without a container");
        return container;
    }

    std::weak_ptr<const BootstrappingContainer> container_;
};

// A container factory of TResult from Args: a subclass makes the object in CreateWithRelease.
template <typename TResult, typename... Args>
class ContainerFactoryOf : public ContainerFactory, public IFactory<TResult, Args...> {
public:
    using Created = typename IFactory<TResult, Args...>::Created;

    TResult Create(Args... args) final { return this->CreateWithRelease(std::move(args)...).result; }
};

}  // namespace px::dependency_injection
