/*
 * Checks which log level and text LogListenerStopped gives for each kind of exception. A table of
 * errors is walked, with a fresh recording logger installed in the runtime for each, and the one
 * line written is compared.
 */
#include "sdk/cloud/cloud_error.h"

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "core/log/log.h"
#include "core/runtime.h"

namespace px::cloud {
namespace {

class Journal final : public Logger {
public:
    void Write(LogLevel level, std::string_view message) override { lines.emplace_back(level, message); }
    std::vector<std::pair<LogLevel, std::string>> lines;
};

// A listener of the account before, refused once the player has changed accounts, only warns; any other end of
// a listener is an error.
TEST(LogListenerStoppedTest, ARefusedAccessWarnsAndAnythingElseIsAnError) {
    struct Case {
        std::exception_ptr error;
        LogLevel level;
        std::string line;
    };
    // The last case holds an int, which has no what() to quote, so its line must end in "unknown
    // error".
    const std::vector<Case> cases = {
        {std::make_exception_ptr(CloudError(CloudErrorCode::PermissionDenied, "refused")), LogLevel::Warning,
         "The inbox listener stopped: refused"},
        {std::make_exception_ptr(CloudError(CloudErrorCode::Unavailable, "offline")), LogLevel::Error,
         "The inbox listener stopped: offline"},
        {std::make_exception_ptr(std::runtime_error("broken")), LogLevel::Error, "The inbox listener stopped: broken"},
        {std::make_exception_ptr(7), LogLevel::Error, "The inbox listener stopped: unknown error"},
    };
    for (const Case& c : cases) {
        Journal journal;
        // Declared after the journal so that the scope ends first and never refers to a destroyed
        // logger.
        const RuntimeScope runtime({.logger = &journal});
        LogListenerStopped("inbox", c.error);
        // Stops the test here on a wrong count, since the checks below index the first line and an
        // empty vector has none.
        ASSERT_EQ(journal.lines.size(), 1u) << c.line;
        EXPECT_EQ(journal.lines[0].first, c.level) << c.line;
        EXPECT_EQ(journal.lines[0].second, c.line);
    }
}

}  // namespace
}  // namespace px::cloud
