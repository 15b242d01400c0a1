/*
 * Builds the player's number and time formats from the locale variables. CultureOf picks one
 * locale for numbers and one for times, CultureOfLocale reads each from the C library's database,
 * and ShortTimePatternOf turns the strftime format found there into a pattern. Locales are read
 * through objects of their own, so the global locale stays as it is.
 */
#include "engine/device/regional_format.h"

#include <clocale>
#include <cstdlib>
#include <string_view>
#include <utility>

#include <langinfo.h>
#include <locale.h>

namespace px::device {
namespace {

// Unset and empty variables both come back as "", so an empty LC_ALL falls through to the next
// variable.
std::string LocaleVariable(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

}  // namespace

RegionalFormatEnvironment RegionalFormatEnvironment::FromProcess() {
    return {.lcAll = LocaleVariable("LC_ALL"),
            .lcNumeric = LocaleVariable("LC_NUMERIC"),
            .lang = LocaleVariable("LANG"),
            .lcTime = LocaleVariable("LC_TIME")};
}

std::string RegionalFormatEnvironment::NumericLocale() const {
    if (!lcAll.empty()) return lcAll;
    if (!lcNumeric.empty()) return lcNumeric;
    return lang;
}

std::string RegionalFormatEnvironment::TimeLocale() const {
    if (!lcAll.empty()) return lcAll;
    if (!lcTime.empty()) return lcTime;
    return lang;
}

std::string ShortTimePatternOf(std::string timeFormat, const std::string& amPmFormat) {
    // The composite conversions, spelled out.
    const std::string_view amPm = amPmFormat.empty() ? std::string_view("%I:%M:%S %p") : std::string_view(amPmFormat);
    // Expanding these first leaves only single conversions for the steps below: "%T" becomes
    // "%H:%M:%S" and ends as "HH:mm".
    for (const auto& [composite, parts] :
         {std::pair<std::string_view, std::string_view>{"%T", "%H:%M:%S"}, {"%R", "%H:%M"}, {"%r", amPm}}) {
        for (size_t at = timeFormat.find(composite); at != std::string::npos; at = timeFormat.find(composite, at))
            timeFormat.replace(at, composite.size(), parts);
    }
    // The seconds go with the separator before them ("%M:%S"), or else with the word after them ("%M分%S秒").
    if (const size_t seconds = timeFormat.find("%S"); seconds != std::string::npos) {
        // In "%I:%M:%S %p" this backs up over the colon, so ":%S" is erased and "%I:%M %p"
        // remains.
        size_t from = seconds;
        while (from > 0 && std::string_view(":., ").find(timeFormat[from - 1]) != std::string_view::npos) --from;
        size_t to = seconds + 2;
        // Runs only when no separator was taken in front; otherwise the space before "%p" in
        // "%M:%S %p" would be lost as well.
        if (from == seconds) {
            while (to < timeFormat.size() && timeFormat[to] != '%') ++to;
        }
        timeFormat.erase(from, to - from);
    }
    std::string pattern;
    std::string literal;
    // Literal text is gathered and written as one run before the next field, so that a word gets a
    // single pair of quotes.
    const auto flush = [&pattern, &literal] {
        if (literal.empty()) return;
        // Latin letters would read as pattern letters.
        const bool letters =
            literal.find_first_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ") != std::string::npos;
        pattern += letters ? "'" + literal + "'" : literal;
        literal.clear();
    };
    for (size_t i = 0; i < timeFormat.size(); ++i) {
        // A lone % at the very end has no conversion after it and is kept as text.
        if (timeFormat[i] != '%' || i + 1 == timeFormat.size()) {
            literal += timeFormat[i];
            continue;
        }
        const char conversion = timeFormat[++i];
        // H is the 24-hour clock and h the 12-hour one. %k and %l do not pad with a zero, hence
        // their single letters.
        const char* field = conversion == 'H'                        ? "HH"
                            : conversion == 'k'                      ? "H"
                            : conversion == 'I'                      ? "hh"
                            : conversion == 'l'                      ? "h"
                            : conversion == 'M'                      ? "mm"
                            : conversion == 'p' || conversion == 'P' ? "tt"
                                                                     : nullptr;
        // The pending literal is not flushed here, so the text on both sides of a dropped
        // conversion joins into one run.
        if (field == nullptr) continue;  // anything else has no place in a short time
        flush();
        pattern += field;
    }
    // Writes what follows the last field, such as the "分" that ends "HH時mm分".
    flush();
    // A format with no hours or minutes left tells nothing.
    if (pattern.find_first_of("Hh") == std::string::npos || pattern.find('m') == std::string::npos)
        return text::Culture::Invariant().shortTimePattern;
    return pattern;
}

std::optional<text::Culture> CultureOfLocale(const std::string& name) {
    text::Culture culture;
    // An empty name must not reach newlocale, which would take it as a request to consult the
    // environment itself.
    if (name.empty() || name == "C" || name == "POSIX") return culture;
    // A locale object of its own, so that the process's C locale, which the libraries' parsers read, stays "C".
    const locale_t locale = ::newlocale(LC_NUMERIC_MASK | LC_TIME_MASK, name.c_str(), static_cast<locale_t>(nullptr));
    if (locale == static_cast<locale_t>(nullptr)) return std::nullopt;
    // The strings nl_langinfo_l returns belong to the locale object, so all of them are read
    // before freelocale.
    culture.decimalSeparator = ::nl_langinfo_l(RADIXCHAR, locale);
    culture.groupSeparator = ::nl_langinfo_l(THOUSEP, locale);
    culture.shortTimePattern = ShortTimePatternOf(::nl_langinfo_l(T_FMT, locale), ::nl_langinfo_l(T_FMT_AMPM, locale));
    // A locale with a 24-hour clock may have no AM and PM texts; the default designators then
    // stay.
    if (const std::string am = ::nl_langinfo_l(AM_STR, locale); !am.empty()) culture.amDesignator = am;
    if (const std::string pm = ::nl_langinfo_l(PM_STR, locale); !pm.empty()) culture.pmDesignator = pm;
    ::freelocale(locale);
    // An empty group separator is kept, since a locale may write its digits ungrouped, but a
    // fraction cannot be written without a decimal separator.
    if (culture.decimalSeparator.empty()) culture.decimalSeparator = text::Culture::Invariant().decimalSeparator;
    return culture;
}

text::Culture CultureOf(const RegionalFormatEnvironment& environment, std::string* missing) {
    // `missing` is written only on a failed look-up. When two different locales are both lacking,
    // it ends up with the time locale's name, which is looked up last.
    const auto of = [missing](const std::string& name) {
        std::optional<text::Culture> culture = CultureOfLocale(name);
        if (!culture && missing) *missing = name;
        return culture.value_or(text::Culture::Invariant());
    };
    text::Culture culture = of(environment.NumericLocale());
    const std::string timeLocale = environment.TimeLocale();
    // With LANG=de_DE.UTF-8 and LC_TIME=en_US.UTF-8 the separators stay German, while the pattern
    // and designators are replaced by the American ones.
    if (timeLocale != environment.NumericLocale()) {
        text::Culture times = of(timeLocale);
        culture.shortTimePattern = std::move(times.shortTimePattern);
        culture.amDesignator = std::move(times.amDesignator);
        culture.pmDesignator = std::move(times.pmDesignator);
    }
    return culture;
}

}  // namespace px::device
