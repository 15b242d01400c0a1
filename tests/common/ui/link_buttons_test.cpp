/*
 * Checks that clicking a button hands the right address to a link opener. The opener here records
 * addresses instead of launching them, and the tests share one through the fixture so they can
 * read back what was opened. The mail tests compare the finished link, including the optional
 * lines of its body.
 */
#include "common/ui/links/link_buttons.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/reactive_assets/typed_reactive_assets.h"
#include "engine/scene/lifecycle_recorder.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

namespace px::ui_kit {
namespace {

// Stands in for the device's opener: it notes each address in order and reports success, so
// nothing leaves the test.
class RecordingLinks final : public device::LinkOpener {
public:
    std::vector<std::string> opened;

protected:
    bool Launch(const std::string& url) override {
        opened.push_back(url);
        return true;
    }
};

class LinkButtonsTest : public ::testing::Test, public testing::EngineFixture {
protected:
    // Makes a new root each time, so every case of a test gets its own button and link component.
    ui::Button& AddButton() {
        scene::Node& node = Kept().CreateRoot("button");
        return node.Add<ui::Button>({});
    }
    std::shared_ptr<RecordingLinks> links = std::make_shared<RecordingLinks>();
};

TEST_F(LinkButtonsTest, AWebLinkOpensOnEveryClickWhileEnabled) {
    ui::Button& button = AddButton();
    auto& link = button.GetNode().Add<OpenLinkButton>({.url = "https://example.com/terms", .links = links});
    button.Click();
    // The button itself still clicks; only the link component is off, so the list must keep its
    // single entry.
    link.SetEnabled(false);
    button.Click();
    EXPECT_EQ(links->opened, std::vector<std::string>{"https://example.com/terms"});
}

TEST_F(LinkButtonsTest, TheSupportMailCarriesTheVersionAndTheUserIdAsAskedFor) {
    auto userId = std::make_shared<reactive_assets::StringReactiveAsset>();
    userId->SetValue("1234-abcd");
    struct Case {
        bool version;
        bool user;
        std::string body;
    };
    // Each optional line starts with an encoded line break, %0D%0A, and the version comes before
    // the user id. With both off, the body is left as given.
    const std::vector<Case> cases{
        {false, false, "Hello"},
        {false, true, "Hello%0D%0AUser ID: 1234-abcd"},
        {true, true, "Hello%0D%0AVersion: 1.2.3%0D%0AUser ID: 1234-abcd"},
    };
    for (const Case& c : cases) {
        ui::Button& button = AddButton();
        button.GetNode().Add<SendSupportMailLinkButton>({
            .mailAddress = "support@example.com",
            .subject = "{AppName}%20Support%20{AppName}",
            .body = "Hello",
            .includeVersionNumberInBody = c.version,
            .userIdAsset = userId,
            .includeUserIdInBody = c.user,
            .links = links,
            .appName = "Game",
            .version = "1.2.3",
        });
        button.Click();
        // The recorder is shared by all the cases, so only the last entry belongs to this one.
        EXPECT_EQ(links->opened.back(), "mailto:support@example.com?subject=Game%20Support%20Game&body=" + c.body);
    }
}

TEST_F(LinkButtonsTest, ASubjectWithoutTheTokenIsUsedUnchanged) {
    ui::Button& button = AddButton();
    auto& mail = button.GetNode().Add<SendSupportMailLinkButton>({
        .mailAddress = "help@example.com",
        .subject = "Help",
        .includeVersionNumberInBody = false,
        .includeUserIdInBody = false,
    });
    // The link is read without a click, so no opener is needed. The body key stays in the link
    // although no body was given.
    EXPECT_EQ(mail.MailLink(), "mailto:help@example.com?subject=Help&body=");
}

}  // namespace
}  // namespace px::ui_kit
