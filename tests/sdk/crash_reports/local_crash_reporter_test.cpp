/*
 * Checks that LocalCrashReporter writes each thing it is told to the runtime's logger as one line
 * and remembers the user id and collection switch.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/log/log.h"
#include "core/runtime.h"
#include "sdk/crash_reports/crash_reporter.h"

namespace px::crash_reports {
namespace {

using ::testing::ElementsAre;

class Lines final : public Logger {
public:
    void Write(LogLevel, std::string_view message) override { lines.emplace_back(message); }
    std::vector<std::string> lines;
};

TEST(LocalCrashReporter, WritesWhatItIsToldToTheLog) {
    // Declared before the scope that points at it, so it is still alive when the scope ends.
    Lines log;
    const RuntimeScope runtime({.logger = &log});
    LocalCrashReporter reporter;
    reporter.SetUserId("player-7");
    reporter.SetCollectionEnabled(true);
    reporter.Log("Ad failed to display");
    reporter.LogException(std::make_exception_ptr(std::runtime_error("No hero available")));
    // A null exception_ptr cannot be rethrown to get its text, so it needs wording of its own.
    reporter.LogException(nullptr);
    EXPECT_EQ(reporter.UserId(), "player-7");
    EXPECT_TRUE(reporter.IsCollectionEnabled());
    // ElementsAre fixes both count and order. As the getters ran just before, it also shows that
    // reading the state logs nothing.
    EXPECT_THAT(log.lines,
                ElementsAre("Crash reports: user id player-7", "Crash reports: collection on",
                            "Crash report log: Ad failed to display", "Crash report, non-fatal: No hero available",
                            "Crash report, non-fatal: no error given"));
}

}  // namespace
}  // namespace px::crash_reports
