/*
 * Checks how environment values become a text culture: one name is picked for numbers and one for
 * times, the name is looked up in the machine's locale data, and the lookup gives separators, a
 * time pattern and day-half names. The empty name, C and POSIX need no such data; tests of real
 * locales skip themselves where it is absent.
 */
#include "engine/device/regional_format.h"

#include <gtest/gtest.h>

namespace px::device {
namespace {

TEST(RegionalFormatTest, TheNumbersFollowLcAllThenLcNumericThenLang) {
    struct Case {
        RegionalFormatEnvironment environment;
        const char* locale;
    };
    // Each row drops the variable that won the row above, so the next in rank shows through. The
    // last row sets nothing and gives the empty name.
    const Case cases[] = {
        {{.lcAll = "de_DE.UTF-8", .lcNumeric = "fr_FR.UTF-8", .lang = "en_US.UTF-8"}, "de_DE.UTF-8"},
        {{.lcNumeric = "fr_FR.UTF-8", .lang = "en_US.UTF-8"}, "fr_FR.UTF-8"},
        {{.lang = "en_US.UTF-8"}, "en_US.UTF-8"},
        {{}, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(c.environment.NumericLocale(), c.locale);
}

TEST(RegionalFormatTest, NoLocaleOrTheCLocaleWritesAPoint) {
    // The C locale itself defines no group separator, so the comma is a rule of CultureOfLocale,
    // not a value read from the locale.
    for (const char* name : {"", "C", "POSIX"}) {
        SCOPED_TRACE(name);
        const auto culture = CultureOfLocale(name);
        ASSERT_TRUE(culture.has_value());
        EXPECT_EQ(culture->decimalSeparator, ".");
        EXPECT_EQ(culture->groupSeparator, ",");
    }
}

TEST(RegionalFormatTest, ALocaleGivesTheSeparatorsOfTheLocaleDatabase) {
    struct Case {
        const char* locale;
        const char* decimal;
        const char* group;
    };
    // The French group separator is one character but three bytes in UTF-8, so separators have to
    // be strings, not single chars.
    const Case cases[] = {
        {"de_DE.UTF-8", ",", "."},
        {"fr_FR.UTF-8", ",", "\u202f"},
        {"en_US.UTF-8", ".", ","},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        const auto culture = CultureOfLocale(c.locale);
        // The skip returns from the whole test, so rows after the first absent locale are not
        // checked.
        if (!culture) {
            GTEST_SKIP() << "This machine has no locale data for " << c.locale
                         << " (on Debian: install locales-all, or generate the locale)";
        }
        EXPECT_EQ(culture->decimalSeparator, c.decimal);
        EXPECT_EQ(culture->groupSeparator, c.group);
    }
}

TEST(RegionalFormatTest, TheShortTimePatternIsTheTimeFormatWithoutSeconds) {
    struct Case {
        const char* format;
        const char* amPm;
        const char* pattern;
    };
    // Dropping the seconds also drops the mark tied to them, before or after. %r expands through
    // amPm, or to a 12-hour default when that is empty. A literal h is quoted because h is itself
    // a pattern letter, and a format without hours and minutes falls back to HH:mm.
    const Case cases[] = {
        {"%T", "", "HH:mm"},
        {"%H:%M:%S", "", "HH:mm"},
        {"%r", "%I:%M:%S %p", "hh:mm tt"},
        {"%r", "", "hh:mm tt"},
        {"%l.%M.%S %P", "", "h.mm tt"},
        {"%H\u6642%M\u5206%S\u79d2", "", "HH\u6642mm\u5206"},
        {"%Hh%M", "", "HH'h'mm"},
        {"%S", "", "HH:mm"},
    };
    for (const Case& c : cases) EXPECT_EQ(ShortTimePatternOf(c.format, c.amPm), c.pattern) << c.format;

    for (const char* name : {"", "C", "POSIX"}) EXPECT_EQ(CultureOfLocale(name)->shortTimePattern, "HH:mm") << name;
    const auto german = CultureOfLocale("de_DE.UTF-8");
    const auto american = CultureOfLocale("en_US.UTF-8");
    if (!german || !american) GTEST_SKIP() << "This machine has no locale data for de_DE and en_US";
    EXPECT_EQ(german->shortTimePattern, "HH:mm");
    EXPECT_EQ(american->shortTimePattern, "hh:mm tt");
    EXPECT_EQ(american->pmDesignator, "PM");

    // Times follow LC_TIME where numbers follow LC_NUMERIC.
    const text::Culture mixed = CultureOf({.lcNumeric = "de_DE.UTF-8", .lang = "de_DE.UTF-8", .lcTime = "en_US.UTF-8"});
    EXPECT_EQ(mixed.decimalSeparator, ",");
    // Lang is German too, so HH:mm here would mean that lcTime had been passed over.
    EXPECT_EQ(mixed.shortTimePattern, "hh:mm tt");
}

TEST(RegionalFormatTest, ALocaleTheDatabaseLacksFallsBackToAPointAndIsNamed) {
    EXPECT_FALSE(CultureOfLocale("xx_NOWHERE.UTF-8").has_value());
    std::string missing;
    // Unlike CultureOfLocale, which returns an empty optional, CultureOf still returns a usable
    // culture and hands the failed name back through the optional pointer.
    const text::Culture culture = CultureOf({.lang = "xx_NOWHERE.UTF-8"}, &missing);
    EXPECT_EQ(culture.decimalSeparator, ".");
    EXPECT_EQ(missing, "xx_NOWHERE.UTF-8");
}

}  // namespace
}  // namespace px::device
