/*
 * Checks which links are let through, how they are handed to the opening program and what is
 * logged when that fails. The LinkOpenerTest fixture gives SpawnLinkOpener a spawner that only
 * records argument lists, and a RuntimeScope routes warnings to a logger the tests can read.
 * SpawnProgram is also run for real, and the headless link opener, haptics and clipboard are
 * checked by what they remember.
 */
#include <cerrno>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include "core/log/log.h"
#include "core/runtime.h"
#include "platform/device/headless_device.h"
#include "platform/device/spawn_link_opener.h"

namespace px::device {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class RecordingLogger final : public Logger {
public:
    void Write(LogLevel level, std::string_view message) override {
        if (level >= LogLevel::Warning) warnings.emplace_back(message);
    }
    std::vector<std::string> warnings;
};

class LinkOpenerTest : public ::testing::Test {
protected:
    // Declared before runtime_, which holds its address, so that the logger is destroyed after the
    // scope.
    RecordingLogger logger_;
    RuntimeScope runtime_{Runtime{.logger = &logger_}};
    std::vector<std::vector<std::string>> spawned_;
    SpawnLinkOpener opener_{[this](const std::vector<std::string>& argv) {
        spawned_.push_back(argv);
        // Zero counts as a successful spawn; only the failure test returns -1.
        return pid_t{0};
    }};
};

TEST_F(LinkOpenerTest, AcceptsOnlyWebAndMailLinks) {
    for (const char* url : {"https://example.com/x?a=1", "HTTP://example.com", "mailto:help@example.com?subject=Hi"}) {
        EXPECT_TRUE(IsOpenableLink(url)) << url;
    }
    // A permitted scheme is not enough: a web link needs a host and a mail link an address, a line
    // break is refused anywhere, and a leading hyphen could pass for an option.
    for (const char* url :
         {"javascript:alert(1)", "file:///etc/passwd", "ftp://example.com", "https:", "https://", "https:///etc",
          "mailto:", "example.com", "", "https://example.com/\nrm", "-https://example.com"}) {
        EXPECT_FALSE(IsOpenableLink(url)) << url;
    }
}

TEST_F(LinkOpenerTest, RefusedLinksAreLoggedAndNeverSpawned) {
    EXPECT_FALSE(opener_.Open("javascript:alert(1)"));
    EXPECT_FALSE(opener_.Open("file:///etc/passwd"));
    EXPECT_TRUE(spawned_.empty());
    ASSERT_EQ(logger_.warnings.size(), 2u);
    EXPECT_THAT(logger_.warnings[0], HasSubstr("javascript:alert(1)"));
}

TEST_F(LinkOpenerTest, ShellMetacharactersReachTheProgramAsOneArgument) {
    // The quotes, spaces and substitutions must arrive unchanged as a single element of the
    // argument list.
    const std::string url = "https://example.com/a;rm -rf ~&$(reboot)|`id`'\"";
    EXPECT_TRUE(opener_.Open(url));
    EXPECT_THAT(spawned_, ElementsAre(ElementsAre("xdg-open", url)));
}

TEST_F(LinkOpenerTest, AFailedSpawnIsReportedAndLogged) {
    SpawnLinkOpener failing([](const std::vector<std::string>&) {
        errno = ENOENT;
        return pid_t{-1};
    });
    EXPECT_FALSE(failing.Open("https://example.com"));
    ASSERT_EQ(logger_.warnings.size(), 1u);
    EXPECT_THAT(logger_.warnings[0], HasSubstr("xdg-open"));
}

TEST_F(LinkOpenerTest, SpawnsARealProgramWithoutAShell) {
    // `true` ignores its arguments; a shell would have run the command substitution and made the file.
    const std::filesystem::path marker = std::filesystem::temp_directory_path() / "link-opener-test-marker";
    // A marker left by an earlier run would fail the check below.
    std::filesystem::remove(marker);
    const pid_t child = SpawnProgram({"true", "$(touch " + marker.string() + ")"});
    ASSERT_GT(child, 0);
    int status = -1;
    // Waiting reaps the child and makes sure it has finished before the marker is looked for.
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_FALSE(std::filesystem::exists(marker));
    // A program that does not exist is reported by the call itself, not by a child's exit status.
    EXPECT_EQ(SpawnProgram({"no-such-program-anywhere"}), -1);
}

TEST(HeadlessDeviceTest, RecordsWhatItWasAsked) {
    HeadlessLinkOpener links;
    EXPECT_FALSE(links.Open("file:///x"));
    EXPECT_TRUE(links.Open("mailto:a@b.c"));
    EXPECT_THAT(links.Opened(), ElementsAre("mailto:a@b.c"));

    HeadlessHaptics haptics;
    haptics.Play("Light");
    haptics.SetEnabled(false);
    // Played while disabled, so it leaves no record.
    haptics.Play("Heavy");
    EXPECT_THAT(haptics.Played(), ElementsAre("Light"));

    HeadlessClipboard clipboard;
    clipboard.SetText("user-1");
    EXPECT_EQ(clipboard.Text(), "user-1");
}

}  // namespace
}  // namespace px::device
