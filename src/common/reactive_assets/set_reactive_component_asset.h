#pragma once

#include <cstdint>
#include <memory>

#include "common/reactive_assets/reactive_asset.h"
#include "core/rx/subscription.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/scene/ref.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"

namespace px::reactive_assets {

// Publishes a component of its node (or, for T = Node, the node itself) into a slot that others watch: from its
// creation to its destruction (Alive), or while it is enabled (Enabled). With onlyFillIfEmpty it fills only an
// empty slot, and waits to fill it when it empties; several such publishers take turns in the order they started
// waiting. Unsetting empties the slot only when it still holds this publisher's target.
//
// A reset of the asset leaves the publisher on the replaced value until its next Set.
template <typename T>
class SetReactiveComponentAsset final : public scene::Component {
public:
    enum class Mode : int32_t { Alive = 0, Enabled = 1 };

    struct Settings {
        std::shared_ptr<ReactiveAsset<scene::Ref<T>>> reactiveAsset;
        // Empty means the node's own T (the node itself for T = Node), taken when the component is created.
        scene::Ref<T> component;
        bool onlyFillIfEmpty = false;
        Mode mode = Mode::Alive;
    };

    // Throws std::invalid_argument without an asset.
    explicit SetReactiveComponentAsset(Settings settings) : settings_(std::move(settings)) {
        if (!settings_.reactiveAsset) throw std::invalid_argument("A component publisher needs an asset to fill");
    }

protected:
    void OnCreated() override {
        if (!settings_.component) {
            if constexpr (std::same_as<T, scene::Node>) {
                settings_.component = GetNode();
            } else {
                settings_.component = GetNode().template Get<T>();
            }
        }
        if (settings_.mode == Mode::Alive) Set();
    }
    void OnDestroyed() override {
        if (settings_.mode == Mode::Alive) Unset();
    }
    void OnEnabled() override {
        if (settings_.mode == Mode::Enabled) Set();
    }
    void OnDisabled() override {
        if (settings_.mode == Mode::Enabled) Unset();
    }

private:
    ReactiveAsset<scene::Ref<T>>& Asset() const { return *settings_.reactiveAsset; }
    bool SlotEmpty() const { return !Asset().Value(); }

    void Set() {
        if (!settings_.onlyFillIfEmpty || SlotEmpty()) Asset().SetValue(settings_.component);
        disposables_ += Asset().Subscribe([this](const scene::Ref<T>& value) { OnValueChanged(value); });
    }
    void OnValueChanged(const scene::Ref<T>& value) {
        if (settings_.onlyFillIfEmpty && !value && SlotEmpty()) Asset().SetValue(settings_.component);
    }
    void Unset() {
        disposables_.Clear();
        // A destroyed target reads as none, so an empty publisher never clears someone else's.
        if (settings_.component && Asset().Value() == settings_.component) Asset().SetValue({});
    }

    Settings settings_;
    rx::SubscriptionBag disposables_;
};

using SetReactiveSceneNodeAsset = SetReactiveComponentAsset<scene::Node>;
using SetParticleEffectReactiveAsset = SetReactiveComponentAsset<particles::ParticleSystem>;
using SetReactiveUiRectAsset = SetReactiveComponentAsset<ui::RectTransform>;
using SetScrollViewReactiveAsset = SetReactiveComponentAsset<ui::ScrollView>;

// Holds a flag true while it is enabled and false while it is not.
class SetReactiveBoolWhileEnabled final : public scene::Component {
public:
    struct Settings {
        std::shared_ptr<ReactiveAsset<bool>> reactiveAsset;
    };

    // Throws std::invalid_argument without an asset.
    explicit SetReactiveBoolWhileEnabled(Settings settings) : settings_(std::move(settings)) {
        if (!settings_.reactiveAsset) throw std::invalid_argument("A flag publisher needs an asset to set");
    }

protected:
    void OnEnabled() override { settings_.reactiveAsset->SetValue(true); }
    void OnDisabled() override { settings_.reactiveAsset->SetValue(false); }

private:
    Settings settings_;
};

}  // namespace px::reactive_assets
