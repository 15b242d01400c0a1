/*
 * Checks that the version text is three numbers joined by dots, with nothing before or after.
 */
#include "engine/device/app_info.h"

#include <regex>
#include <string>

#include <gtest/gtest.h>

namespace px::device {
namespace {

TEST(AppInfoTest, VersionComesFromTheBuild) {
    EXPECT_TRUE(std::regex_match(std::string(VersionText()), std::regex(R"(\d+\.\d+\.\d+)"))) << VersionText();
}

}  // namespace
}  // namespace px::device
