#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace px::playtest {

struct Wait {
    double seconds = 0;
};
struct TapNode {
    std::string name;
    int times = 1;
};
struct TapPoint {
    float x = 0;
    float y = 0;
};
struct Drag {
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    double seconds = 0;
};
struct Pinch {
    float factor = 1;
};
struct Back {};
struct Type {
    std::string text;
};
struct Away {
    double seconds = 0;
};
struct Expect {
    std::string text;
    bool present = true;
};
struct Until {
    std::string text;
    double seconds = 10;
};
struct Ui {};
struct Shot {
    std::string file;
};
struct Quit {};
// Quits as a player would and starts the game again on the same data folder and clock.
struct Restart {};
// Plays this many random actions: taps on what is tappable and anywhere, drags, pinches, back, going away, waits.
struct Roam {
    int actions = 0;
};
// What the battle may show at most, as shares of the crystal and of the window's width.
struct BattleLimits {
    double covered = 0.17;
    int numbers = 8;
    double crystalWidth = 1.0 / 3;
};
// Plays the game screen for this long, tapping the target, and reports what covered the crystal, the floating
// numbers seen at once and lying on one another, the crystal's width and the pool warnings; `strict` fails on a
// breach of the limits, with the covered share's own when given.
struct BattleCheck {
    double seconds = 0;
    bool enforce = false;
    BattleLimits limits;
};

using Command = std::variant<Wait, TapNode, TapPoint, Drag, Pinch, Back, Type, Away, Expect, Until, Ui, Shot, Quit,
                             Restart, Roam, BattleCheck>;

// One line of a script: a command, nothing (blank or a # comment), or an error that says what is wrong.
struct ParsedLine {
    std::optional<Command> command;
    std::string error;
};

ParsedLine ParseLine(std::string_view line);

// Splits at blanks; "double quotes" keep blanks inside a word, and \" or \\ inside quotes escape.
// Returns nothing when a quote is left open.
std::optional<std::vector<std::string>> SplitWords(std::string_view line);

}  // namespace px::playtest
