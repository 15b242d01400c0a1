#include "engine/device/regional_format.h"

#include <clocale>
#include <cstdlib>

#include <langinfo.h>
#include <locale.h>

namespace px::device {
namespace {

std::string LocaleVariable(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

}  // namespace

RegionalFormatEnvironment RegionalFormatEnvironment::FromProcess() {
    return {
        .lcAll = LocaleVariable("LC_ALL"), .lcNumeric = LocaleVariable("LC_NUMERIC"), .lang = LocaleVariable("LANG")};
}

std::string RegionalFormatEnvironment::NumericLocale() const {
    if (!lcAll.empty()) return lcAll;
    if (!lcNumeric.empty()) return lcNumeric;
    return lang;
}

std::optional<text::Culture> CultureOfLocale(const std::string& name) {
    text::Culture culture;
    if (name.empty() || name == "C" || name == "POSIX") return culture;
    // A locale object of its own, so that the process's C locale, which the libraries' parsers read, stays "C".
    const locale_t locale = ::newlocale(LC_NUMERIC_MASK, name.c_str(), static_cast<locale_t>(nullptr));
    if (locale == static_cast<locale_t>(nullptr)) return std::nullopt;
    culture.decimalSeparator = ::nl_langinfo_l(RADIXCHAR, locale);
    culture.groupSeparator = ::nl_langinfo_l(THOUSEP, locale);
    ::freelocale(locale);
    if (culture.decimalSeparator.empty()) culture.decimalSeparator = text::Culture::Invariant().decimalSeparator;
    return culture;
}

text::Culture CultureOf(const RegionalFormatEnvironment& environment, std::string* missing) {
    const std::string name = environment.NumericLocale();
    if (std::optional<text::Culture> culture = CultureOfLocale(name)) return *std::move(culture);
    if (missing) *missing = name;
    return text::Culture::Invariant();
}

}  // namespace px::device
