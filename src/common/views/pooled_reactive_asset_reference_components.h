#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <ranges>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "common/reactive_assets/reactive_asset.h"
#include "common/reactive_assets/value_traits.h"
#include "common/views/pooled_reactive_asset_reference_components_manager.h"
#include "common/views/reactive_asset_reference_component.h"
#include "core/rx/observable.h"
#include "core/rx/subject.h"
#include "engine/scene/node.h"
#include "engine/scene/ref.h"
#include "engine/scene/scene.h"

namespace px::views {

// Shows a sequence of models with instances of one view template under one parent, handing each instance its
// model through its Model(), and takes the instances from, and gives them back to, the shared pool manager.
//
// Two modes, one at a time: fill mode (Fill/TryFill hand the whole sequence over and it shows in order; a refill
// reuses the instances already shown) and manual mode (Add and Remove single models). While instances of one mode
// are shown, the other mode's operations throw std::logic_error. A list presenter holds one in its settings:
//
//   struct Settings { views::PooledReactiveAssetReferenceComponents<std::shared_ptr<IHero>>::Settings heroes; };
//   ...heroes_.Fill(roster->Heroes());      // in OnModelChanged
//   ...heroes_.Clear();                     // in OnModelChangedToNull
//
// The pool key is overrideKey, or the name of the parent's scene followed by the template's name. With
// limitPoolSize, a new instance is refused once the view shows maxPoolSize instances and no spare is left.
template <typename TValue, typename TTemplate = ReactiveAssetReferenceComponent<TValue>>
class PooledReactiveAssetReferenceComponents {
public:
    using Manager = IPooledReactiveAssetReferenceComponentsManager;
    enum class FillFailureReason : int32_t { None = 0, MaxPoolSizeReached = 1 };

    struct Settings {
        // Read at every use: start-up binds the manager into it.
        std::shared_ptr<const reactive_assets::ReadOnlyReactiveAsset<std::shared_ptr<Manager>>> manager;
        ViewTemplate<TTemplate> viewTemplate;
        scene::Ref<scene::Node> parent;
        bool limitPoolSize = false;
        int32_t maxPoolSize = 0;
        std::string overrideKey;
        // Whether a manually added instance takes the template's position and rotation; filled ones always do.
        bool useTemplatePositionAndRotation = true;
    };

    explicit PooledReactiveAssetReferenceComponents(Settings settings) : settings_(std::move(settings)) {}
    PooledReactiveAssetReferenceComponents(const PooledReactiveAssetReferenceComponents&) = delete;
    PooledReactiveAssetReferenceComponents& operator=(const PooledReactiveAssetReferenceComponents&) = delete;

    scene::Node& Parent() const { return *settings_.parent; }
    // After every fill, add, remove and clear, also when nothing changed.
    rx::Observable<rx::Unit> OnFilledActiveComponentsChanged() const { return changed_.AsObservable(); }
    // The instances shown in fill mode, in model order.
    auto FilledActiveComponents() const {
        return filled_ | std::views::transform([](const scene::Ref<TTemplate>& view) -> TTemplate& { return *view; });
    }

    std::string PoolKey() const {
        if (!settings_.overrideKey.empty()) return settings_.overrideKey;
        return Parent().GetScene().Name() + settings_.viewTemplate.name;
    }

    // Shows the models in order and returns the surplus instances to the pool. At the limit it stops, leaving the
    // models handed out so far shown, and returns MaxPoolSizeReached without trimming or signalling.
    template <std::ranges::input_range Models>
    FillFailureReason TryFill(Models&& models) {
        if (!added_.empty()) throw std::logic_error("Cannot fill while there are manually added components.");
        const std::string key = PoolKey();
        size_t i = 0;
        for (auto&& model : models) {
            if (i >= filled_.size()) {
                if (AtLimit(key, filled_.size())) return FillFailureReason::MaxPoolSizeReached;
                TTemplate& view = GetManager().GetFromPool(key, settings_.viewTemplate, Parent());
                PlaceLikeTemplate(view.GetNode(), true);
                view.GetNode().SetActive(true);
                filled_.emplace_back(view);
            }
            TTemplate& view = *filled_[i];
            view.GetNode().SetSiblingIndex(i);
            view.Model().Set(TValue(model));
            ++i;
        }
        for (size_t surplus = i; surplus < filled_.size(); ++surplus) Return(key, *filled_[surplus]);
        filled_.erase(filled_.begin() + static_cast<std::ptrdiff_t>(i), filled_.end());
        changed_.OnNext();
        return FillFailureReason::None;
    }

    // TryFill; at the limit it stops quietly when upUntilMaxPoolSize, else throws std::logic_error.
    template <std::ranges::input_range Models>
    void Fill(Models&& models, bool upUntilMaxPoolSize = false) {
        if (TryFill(std::forward<Models>(models)) == FillFailureReason::MaxPoolSizeReached && !upUntilMaxPoolSize)
            throw std::logic_error("Max pool size reached.");
    }
    // Fills with the models in the pairs' order, then puts the i-th instance at the i-th pair's sibling index.
    void Fill(const std::vector<std::pair<int32_t, TValue>>& placed) {
        Fill(placed | std::views::values);
        for (size_t i = 0; i < placed.size(); ++i)
            filled_[i]->GetNode().SetSiblingIndex(static_cast<size_t>(std::max(placed[i].first, 0)));
    }

    // Places the shown instances by ascending key (equal keys keep their order); the list keeps its own order.
    template <typename Key>
    void OrderBy(Key key) {
        // (key, list position): sorting these keeps equal keys in list order.
        std::vector<std::pair<int32_t, size_t>> order;
        for (size_t i = 0; i < filled_.size(); ++i) order.emplace_back(key(*filled_[i]), i);
        std::ranges::sort(order);
        for (size_t k = 0; k < order.size(); ++k) filled_[order[k].second]->GetNode().SetSiblingIndex(k);
    }

    // Shows one more model; the instance gets its model before it is activated. Adding a model that is shown
    // already is std::invalid_argument, before any instance is taken.
    TTemplate& Add(TValue model) {
        if (!filled_.empty()) throw std::logic_error("Cannot add while there are filled components.");
        if (Find(model) != added_.end()) throw std::invalid_argument("The model is shown already.");
        const std::string key = PoolKey();
        if (AtLimit(key, added_.size())) throw std::logic_error("Max pool size reached.");
        TTemplate& view = GetManager().GetFromPool(key, settings_.viewTemplate, Parent());
        view.Model().Set(model);
        PlaceLikeTemplate(view.GetNode(), settings_.useTemplatePositionAndRotation);
        view.GetNode().SetActive(true);
        added_.emplace_back(std::move(model), view);
        changed_.OnNext();
        return view;
    }
    // Returns the model's instance to the pool (it keeps its model); std::out_of_range when it is not shown.
    void Remove(const TValue& model) {
        const auto found = Find(model);
        if (found == added_.end()) throw std::out_of_range("The model is not shown.");
        Return(PoolKey(), *found->second);
        added_.erase(found);
        changed_.OnNext();
    }
    bool Contains(const TValue& model) const { return Find(model) != added_.end(); }

    // Gives every shown instance the empty model and returns it to the pool, in either mode.
    void Clear() {
        const std::string key = PoolKey();
        for (const auto& view : filled_) ClearAndReturn(key, *view);
        filled_.clear();
        for (const auto& [model, view] : added_) ClearAndReturn(key, *view);
        added_.clear();
        changed_.OnNext();
    }

private:
    using Added = std::vector<std::pair<TValue, scene::Ref<TTemplate>>>;

    Manager& GetManager() const {
        const auto& manager = settings_.manager ? settings_.manager->Value() : nullptr;
        if (!manager) throw std::logic_error("The list view's pool manager is not bound yet");
        return *manager;
    }
    // A spare, when there is one, is always reused: only a new instance counts against the limit.
    bool AtLimit(const std::string& key, size_t shown) const {
        return settings_.limitPoolSize && GetManager().GetPoolSize(key) == 0 &&
               static_cast<int64_t>(shown) >= settings_.maxPoolSize;
    }
    void PlaceLikeTemplate(scene::Node& node, bool positionAndRotation) const {
        if (positionAndRotation) {
            node.SetLocalPosition(settings_.viewTemplate.localPosition);
            node.SetLocalRotation(settings_.viewTemplate.localRotation);
        }
        node.SetLocalScale(settings_.viewTemplate.localScale);
    }
    void Return(const std::string& key, TTemplate& view) {
        view.GetNode().SetActive(false);
        GetManager().ReturnToPool(key, view);
    }
    void ClearAndReturn(const std::string& key, TTemplate& view) {
        view.Model().Set(reactive_assets::EmptyValue<TValue>());
        Return(key, view);
    }
    typename Added::const_iterator Find(const TValue& model) const {
        return std::ranges::find_if(
            added_, [&](const auto& entry) { return reactive_assets::ValueEqual{}(entry.first, model); });
    }

    Settings settings_;
    rx::Subject<> changed_;
    std::vector<scene::Ref<TTemplate>> filled_;
    Added added_;
};

}  // namespace px::views
