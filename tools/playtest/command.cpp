/*
 * Turns one line of script text into a typed command, or into a message that says why it cannot.
 * ParseLine drops blank and comment lines, has SplitWords cut the rest into words, and picks a
 * branch by the first word. That branch checks the word count before it reads an argument,
 * converts numbers through ParseNumber and checks their ranges. Nothing is kept between calls and
 * nothing is run here: main.cpp passes the command on to Session::Run.
 */
#include "command.h"

#include <charconv>
#include <cmath>

namespace px::playtest {

namespace {

// The whole word must be a finite number. from_chars stops at the first character it cannot use,
// so "12s" ends short of the word's end and is refused. It also reads "inf" and "nan", which only
// the isfinite test turns away.
std::optional<double> ParseNumber(const std::string& word) {
    double value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

ParsedLine Fail(std::string message) {
    return {std::nullopt, std::move(message)};
}

// Reads every word after the verb as a number, or says which one is not.
bool ParseNumbers(const std::vector<std::string>& words, std::vector<double>& numbers, std::string& error) {
    for (size_t i = 1; i < words.size(); ++i) {
        const auto number = ParseNumber(words[i]);
        if (!number) {
            error = "\"" + words[i] + "\" is not a number";
            return false;
        }
        numbers.push_back(*number);
    }
    return true;
}

}  // namespace

std::optional<std::vector<std::string>> SplitWords(std::string_view line) {
    std::vector<std::string> words;
    std::string word;
    bool inWord = false;
    bool quoted = false;
    for (size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted) {
            // A backslash before anything but a quote or another backslash stays as text, so
            // "C:\dir" keeps its own. The ++i steps over the escaped character, which would
            // otherwise be read again and could close the quote.
            if (c == '\\' && i + 1 < line.size() && (line[i + 1] == '"' || line[i + 1] == '\\')) {
                word += line[++i];
            } else if (c == '"') {
                quoted = false;
            } else {
                word += c;
            }
        } else if (c == '"') {
            quoted = true;
            // Marks a word as begun even if no character follows, so "" yields an empty word. A
            // quote can also open mid-word: a"b c"d is the one word ab cd.
            inWord = true;
        } else if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
            if (inWord) words.push_back(std::move(word));
            // A moved-from string has no guaranteed content, so it is cleared before the next word
            // is built in it.
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (quoted) return std::nullopt;
    if (inWord) words.push_back(std::move(word));
    return words;
}

ParsedLine ParseLine(std::string_view line) {
    const size_t first = line.find_first_not_of(" \t\r\n");
    // A # starts a comment only as the first character that is not blank. Past this test the line
    // holds at least one word, which is what makes words[0] below valid.
    if (first == std::string_view::npos || line[first] == '#') return {};
    const auto split = SplitWords(line);
    if (!split) return Fail("a quote is not closed");
    const std::vector<std::string>& words = *split;
    const std::string& verb = words[0];
    const size_t arguments = words.size() - 1;
    auto usage = [&](std::string_view form) { return Fail("usage: " + std::string(form)); };

    if (verb == "wait" || verb == "away") {
        std::vector<double> n;
        std::string error;
        if (arguments != 1) return usage(verb + " SECONDS");
        if (!ParseNumbers(words, n, error)) return Fail(error);
        if (n[0] < 0) return Fail("the seconds must not be negative");
        if (verb == "wait") return {Wait{n[0]}, {}};
        return {Away{n[0]}, {}};
    }
    if (verb == "tap") {
        if (arguments == 2) {
            // Two numbers are always a point, so tap 3 2 goes to x 3, y 2 and never to a node
            // named 3. After a name, the second word must be a whole number from 1 to 1000: tap
            // Target 5 gives five taps, while 0 or 2.5 gets the usage line.
            const auto x = ParseNumber(words[1]);
            const auto y = ParseNumber(words[2]);
            if (x && y) return {TapPoint{static_cast<float>(*x), static_cast<float>(*y)}, {}};
            if (!x && y && *y >= 1 && *y == std::floor(*y) && *y <= 1000) {
                return {TapNode{words[1], static_cast<int>(*y)}, {}};
            }
            return usage("tap NAME [TIMES] or tap X Y");
        }
        if (arguments == 1) return {TapNode{words[1], 1}, {}};
        return usage("tap NAME [TIMES] or tap X Y");
    }
    if (verb == "drag") {
        std::vector<double> n;
        std::string error;
        if (arguments != 5) return usage("drag X1 Y1 X2 Y2 SECONDS");
        if (!ParseNumbers(words, n, error)) return Fail(error);
        if (n[4] < 0) return Fail("the seconds must not be negative");
        return {Drag{static_cast<float>(n[0]), static_cast<float>(n[1]), static_cast<float>(n[2]),
                     static_cast<float>(n[3]), n[4]},
                {}};
    }
    if (verb == "pinch") {
        std::vector<double> n;
        std::string error;
        if (arguments != 1) return usage("pinch FACTOR");
        if (!ParseNumbers(words, n, error)) return Fail(error);
        if (n[0] <= 0) return Fail("the factor must be above 0");
        return {Pinch{static_cast<float>(n[0])}, {}};
    }
    if (verb == "type") {
        if (arguments != 1) return usage("type TEXT (quote it when it has blanks)");
        return {Type{words[1]}, {}};
    }
    if (verb == "expect" || verb == "expect-no") {
        if (arguments != 1) return usage(verb + " TEXT (quote it when it has blanks)");
        return {Expect{words[1], verb == "expect"}, {}};
    }
    if (verb == "until") {
        if (arguments < 1 || arguments > 2) return usage("until TEXT [SECONDS]");
        Until until{words[1]};
        if (arguments == 2) {
            const auto seconds = ParseNumber(words[2]);
            if (!seconds || *seconds < 0) return Fail("\"" + words[2] + "\" is not a number of seconds");
            until.seconds = *seconds;
        }
        return {until, {}};
    }
    if (verb == "shot") {
        if (arguments != 1) return usage("shot FILE.png");
        return {Shot{words[1]}, {}};
    }
    if (verb == "roam") {
        const auto actions = arguments == 1 ? ParseNumber(words[1]) : std::nullopt;
        // The upper bound keeps the cast to int below in range, and floor refuses a fraction such
        // as 2.5.
        if (!actions || *actions < 1 || *actions != std::floor(*actions) || *actions > 1e9) {
            return usage("roam ACTIONS (a whole number above 0)");
        }
        return {Roam{static_cast<int>(*actions)}, {}};
    }
    if (verb == "battle-check") {
        const auto seconds = arguments >= 1 ? ParseNumber(words[1]) : std::nullopt;
        const bool strict = arguments >= 2 && words[2] == "strict";
        const auto covered = arguments == 3 ? ParseNumber(words[3]) : std::nullopt;
        // The ternaries above turn a missing word and an unreadable one alike into nothing, so the
        // word count is tested here as well. battle-check 30 strict 0.25 gives 30 seconds,
        // enforced, with 0.25 in place of the default covered share.
        if (!seconds || *seconds <= 0 || arguments > 3 || (arguments >= 2 && !strict) ||
            (arguments == 3 && (!covered || *covered <= 0 || *covered > 1))) {
            return usage("battle-check SECONDS [strict [COVERED]]");
        }
        BattleCheck check{.seconds = *seconds, .enforce = strict};
        if (covered) check.limits.covered = *covered;
        return {check, {}};
    }
    if (verb == "back" || verb == "ui" || verb == "quit" || verb == "restart") {
        if (arguments != 0) return usage(verb);
        if (verb == "back") return {Back{}, {}};
        if (verb == "ui") return {Ui{}, {}};
        if (verb == "restart") return {Restart{}, {}};
        return {Quit{}, {}};
    }
    return Fail("unknown command \"" + verb + "\"");
}

}  // namespace px::playtest
