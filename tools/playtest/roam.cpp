// roam: random play. Each action is one a player could make; every few dozen actions, and at the end, the screen
// must lead back to the main screen by the back key and the controls that close what they are on.

#include <algorithm>
#include <cctype>
#include <cmath>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "common/scene_management/page_scene_controller.h"
#include "common/scene_management/pop_up_scene_controller.h"
#include "engine/ui/inspection.h"
#include "session.h"

namespace px::playtest {

namespace {

constexpr size_t RecentKept = 24;
// With 100 actions the way back is checked after 40, 80 and 100, since the last action gets a
// check of its own.
constexpr int LeaveCheckInterval = 40;
// Back presses and taps allowed to reach the main screen, each followed by a second of frames.
constexpr int LeaveSteps = 30;
constexpr std::string_view MainPage = "s_EmptyPage";

// A control whose name says it closes, goes back, or ends what it is on.
bool Closes(const std::string& name) {
    // Looks for the words anywhere in the name and in any case, so BtnClose and backButton both
    // match. The character goes to tolower as unsigned because a negative char value is undefined
    // there.
    std::string lower = name;
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (std::string_view word : {"close", "back", "claim", "collect", "continue", "skip", "later", "done", "ok"}) {
        if (lower.find(word) != std::string::npos) return true;
    }
    return false;
}

Vec2 Centre(const ui::InspectedNode& node) {
    return {node.rect.x + node.rect.width * 0.5f, node.rect.y + node.rect.height * 0.5f};
}

// A finger only touches the screen: nodes of the world panned or zoomed off it are out of reach.
bool Inside(Vec2 point, Vec2 windowSize) {
    return point.x >= 0 && point.y >= 0 && point.x < windowSize.x && point.y < windowSize.y;
}

}  // namespace

// False until the game has a container and is bootstrapped, since both controllers are fetched
// from that container. After that the main page must be loaded and no pop-up may be open.
bool Session::OnMainScreen() const {
    const auto& container = game_->Runner().GetContainer();
    if (!container || !game_->Runner().IsBootstrapped().Value()) return false;
    const auto pages = container->Get<scene_management::IPageSceneController>();
    const auto popUps = container->Get<scene_management::PopUpSceneController>();
    return popUps->IsEmpty() && pages->GetIsSceneLoaded(MainPage)->Value();
}

std::string Session::RecentActions() const {
    return fmt::format("{}", fmt::join(recent_, "\n"));
}

// Plays one action and returns it as a line in the script's wording. The choices are drawn from
// random_, so adding, dropping or reordering a draw changes all later play for the same seed.
std::string Session::RandomAction() {
    std::vector<ui::InspectedNode> tappable;
    for (ui::InspectedNode& node : ui::Inspect(game_->Ui()))
        if (node.tappable && Inside(Centre(node), windowSize_)) tappable.push_back(std::move(node));
    std::uniform_real_distribution<double> unit(0, 1);
    // count must be above 0: at 0, count - 1 wraps round to the largest size_t and the index would
    // lie outside the list.
    const auto pick = [this](size_t count) { return std::uniform_int_distribution<size_t>(0, count - 1)(random_); };
    const auto point = [&] {
        return Vec2{static_cast<float>(unit(random_) * windowSize_.x),
                    static_cast<float>(unit(random_) * windowSize_.y)};
    };
    // One roll is held against rising bounds, so an action's share is the gap between two of them:
    // 0.45 to 0.55 gives Target a tenth. With nothing tappable, a roll under 0.45 falls through to
    // the Target branch.
    const double roll = unit(random_);

    if (roll < 0.45 && !tappable.empty()) {
        const ui::InspectedNode& node = tappable[pick(tappable.size())];
        const Vec2 at = Centre(node);
        TapAt(at);
        return fmt::format("tap {:.0f} {:.0f}  # {}", at.x, at.y, node.name);
    }
    if (roll < 0.55) {
        const int times = 1 + static_cast<int>(pick(6));
        const ui::TapTarget target = ui::FindTapTarget(game_->Ui(), "Target");
        if (target.status != ui::TapStatus::Tappable || !Inside(target.point, windowSize_)) {
            return "tap Target  # not tappable now";
        }
        for (int i = 0; i < times; ++i) TapAt(target.point);
        return fmt::format("tap Target {}", times);
    }
    if (roll < 0.62) {
        const Vec2 at = point();
        TapAt(at);
        return fmt::format("tap {:.0f} {:.0f}", at.x, at.y);
    }
    if (roll < 0.68) {
        // Each coordinate comes from its own call of point, and braces evaluate left to right,
        // which fixes the order of the draws. The seconds run from 0.05 to 0.40.
        const Drag drag{point().x, point().y, point().x, point().y, 0.05 + unit(random_) * 0.35};
        Execute(drag);
        return fmt::format("drag {:.0f} {:.0f} {:.0f} {:.0f} {:.2f}", drag.x1, drag.y1, drag.x2, drag.y2, drag.seconds);
    }
    if (roll < 0.70) {
        // The exponent runs from -1 to 1, so shrinking and growing are equally likely: a draw of 0
        // gives a factor of 0.5, and a draw of 0.5 gives 1.
        const auto factor = static_cast<float>(std::pow(2.0, unit(random_) * 2 - 1));
        Execute(Pinch{factor});
        return fmt::format("pinch {:.2f}", factor);
    }
    if (roll < 0.82) {
        Execute(Back{});
        return "back";
    }
    if (roll < 0.85) {
        // From ten seconds to about nine hours, most of them short.
        const double seconds = std::pow(10.0, 1 + unit(random_) * 3.5);
        // A middle draw of 0.5 gives 10 to the power 2.75, about 562 seconds, so half of these
        // stay under ten minutes.
        Execute(Away{seconds});
        return fmt::format("away {:.0f}", seconds);
    }
    if (roll < 0.86) {
        Execute(Type{"Morvantis 7"});
        return "type \"Morvantis 7\"";
    }
    // The product of two draws leans towards 0, which keeps most waits short: two draws of 0.5
    // give 0.05 + 0.25 * 0.6 = 0.20 seconds.
    const double seconds = 0.05 + unit(random_) * unit(random_) * 0.6;
    Frames(seconds);
    return fmt::format("wait {:.2f}", seconds);
}

// Returns an empty string once the main screen shows, otherwise a description of where play is
// stuck. Its presses and taps are real play that changes the game and draws from random_, but they
// are not added to recent_.
std::string Session::LeaveToMainScreen() {
    for (int step = 0; step < LeaveSteps && !engine_->HasQuit(); ++step) {
        if (OnMainScreen()) return {};
        const std::vector<std::string> before = ShownScenes();
        Frame({input::Back{}});
        Frames(1);
        if (OnMainScreen()) return {};
        // A changed list of scenes means the back key had an effect, so it is pressed again before
        // any control is tried.
        if (ShownScenes() != before) continue;
        // The back key left this screen as it was (pop-ups and some pages ignore it): a control must close it.
        std::vector<ui::InspectedNode> closers;
        std::vector<ui::InspectedNode> others;
        for (ui::InspectedNode& node : ui::Inspect(game_->Ui())) {
            if (!node.tappable || !Inside(Centre(node), windowSize_)) continue;
            (Closes(node.name) ? closers : others).push_back(std::move(node));
        }
        const std::vector<ui::InspectedNode>& choices = closers.empty() ? others : closers;
        if (choices.empty()) continue;
        const ui::InspectedNode& chosen =
            choices[std::uniform_int_distribution<size_t>(0, choices.size() - 1)(random_)];
        TapAt(Centre(chosen));
        Frames(1);
    }
    // The last step may have tapped its way out after the loop's own test, so the screen is looked
    // at once more before this counts as stuck.
    if (OnMainScreen()) return {};
    std::vector<std::string> tappable;
    std::vector<std::string> covered;
    for (const ui::InspectedNode& node : ui::Inspect(game_->Ui())) {
        if (node.tappable) {
            tappable.push_back(node.name);
            continue;
        }
        const ui::TapTarget target = ui::FindTapTarget(game_->Ui(), node.name);
        covered.push_back(target.coveredBy ? node.name + " under " + target.coveredBy->Name() : node.name);
    }
    return fmt::format("the screen cannot be left for the main screen: scenes [{}], tappable [{}], not tappable [{}]",
                       fmt::join(ShownScenes(), ", "), fmt::join(tappable, ", "), fmt::join(covered, ", "));
}

nlohmann::ordered_json Session::Execute(const Roam& command) {
    recent_.clear();
    int leaveChecks = 0;
    for (int done = 1; done <= command.actions; ++done) {
        recent_.push_back(RandomAction());
        if (recent_.size() > RecentKept) recent_.pop_front();
        // Tested before the leave check, because Frame does nothing in a game that has quit and no
        // press could get through.
        if (engine_->HasQuit()) {
            return Failure(fmt::format("the game quit at action {}; the last actions:\n{}", done, RecentActions()));
        }
        if (done % LeaveCheckInterval != 0 && done != command.actions) continue;
        ++leaveChecks;
        if (const std::string stuck = LeaveToMainScreen(); !stuck.empty()) {
            return Failure(fmt::format("at action {}, {}; the last actions:\n{}", done, stuck, RecentActions()));
        }
    }
    nlohmann::ordered_json answer = {{"ok", true}};
    answer["actions"] = command.actions;
    answer["leaveChecks"] = leaveChecks;
    return answer;
}

}  // namespace px::playtest
