#pragma once

#include <optional>
#include <string>

#include "core/text/culture.h"

namespace px::device {

// The environment variables that name the player's regional format for numbers; empty when unset.
struct RegionalFormatEnvironment {
    std::string lcAll;
    std::string lcNumeric;
    std::string lang;

    static RegionalFormatEnvironment FromProcess();
    // The locale numbers are written in: LC_ALL, else LC_NUMERIC, else LANG, the first that is set; empty for none.
    std::string NumericLocale() const;
};

// The separators of a locale as the C library's locale database has them. "", "C" and "POSIX" write numbers with
// "." and ",". Empty when the database has no such locale: on Debian a locale's data exists once it is generated,
// or with the locales-all package.
std::optional<text::Culture> CultureOfLocale(const std::string& name);

// The culture of the regional format the environment names; the invariant one when it names none, or one the
// locale database lacks (`missing`, when given, then receives that locale's name).
text::Culture CultureOf(const RegionalFormatEnvironment& environment, std::string* missing = nullptr);

}  // namespace px::device
