#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "common/reactive_assets/reactive_asset.h"
#include "core/rx/property.h"

namespace px::remote_configs {

// Values that a remote configuration service would set by key, each followed as it changes. The game installs no
// such service: nothing implements this yet, and a feature that wants one takes its slot.
class IReactiveRemoteConfigProvider {
public:
    virtual ~IReactiveRemoteConfigProvider() = default;

    virtual const rx::ReadOnlyProperty<bool>& GetBool(std::string_view key) = 0;
    virtual const rx::ReadOnlyProperty<float>& GetFloat(std::string_view key) = 0;
    virtual const rx::ReadOnlyProperty<int32_t>& GetInt(std::string_view key) = 0;
    virtual const rx::ReadOnlyProperty<std::string>& GetString(std::string_view key) = 0;
};

using RemoteConfigProviderReactiveAsset =
    reactive_assets::ReactiveAsset<std::shared_ptr<IReactiveRemoteConfigProvider>>;

}  // namespace px::remote_configs
