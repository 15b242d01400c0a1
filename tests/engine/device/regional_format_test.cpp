#include "engine/device/regional_format.h"

#include <gtest/gtest.h>

namespace px::device {
namespace {

TEST(RegionalFormatTest, TheNumbersFollowLcAllThenLcNumericThenLang) {
    struct Case {
        RegionalFormatEnvironment environment;
        const char* locale;
    };
    const Case cases[] = {
        {{.lcAll = "de_DE.UTF-8", .lcNumeric = "fr_FR.UTF-8", .lang = "en_US.UTF-8"}, "de_DE.UTF-8"},
        {{.lcNumeric = "fr_FR.UTF-8", .lang = "en_US.UTF-8"}, "fr_FR.UTF-8"},
        {{.lang = "en_US.UTF-8"}, "en_US.UTF-8"},
        {{}, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(c.environment.NumericLocale(), c.locale);
}

TEST(RegionalFormatTest, NoLocaleOrTheCLocaleWritesAPoint) {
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
    const Case cases[] = {
        {"de_DE.UTF-8", ",", "."},
        {"fr_FR.UTF-8", ",", "\u202f"},
        {"en_US.UTF-8", ".", ","},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        const auto culture = CultureOfLocale(c.locale);
        if (!culture) {
            GTEST_SKIP() << "This machine has no locale data for " << c.locale
                         << " (on Debian: install locales-all, or generate the locale)";
        }
        EXPECT_EQ(culture->decimalSeparator, c.decimal);
        EXPECT_EQ(culture->groupSeparator, c.group);
    }
}

TEST(RegionalFormatTest, ALocaleTheDatabaseLacksFallsBackToAPointAndIsNamed) {
    EXPECT_FALSE(CultureOfLocale("xx_NOWHERE.UTF-8").has_value());
    std::string missing;
    const text::Culture culture = CultureOf({.lang = "xx_NOWHERE.UTF-8"}, &missing);
    EXPECT_EQ(culture.decimalSeparator, ".");
    EXPECT_EQ(missing, "xx_NOWHERE.UTF-8");
}

}  // namespace
}  // namespace px::device
