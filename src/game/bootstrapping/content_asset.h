#pragma once

#include <memory>
#include <string>
#include <utility>

#include "common/dependency_injection/binding_observer.h"
#include "common/reactive_assets/reactive_asset.h"

namespace px::game {

// The asset that hands a record read from content/ to the container: it holds the record from the start, under id
// (none for a record looked up by its type alone).
// The check that calls id copied misreads the dependent Settings type; it is moved.
template <typename T>
std::shared_ptr<dependency_injection::IBindingObserver> ContentAsset(
    T value, std::string id = {}) {  // NOLINT(performance-unnecessary-value-param)
    using Asset = reactive_assets::ReactiveAsset<T>;
    return std::make_shared<Asset>(
        typename Asset::Settings{.id = std::move(id), .defaultValue = std::move(value), .useDefaultValue = true});
}

}  // namespace px::game
