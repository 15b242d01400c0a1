#pragma once

#include <string_view>

#include "common/big_numbers/big_double.h"

namespace px::target {

// What arriving attacks damage.
class IDamageReceiver {
public:
    virtual ~IDamageReceiver() = default;
    // Adds to this frame's damage of a source id of AttackerIds::All; throws std::out_of_range for another id.
    virtual void Damage(std::string_view source, const BigDouble& damage) = 0;
};

}  // namespace px::target
