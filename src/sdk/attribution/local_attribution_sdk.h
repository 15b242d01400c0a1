#pragma once

#include <string>
#include <vector>

#include "sdk/attribution/attribution_sdk.h"

namespace px::attribution {

// The local stand-in for the attribution SDK: it sends nothing anywhere and writes what it is told to the log (the
// key and the ids only by their length). It keeps each call as a line, for tests.
class LocalAttributionSdk final : public IAttributionSdk {
public:
    struct Settings {
        // Initialize throws.
        bool failInitialization = false;
        // The device gives no advertising id.
        bool failAdvertisingId = false;
        std::string advertisingId = "00000000-0000-0000-0000-000000000000";
    };

    LocalAttributionSdk() : LocalAttributionSdk(Settings{}) {}
    explicit LocalAttributionSdk(Settings settings) : settings_(std::move(settings)) {}

    void LimitDataSharing(bool limit) override;
    void Configure(const AttributionSdkConfig& config) override;
    void SetCustomUserId(std::string_view userId) override;
    void Initialize() override;
    void Event(std::string_view name) override;
    void Event(const analytics::AnalyticsAttributes& attributes, std::string_view name) override;
    void AdRevenue(const AttributionAdData& data) override;
    std::string AdvertisingId() const override;

    // What the SDK was told, one line a call, in order.
    const std::vector<std::string>& Calls() const { return calls_; }

private:
    void Record(std::string line);

    Settings settings_;
    std::vector<std::string> calls_;
};

}  // namespace px::attribution
