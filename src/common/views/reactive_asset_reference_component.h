#pragma once

#include <string>
#include <utility>

#include "common/reactive_assets/reactive_asset_reference.h"
#include "common/reactive_assets/value_traits.h"
#include "common/scene_injection/injectable.h"
#include "core/rx/subscription.h"
#include "engine/scene/component.h"

namespace px::views {

// The base of every presenter and view: it holds its model as a ReactiveAssetReference<T>, follows it while
// enabled and turns every delivered value into one OnModelChanged, after releasing what the subclass subscribed
// to for the previous one (ModelSubscriptions). Disabling releases the model and tells the subclass there is none:
// OnModelChangedToNull for a nullable T, OnModelChanged(the empty value) for a plain one.
//
// The model comes from an asset in its settings, from the container (override EnableDependencyInjection and, for
// a keyed binding, InjectionKey; the scene's bootstrapper fills it), or from a parent: `child.Model().Set(value)`.
// A presenter declares what it shows and what it needs:
//
//   class HeroPresenter final : public views::ReactiveAssetReferenceComponent<std::shared_ptr<IHero>> {
//   public:
//       struct Settings { ModelSettings model; scene::Ref<ui::Label> name; };
//       explicit HeroPresenter(Settings settings) : ReactiveAssetReferenceComponent(std::move(settings.model)) {}
//   protected:
//       void OnModelChanged(const std::shared_ptr<IHero>& hero) override {
//           ModelSubscriptions() += hero->Level().Subscribe([this](int level) { ... });
//       }
//       scene_injection::Injectables GetAdditionalInjectables() override { return Inject<ISoundPlayer>(sounds_); }
//   };
template <typename T>
class ReactiveAssetReferenceComponent : public scene::Component, public scene_injection::IInjectableParent {
public:
    using ModelType = T;
    using ModelSettings = typename reactive_assets::ReactiveAssetReference<T>::Settings;

    reactive_assets::ReactiveAssetReference<T>& Model() { return model_; }
    const reactive_assets::ReactiveAssetReference<T>& Model() const { return model_; }

    // The subclass's additional requests first, then the model's (one for T under InjectionKey when injection is
    // on). The component's injection settings overwrite the model's here too.
    scene_injection::Injectables GetInjectables() final {
        ApplyInjectionSettings();
        scene_injection::Injectables requests = GetAdditionalInjectables();
        for (auto& request : model_.GetInjectables()) requests.push_back(std::move(request));
        return requests;
    }

protected:
    explicit ReactiveAssetReferenceComponent(ModelSettings model = {}) : model_(std::move(model)) {}

    rx::SubscriptionBag& ModelSubscriptions() { return modelSubscriptions_; }

    virtual bool InvokeOnModelChangedWhenModelIsNull() const { return false; }
    virtual bool EnableDependencyInjection() const { return false; }
    virtual std::string InjectionKey() const { return {}; }

    virtual void OnModelChanged(const T& model) = 0;
    virtual void OnModelChangedToNull() {}
    virtual scene_injection::Injectables GetAdditionalInjectables() { return {}; }

    // Hooks around the base's own steps: after it is created, after it has subscribed on enabling, before it
    // lets go on disabling.
    virtual void OnComponentCreated() {}
    virtual void OnComponentEnabled() {}
    virtual void OnComponentDisabled() {}

    // A request for the U under key that stores it in target; for GetAdditionalInjectables.
    template <typename U>
    static scene_injection::Injectables Inject(dependency_injection::Bound<U>& target,
                                               dependency_injection::BindingKey key = {}) {
        scene_injection::Injectables requests;
        requests.push_back(std::make_unique<scene_injection::InjectableData<U>>(
            std::move(key), [&target](const dependency_injection::Bound<U>& value) { target = value; }));
        return requests;
    }

    void OnCreated() final {
        ApplyInjectionSettings();
        OnComponentCreated();
    }

    // If the first delivery throws, nothing stays subscribed and the error passes on.
    void OnEnabled() final {
        isEnabling_ = true;
        disablingDuringEnabling_ = false;
        try {
            subscription_ = model_.Subscribe([this](const T& model) { OnModelChangedInternal(model); });
        } catch (...) {
            isEnabling_ = false;
            throw;
        }
        // Disabled from inside the first delivery: the subscription goes as soon as it exists.
        if (disablingDuringEnabling_) subscription_.Dispose();
        isEnabling_ = false;
        OnComponentEnabled();
    }

    void OnDisabled() final {
        OnComponentDisabled();
        if (isEnabling_) {
            disablingDuringEnabling_ = true;
        } else {
            subscription_.Dispose();
        }
        OnModelChangedInternal(reactive_assets::EmptyValue<T>());
    }

private:
    void ApplyInjectionSettings() {
        model_.SetDependencyInjectionParameters(EnableDependencyInjection(), InjectionKey());
    }

    void OnModelChangedInternal(const T& model) {
        modelSubscriptions_.Clear();
        if (!reactive_assets::IsNull(model)) {
            OnModelChanged(model);
            return;
        }
        if (InvokeOnModelChangedWhenModelIsNull()) OnModelChanged(model);
        OnModelChangedToNull();
    }

    reactive_assets::ReactiveAssetReference<T> model_;
    rx::Subscription subscription_;
    rx::SubscriptionBag modelSubscriptions_;
    bool isEnabling_ = false;
    bool disablingDuringEnabling_ = false;
};

}  // namespace px::views
