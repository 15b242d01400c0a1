#pragma once

#include <string>

namespace px::text {

// The separators and signs a regional format writes numbers with. Every formatter takes one and defaults to the
// invariant culture, so that no text depends on the machine's locale unless the caller asks for it: texts for the
// player ask for Current(), texts that are read back (saves, sheets, logs for tools) never do.
struct Culture {
    // Where the percent symbol goes relative to the number.
    enum class PercentPlacement { AfterWithSpace, After };

    std::string decimalSeparator = ".";
    std::string groupSeparator = ",";
    std::string negativeSign = "-";
    std::string percentSymbol = "%";
    PercentPlacement percentPlacement = PercentPlacement::AfterWithSpace;
    // How a time of day is written in short, hours and minutes (see FormatShortTime), and the designators a 12-hour
    // pattern writes.
    std::string shortTimePattern = "HH:mm";
    std::string amDesignator = "AM";
    std::string pmDesignator = "PM";

    static const Culture& Invariant();
    // The culture of the installed runtime (see Runtime); the invariant one until start-up installs another.
    static const Culture& Current();
};

}  // namespace px::text
