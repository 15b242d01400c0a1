#pragma once

#include <string>
#include <utility>

namespace px::ads {

// The revenue one shown ad earned, as the provider that showed it reports it.
class RevenuePaidData {
public:
    RevenuePaidData(std::string adNetwork, std::string adUnitId, std::string currency, double revenue)
        : adNetwork_(std::move(adNetwork)),
          adUnitId_(std::move(adUnitId)),
          currency_(std::move(currency)),
          revenue_(revenue) {}

    // The network that served the ad.
    const std::string& AdNetwork() const { return adNetwork_; }
    const std::string& AdUnitId() const { return adUnitId_; }
    const std::string& Currency() const { return currency_; }
    double Revenue() const { return revenue_; }

    bool operator==(const RevenuePaidData&) const = default;

private:
    std::string adNetwork_;
    std::string adUnitId_;
    std::string currency_;
    double revenue_;
};

}  // namespace px::ads
