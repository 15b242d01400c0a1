/*
 * Checks, by clicks and model changes on nodes made by hand, that two settings components do their
 * work: one turns button clicks into opened addresses, the other shows a user ID once its model
 * holds one. A link opener that records addresses stands in for the platform, so nothing is really
 * launched.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/device/app_info.h"
#include "engine/scene/lifecycle_recorder.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/presentation/settings/settings_links.h"
#include "game/presentation/settings/user_id_text.h"

namespace px::presentation {
namespace {

using ::testing::ElementsAre;

class RecordingLinks final : public device::LinkOpener {
public:
    std::vector<std::string> opened;

protected:
    // Returning true reports each launch as a success; the addresses are kept in click order,
    // which ElementsAre relies on.
    bool Launch(const std::string& url) override {
        opened.push_back(url);
        return true;
    }
};

TEST(SettingsLinksTest, EachButtonOpensItsAddress) {
    px::testing::EngineFixture fixture;
    RecordingLinks links;
    scene::Node& root = fixture.Kept().CreateRoot("Settings");
    ui::Button& website = root.AddChild("Website").Add<ui::Button>({});
    ui::Button& support = root.AddChild("Support").Add<ui::Button>({});
    root.Add<SettingsLinks>({.links = &links,
                             .websiteUrl = "https://example.com/morvantis",
                             .supportMail = "help@example.com",
                             .website = scene::Ref(website),
                             .support = scene::Ref(support)});
    website.Click();
    support.Click();
    EXPECT_THAT(links.opened,
                ElementsAre("https://example.com/morvantis",
                            "mailto:help@example.com?subject=Morvantis%20" + std::string(device::VersionText())));

    // Two links are open by now, so one more click must give 3; a click handler left over from
    // before the disable would make it 4.
    root.SetActive(false);
    root.SetActive(true);
    website.Click();
    EXPECT_EQ(links.opened.size(), 3u) << "enabled again, one click opens one link";
}

TEST(UserIdTextTest, ShowsTheIdOnlyOnceThereIsOne) {
    px::testing::EngineFixture fixture;
    scene::Node& root = fixture.Kept().CreateRoot("About");
    ui::Label& label = root.AddChild("UserId").Add<ui::Label>({});
    UserIdText& text = root.Add<UserIdText>({.label = scene::Ref(label)});
    // The model is still empty here, so the label's node must be inactive before the first Set.
    EXPECT_FALSE(label.GetNode().ActiveSelf());

    text.Model().Set("a1b2");
    EXPECT_TRUE(label.GetNode().ActiveSelf());
    EXPECT_EQ(label.Text(), "User ID: a1b2");
}

}  // namespace
}  // namespace px::presentation
