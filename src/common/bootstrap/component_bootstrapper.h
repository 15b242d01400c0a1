/*
 * Lets a scene component stand wherever a step is expected. Run state such as progress and
 * completion lives in the wrapped step, not in the component, and a derived class has only to
 * supply CreateBootstrapper.
 */
#pragma once

#include <memory>
#include <vector>

#include "common/bootstrap/bootstrapper.h"
#include "engine/scene/component.h"

namespace px::bootstrap {

// A scene component that is a start-up step: it creates its step on first use and forwards every call to it.
class ComponentBootstrapper : public scene::Component, public IBootstrapper {
public:
    IBootstrapper& GetOrCreateBootstrapper() const;

    tasks::Task<> CompletedTask() const override { return GetOrCreateBootstrapper().CompletedTask(); }
    const rx::ReadOnlyProperty<float>& Progress() const override { return GetOrCreateBootstrapper().Progress(); }
    bool IsCompleted() const override { return GetOrCreateBootstrapper().IsCompleted(); }
    bool NeverTimeout() const override { return GetOrCreateBootstrapper().NeverTimeout(); }
    void Reset() override { GetOrCreateBootstrapper().Reset(); }
    tasks::Task<> Run(std::shared_ptr<BootstrappingContainer> container,
                      tasks::CancellationToken cancellationToken) override {
        return GetOrCreateBootstrapper().Run(std::move(container), std::move(cancellationToken));
    }
    // Lists the wrapped step's children; the wrapped step itself is not among them.
    std::vector<std::shared_ptr<IBootstrapper>> GetNestedBootstrappers() const override {
        return GetOrCreateBootstrapper().GetNestedBootstrappers();
    }

protected:
    // Must not return null, which raises std::logic_error. After a null or an exception nothing is
    // cached, so the next call tries again.
    virtual std::shared_ptr<IBootstrapper> CreateBootstrapper() const = 0;

private:
    // Mutable because even const queries may be the first use.
    mutable std::shared_ptr<IBootstrapper> cachedBootstrapper_;
};

}  // namespace px::bootstrap
