#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <fmt/format.h>

#include "common/dependency_injection/disposable.h"
#include "common/reactive_assets/reactive_asset.h"
#include "engine/math/rect.h"
#include "engine/scene/node.h"
#include "engine/scene/ref.h"

namespace px::views {

// How a list view makes a new instance: build adds the instance's node under parent, named `name`, and returns
// the view on that node. The name is part of the pool key; the transform is what every instance is given.
template <typename TView>
struct ViewTemplate {
    std::string name;
    std::function<TView&(scene::Node& parent)> build;
    Vec2 localPosition{0, 0};
    float localRotation = 0;
    Vec2 localScale{1, 1};
};

// Keeps the spare instances of list views, a stack per pool key, under holder nodes that survive scene loads.
class IPooledReactiveAssetReferenceComponentsManager {
public:
    virtual ~IPooledReactiveAssetReferenceComponentsManager() = default;

    // The last spare node returned under the key, moved under parent with its local transform kept; null when
    // the key has none.
    virtual scene::Node* TakeSpare(std::string_view key, scene::Node& parent) = 0;
    // Parks an instance whose node is already inactive, keeping its place on screen.
    virtual void ReturnNodeToPool(std::string_view key, scene::Node& instance) = 0;
    virtual int GetPoolSize(std::string_view key) const = 0;

    // A spare instance of the key, or a new one built under parent (active as its builder left it).
    template <typename TView>
    TView& GetFromPool(std::string_view key, const ViewTemplate<TView>& viewTemplate, scene::Node& parent) {
        if (scene::Node* spare = TakeSpare(key, parent)) {
            if (auto* view = spare->Get<TView>()) return *view;
            throw std::logic_error(fmt::format("The spare \"{}\" of pool \"{}\" is no {}", spare->Name(), key,
                                               reactive_assets::TypeName<TView>()));
        }
        if (!viewTemplate.build) throw std::invalid_argument(fmt::format("Pool \"{}\" has no template to build", key));
        return viewTemplate.build(parent);
    }
    template <typename TView>
    void ReturnToPool(std::string_view key, TView& target) {
        ReturnNodeToPool(key, target.GetNode());
    }
};

using PooledReactiveAssetReferenceComponentsManagerReactiveAsset =
    reactive_assets::ReactiveAsset<std::shared_ptr<IPooledReactiveAssetReferenceComponentsManager>>;

// The shared pool manager that start-up binds. Its holders live in the kept scene under one root node named
// "PooledAssetReferenceComponents", a child per key; Dispose destroys them with every spare.
class PooledReactiveAssetReferenceComponentsManager final : public IPooledReactiveAssetReferenceComponentsManager,
                                                            public dependency_injection::IDisposable {
public:
    static constexpr std::string_view RootName = "PooledAssetReferenceComponents";

    scene::Node* TakeSpare(std::string_view key, scene::Node& parent) override;
    void ReturnNodeToPool(std::string_view key, scene::Node& instance) override;
    int GetPoolSize(std::string_view key) const override;
    void Dispose() override;

private:
    using Stack = std::vector<scene::Ref<scene::Node>>;

    struct KeyHash : std::hash<std::string_view> {
        using is_transparent = void;
    };

    Stack& StackOf(std::string_view key);

    std::unordered_map<std::string, Stack, KeyHash, std::equal_to<>> pooledObjects_;
    std::unordered_map<std::string, scene::Ref<scene::Node>, KeyHash, std::equal_to<>> parents_;
    scene::Ref<scene::Node> allParent_;
};

}  // namespace px::views
