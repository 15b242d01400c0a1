#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "common/big_numbers/big_double.h"

namespace px::pacing {

// Watches amounts and stats as the run goes: the first time each one becomes infinite, NaN or negative, or an
// int amount passes half of its type's range (a few more doublings and it wraps), is kept with the time.
class ValueWatch {
public:
    static constexpr int32_t IntLimit = INT32_MAX / 2;

    void Check(const std::string& name, const BigDouble& value, double seconds);
    void Check(const std::string& name, double value, double seconds);
    void Check(const std::string& name, int32_t value, double seconds);

    // The first fault of each name, by name.
    const std::map<std::string, std::string>& Faults() const { return faults_; }

private:
    void Report(const std::string& name, std::string fault, double seconds);

    std::map<std::string, std::string> faults_;
};

}  // namespace px::pacing
