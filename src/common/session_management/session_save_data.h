#pragma once

#include <cstdint>
#include <memory>
#include <tuple>

#include "common/dependency_injection/disposable.h"
#include "common/initializables/initializable.h"
#include "common/saving/record_codec.h"
#include "common/saving/save_data_controller.h"
#include "common/session_management/session_provider.h"
#include "common/time_provider/time_provider.h"
#include "core/rx/subscription.h"
#include "core/time/date_time.h"

namespace px::session_management {

// The session counters as a save record of its own. Every member is fixed-size, so it always encodes to 40 bytes.
struct SessionSaveData {
    int32_t sessionCount = 0;
    DateTimeOffset lastSessionStartTimestamp;
    // The minimum timestamp until the first session is stamped.
    DateTimeOffset firstSessionStartTimestamp;

    static constexpr auto Members() {
        return std::tuple{saving::Member("SessionCount", &SessionSaveData::sessionCount),
                          saving::Member("LastSessionStartTimestamp", &SessionSaveData::lastSessionStartTimestamp),
                          saving::Member("FirstSessionStartTimestamp", &SessionSaveData::firstSessionStartTimestamp)};
    }
};

// Mirrors the session count into the record, stamping the last session start with the UTC time of each change,
// and stamps the first session start once, over a fresh record.
class SessionSaveDataController final : public saving::SaveDataController<SessionSaveData>,
                                        public initializables::IInitializable,
                                        public dependency_injection::IDisposable {
public:
    SessionSaveDataController(std::shared_ptr<SessionSaveData> saveData,
                              std::shared_ptr<const ISessionProvider> sessionProvider,
                              std::shared_ptr<const time_provider::ITimeProvider> timeProvider);

    void Initialize() override;
    void Dispose() override;

private:
    rx::SubscriptionBag disposables_;
    std::shared_ptr<const ISessionProvider> sessionProvider_;
    std::shared_ptr<const time_provider::ITimeProvider> timeProvider_;
};

}  // namespace px::session_management
