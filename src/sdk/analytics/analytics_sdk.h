#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace px::analytics {

// A parameter of an analytics SDK event: a text, a 64-bit integer or a double.
using AnalyticsSdkValue = std::variant<std::string, int64_t, double>;
using AnalyticsSdkParameters = std::vector<std::pair<std::string, AnalyticsSdkValue>>;

enum class AnalyticsConsentType : uint8_t { AdPersonalization, AdStorage, AdUserData, AnalyticsStorage };
enum class AnalyticsConsentStatus : uint8_t { Granted, Denied };

// The analytics SDK of the cloud platform. Main thread only; no call waits for an answer.
class IAnalyticsSdk {
public:
    static constexpr std::string_view UserPropertyAllowAdPersonalizationSignals = "allow_personalized_ads";

    virtual ~IAnalyticsSdk() = default;
    virtual void SetUserId(std::string_view userId) = 0;
    virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
    virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
    virtual void SetConsent(const std::vector<std::pair<AnalyticsConsentType, AnalyticsConsentStatus>>& consent) = 0;
    virtual void LogEvent(std::string_view name, const AnalyticsSdkParameters& parameters) = 0;
};

// The local stand-in: sends nothing anywhere and keeps each call as a line (the user id only by its length).
class LocalAnalyticsSdk final : public IAnalyticsSdk {
public:
    void SetUserId(std::string_view userId) override;
    void SetAnalyticsCollectionEnabled(bool enabled) override;
    void SetUserProperty(std::string_view name, std::string_view value) override;
    void SetConsent(const std::vector<std::pair<AnalyticsConsentType, AnalyticsConsentStatus>>& consent) override;
    void LogEvent(std::string_view name, const AnalyticsSdkParameters& parameters) override;

    const std::vector<std::string>& Calls() const { return calls_; }

private:
    void Record(std::string line);
    std::vector<std::string> calls_;
};

}  // namespace px::analytics
