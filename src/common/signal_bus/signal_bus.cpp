#include "common/signal_bus/signal_bus.h"

namespace px::signal_bus {

void SignalBus::Dispose() {
    // Moved out first: a listener's teardown may reach the bus again.
    auto streams = std::move(streams_);
    streams_.clear();
    streams.clear();
}

const std::shared_ptr<void>& SignalBus::FindOrAddStream(std::type_index type, std::shared_ptr<void> (*make)()) {
    auto found = streams_.find(type);
    if (found == streams_.end()) found = streams_.emplace(type, make()).first;
    return found->second;
}

}  // namespace px::signal_bus
