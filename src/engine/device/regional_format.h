#pragma once

#include <optional>
#include <string>

#include "core/text/culture.h"

namespace px::device {

// The environment variables that name the player's regional format for numbers and times; empty when unset.
struct RegionalFormatEnvironment {
    std::string lcAll;
    std::string lcNumeric;
    std::string lang;
    std::string lcTime;

    static RegionalFormatEnvironment FromProcess();
    // The locale numbers are written in: LC_ALL, else LC_NUMERIC, else LANG, the first that is set; empty for none.
    std::string NumericLocale() const;
    // The locale times are written in: LC_ALL, else LC_TIME, else LANG.
    std::string TimeLocale() const;
};

// The separators and the short time pattern of a locale as the C library's locale database has them. "", "C" and
// "POSIX" write numbers with "." and "," and times as "HH:mm". Empty when the database has no such locale: on
// Debian a locale's data exists once it is generated, or with the locales-all package.
std::optional<text::Culture> CultureOfLocale(const std::string& name);

// The short time pattern of a locale's time format, in the form text::FormatShortTime reads: the time format
// without its seconds ("%H:%M:%S" gives "HH:mm", "%I:%M:%S %p" gives "hh:mm tt").
std::string ShortTimePatternOf(std::string timeFormat, const std::string& amPmFormat);

// The culture of the regional format the environment names, numbers from its numeric locale and times from its
// time locale; the invariant one's parts when it names none, or one the locale database lacks (`missing`, when
// given, then receives that locale's name).
text::Culture CultureOf(const RegionalFormatEnvironment& environment, std::string* missing = nullptr);

}  // namespace px::device
