/*
 * Checks how a text view turns arguments, formats and bound properties into the text of the label
 * on its own node, and how the trailing dots and user id components write through such a view.
 * Most tests get a view from the fixture, set arguments and compare the label's text at once,
 * without running a frame. The dots and the colour tween depend on time, so those tests step the
 * engine. The last test covers the free functions that shorten amounts.
 */
#include "common/ui/text/text_view.h"

#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/ui/text/numeric_abbreviation.h"
#include "common/ui/text/text_trailing_dots_animator.h"
#include "common/ui/text/user_id_text.h"
#include "core/rx/property.h"
#include "engine/scene/lifecycle_recorder.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"

namespace px::ui_kit {
namespace {

class TextViewTest : public ::testing::Test, public testing::EngineFixture {
protected:
    // Puts a label and the view on a new root node and points the fixture's label at it. A second
    // call redirects Shown() to the newer view, so a test with two views must keep the earlier
    // label or read the text another way.
    TextView& View(std::string format = {}, std::optional<int> count = std::nullopt) {
        scene::Node& node = Kept().CreateRoot("label");
        label = &node.Add<ui::Label>({});
        return node.Add<TextView>({.format = std::move(format), .formatArgumentCount = count});
    }
    std::string Shown() const { return label->Text(); }
    ui::Label* label = nullptr;
};

TEST_F(TextViewTest, WithoutAFormatTheFirstArgumentAloneIsShown) {
    // The count of 2 makes index 1 a legal argument even though no format has a place for it.
    TextView& view = View({}, 2);
    view.Set("abc");
    view.Set("second", 1);
    EXPECT_EQ(Shown(), "abc");
}

TEST_F(TextViewTest, AFormatIsFilledWithTheArgumentsSetSoFar) {
    TextView& view = View("{0}/{1}");
    EXPECT_EQ(view.FormatArgumentCount(), 2);
    view.Set(3);
    // The placeholder whose argument is not set yet is filled with nothing.
    EXPECT_EQ(Shown(), "3/");
    view.Set(5, 1);
    EXPECT_EQ(Shown(), "3/5");

    // A whole argument list renders once and leaves the stored arguments alone.
    const std::vector<std::string> texts{"a", "b"};
    view.Set(texts);
    EXPECT_EQ(Shown(), "a/b");
    // Index 0 still holds the 3 set before the list, so the result is "3/7" and not "a/7".
    view.Set("7", 1);
    EXPECT_EQ(Shown(), "3/7");
}

TEST_F(TextViewTest, ABoundPropertyFillsItsPlaceholderAtOnceAndOnEveryChange) {
    TextView& view = View("Level {0}");
    rx::Property<int> level(4);
    rx::Subscription binding = view.Set(level, 0);
    EXPECT_EQ(Shown(), "Level 4");
    level.Set(5);
    EXPECT_EQ(Shown(), "Level 5");
    // Ending the subscription cuts the link but keeps the last text, so the later 6 does not reach
    // the label.
    binding.Dispose();
    level.Set(6);
    EXPECT_EQ(Shown(), "Level 5");
}

TEST_F(TextViewTest, AColourTweenRunsFromTheLabelsColourAndEndsWithTheView) {
    TextView& view = View();
    view.SetColor({0, 0, 0, 1});
    animation::Tween tween = view.TweenColor({1, 1, 1, 1}, 0.5f);
    for (int i = 0; i < 15; ++i) Step();
    // The range is loose on purpose of the check: part of the way from 0 to 1, whatever the exact
    // curve.
    EXPECT_GT(view.GetTextColor().r, 0.2f);
    EXPECT_LT(view.GetTextColor().r, 1);
    view.GetNode().Destroy();
    Step();
    Step();
    EXPECT_FALSE(tween.IsPlaying());
}

TEST_F(TextViewTest, ProgrammingErrorsThrow) {
    TextView& view = View("{0}/{1}");
    EXPECT_THROW(view.Set("x", 2), std::out_of_range);
    // An explicit count overrules the placeholders: with 0 arguments even index 0 is out of range,
    // although the format names it.
    view.SetFormatString("{0}", 0);
    EXPECT_THROW(view.Set("x", 0), std::out_of_range);
    // Index 0 is within the count of 1 here, but the format also asks for {1}, which that count
    // does not cover, so the error is of another type.
    view.SetFormatString("{0} {1}", 1);
    EXPECT_THROW(view.Set("x", 0), std::invalid_argument);
    view.Clear();
    EXPECT_EQ(Shown(), "");
    EXPECT_THROW(view.Set(std::vector<std::string>{}), std::invalid_argument);
}

TEST_F(TextViewTest, TrailingDotsCycleBehindTheBaseTextAndAloneInAFormat) {
    TextView& plain = View();
    plain.Set("Loading");
    plain.GetNode().Add<TextTrailingDotsAnimator>({.textView = plain, .intervalTimeSeconds = 0.1f});
    TextView& formatted = View("Wait{0}");
    // The empty argument makes the base text "Wait"; the dots then take the place of {0} instead
    // of being appended to an argument.
    formatted.Set("");
    ui::Label* formattedLabel = label;
    formatted.GetNode().Add<TextTrailingDotsAnimator>({.textView = formatted, .intervalTimeSeconds = 0.1f});

    std::vector<std::string> plainSeen;
    std::vector<std::string> formattedSeen;
    // Sixty frames of 0.025 s last 1.5 s, or about 15 intervals of 0.1 s, which is enough for the
    // five texts compared below.
    for (int frame = 0; frame < 60; ++frame) {
        Step({}, TimeSpan::FromSeconds(0.025));
        const std::string& now = plain.GetText();
        if (plainSeen.empty() || plainSeen.back() != now) plainSeen.push_back(now);
        if (formattedSeen.empty() || formattedSeen.back() != formattedLabel->Text())
            formattedSeen.push_back(formattedLabel->Text());
    }
    EXPECT_EQ(std::vector<std::string>(plainSeen.begin(), plainSeen.begin() + 5),
              (std::vector<std::string>{"Loading", "Loading.", "Loading..", "Loading...", "Loading"}));
    EXPECT_EQ(std::vector<std::string>(formattedSeen.begin(), formattedSeen.begin() + 5),
              (std::vector<std::string>{"Wait", "Wait.", "Wait..", "Wait...", "Wait"}));
}

// Keeps the last text set in memory, so the test can read back what a click copied.
class MemoryClipboard final : public device::Clipboard {
public:
    void SetText(std::string_view text) override { text_ = text; }
    std::string Text() const override { return text_; }

private:
    std::string text_;
};

TEST_F(TextViewTest, TheUserIdIsShownAndItsCopyButtonCopiesTheIdShown) {
    auto clipboard = std::make_shared<MemoryClipboard>();
    ui::Button& copy = Kept().CreateRoot("copy").Add<ui::Button>({});
    TextView& view = View();
    auto& id = view.GetNode().Add<UserIdText>(
        {.model = {.defaultValue = "first"}, .copyButton = copy, .clipboard = clipboard});
    EXPECT_EQ(Shown(), "first");
    id.Model().Set("second");
    // No frame runs between the model change and the click, so the new id must already be in place
    // when the button reads it.
    copy.Click();
    EXPECT_EQ(Shown(), "second");
    EXPECT_EQ(clipboard->Text(), "second");

    // This id has no copy button. The click below still belongs to the first one, so the clipboard
    // keeps "second".
    TextView& plain = View();
    plain.GetNode().Add<UserIdText>({.model = {.defaultValue = "alone"}, .clipboard = clipboard});
    EXPECT_EQ(Shown(), "alone");
    copy.Click();
    EXPECT_EQ(clipboard->Text(), "second");
}

TEST(NumericAbbreviationTest, AbbreviatesFromTenThousandWithOneDecimal) {
    // 12345 / 1000 = 12.345 becomes "12.3k", and a zero decimal is dropped, as in "10k". Thousands
    // are the largest unit, and the limit is compared with the sign, so -50000 stays in full.
    const std::vector<std::pair<int, std::string>> cases{
        {9999, "9999"}, {10000, "10k"}, {12345, "12.3k"}, {250000, "250k"}, {1234567, "1234.6k"}, {-50000, "-50000"},
    };
    for (const auto& [amount, expected] : cases) EXPECT_EQ(AbbreviateTo10k(amount), expected) << amount;
    EXPECT_EQ(ToAbbreviatedCurrencyString(12345.5f, 0.56f), "12.3k");
    // The amount is rounded down before the limit is tested: 9999.9 gives 9999 and not "10k".
    // Below zero, -0.5 goes down to -1, where cutting off the fraction would give 0.
    EXPECT_EQ(ToAbbreviatedCurrencyString(9999.9f, 0.56f), "9999");
    EXPECT_EQ(ToAbbreviatedCurrencyString(-0.5f, 0.56f), "-1");
    text::Culture comma;
    comma.decimalSeparator = ",";
    EXPECT_EQ(AbbreviateTo10k(12345, comma), "12,3k");
}

}  // namespace
}  // namespace px::ui_kit
