/*
 * Checks how one line of a playtest script becomes a typed command. ParseLine gives a command, or
 * an error text for a bad line, or no command for a blank or comment line. SplitWords does the
 * quoting and is tested on its own.
 */
#include "command.h"

#include <gtest/gtest.h>

namespace px::playtest {
namespace {

TEST(PlaytestCommand, ReadsEveryVerb) {
    EXPECT_FALSE(ParseLine("   # a comment").command);
    EXPECT_FALSE(ParseLine("").command);
    EXPECT_EQ(std::get<Wait>(*ParseLine("wait 1.5").command).seconds, 1.5);
    // The words after the verb decide the kind of tap: a name with an optional count gives
    // TapNode, while two numbers, as in "tap 100 200.5", give TapPoint.
    EXPECT_EQ(std::get<TapNode>(*ParseLine("tap Target 5").command).times, 5);
    EXPECT_EQ(std::get<TapNode>(*ParseLine("tap AcceptTerms").command).name, "AcceptTerms");
    EXPECT_EQ(std::get<TapPoint>(*ParseLine("tap 100 200.5").command).y, 200.5f);
    EXPECT_EQ(std::get<Drag>(*ParseLine("drag 1 2 3 4 0.5").command).x2, 3);
    EXPECT_EQ(std::get<Pinch>(*ParseLine("pinch 2").command).factor, 2);
    EXPECT_TRUE(std::holds_alternative<Back>(*ParseLine("back").command));
    EXPECT_EQ(std::get<Type>(*ParseLine(R"(type "hello world")").command).text, "hello world");
    EXPECT_EQ(std::get<Away>(*ParseLine("away 3600").command).seconds, 3600);
    EXPECT_TRUE(std::get<Expect>(*ParseLine(R"(expect "Level 2")").command).present);
    EXPECT_FALSE(std::get<Expect>(*ParseLine("expect-no Loading").command).present);
    EXPECT_EQ(std::get<Until>(*ParseLine("until s_Game 30").command).seconds, 30);
    // Without a number the wait falls back to 10 seconds.
    EXPECT_EQ(std::get<Until>(*ParseLine("until s_Game").command).seconds, 10);
    EXPECT_TRUE(std::holds_alternative<Ui>(*ParseLine("ui").command));
    EXPECT_EQ(std::get<Shot>(*ParseLine("shot out.png").command).file, "out.png");
    EXPECT_TRUE(std::holds_alternative<Quit>(*ParseLine("quit").command));
    EXPECT_EQ(std::get<Roam>(*ParseLine("roam 200").command).actions, 200);
    EXPECT_FALSE(std::get<BattleCheck>(*ParseLine("battle-check 60").command).enforce);
    // The word "strict" switches enforcement on, and a number after it sets the covered limit.
    // That limit has a range: 0.5 is taken, while 2 is refused in the next test.
    EXPECT_TRUE(std::get<BattleCheck>(*ParseLine("battle-check 8 strict").command).enforce);
    EXPECT_EQ(std::get<BattleCheck>(*ParseLine("battle-check 8 strict 0.5").command).limits.covered, 0.5);
}

TEST(PlaytestCommand, RejectsBadLinesWithAReason) {
    // Covers unknown verbs, missing or surplus words, an open quote and numbers out of range.
    // "wait nan" is listed because number parsers commonly accept nan, and "roam 2.5" because
    // actions are counted in whole numbers.
    for (const char* line : {"jump", "wait", "wait -1", "wait soon", "tap", "tap a b c", "drag 1 2 3", "pinch 0",
                             "expect \"open", "until x -2", "back now", "wait nan", "roam", "roam 0", "roam 2.5",
                             "battle-check", "battle-check 0", "battle-check 8 loose", "battle-check 8 strict 2"}) {
        const ParsedLine parsed = ParseLine(line);
        EXPECT_FALSE(parsed.command) << line;
        EXPECT_FALSE(parsed.error.empty()) << line;
    }
}

TEST(PlaytestCommand, QuotesKeepBlanksAndEscapes) {
    EXPECT_EQ(*SplitWords(R"(expect "say \"hi\" \\ now")"), (std::vector<std::string>{"expect", R"(say "hi" \ now)"}));
    // A run of blanks separates only once, but an empty pair of quotes is a word of its own, so
    // the result has three words.
    EXPECT_EQ(*SplitWords("a  \"\"  b"), (std::vector<std::string>{"a", "", "b"}));
    EXPECT_FALSE(SplitWords("\"open"));
}

}  // namespace
}  // namespace px::playtest
