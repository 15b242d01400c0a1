/*
 * Feeds pointer, key and text events to the UI and checks what its components make of them. Press,
 * Move, Release and Step each run one frame, so the order of calls is the order in time. Results
 * are read from lists that the handlers fill, or from the text input and the label it writes to.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/ui/label.h"
#include "engine/ui/text_input.h"
#include "ui_fixture.h"

namespace px::testing {
namespace {

using ::testing::ElementsAre;
using ui::RectTransform;

// Notes the drag events it hears.
class DragRecorder final : public scene::Component, public ui::DragHandler {
public:
    void OnBeginDrag(const ui::PointerEvent& event) override { events.push_back(Note("begin", event)); }
    void OnDrag(const ui::PointerEvent& event) override { events.push_back(Note("drag", event)); }
    void OnEndDrag(const ui::PointerEvent& event) override { events.push_back(Note("end", event)); }
    // Keeps x alone, as the drags here run level.
    static std::string Note(const char* what, const ui::PointerEvent& event) {
        return fmt::format("{} {}", what, event.position.x);
    }
    std::vector<std::string> events;
};

class InputTest : public ::testing::Test, public TextUiFixture {
protected:
    scene::Node& canvas = MakeCanvas("Canvas");
};

TEST_F(InputTest, DragsBeginPastTheThresholdAndEndOnRelease) {
    scene::Node& pad = Box(canvas, "Pad", PixelBox(0, 0, 1016, 1000));
    pad.Add<ui::Blocker>();
    auto& recorder = pad.Add<DragRecorder>();
    Press({100, 500});
    Move({110, 500});  // within the threshold of 24
    // 30 pixels from the press passes 24, so this one move gives both the begin and the first
    // drag, at its own x and not at the press's 100.
    Move({130, 500});
    Move({160, 500});
    // The release lies 10 further on, so it sends a last drag before the end.
    Release({170, 500});
    EXPECT_THAT(recorder.events, ElementsAre("begin 130", "drag 130", "drag 160", "drag 170", "end 170"));
}

TEST_F(InputTest, BackKeyGoesToTheNewestHandlerThatTakesIt) {
    std::vector<std::string> heard;
    auto first = ui.PushBackHandler([&] {
        heard.emplace_back("first");
        return true;
    });
    auto passing = ui.PushBackHandler([&] {
        heard.emplace_back("passing");
        return false;
    });
    // The newest handler is asked first; its false passes the key on to the older one, whose true
    // takes it.
    Step({input::Back{}});
    EXPECT_THAT(heard, ElementsAre("passing", "first"));
    passing.Dispose();
    first.Dispose();
    // The list is not cleared, so two entries still mean that neither disposed handler was called.
    Step({input::Back{}});
    EXPECT_THAT(heard, ElementsAre("passing", "first"));
}

TEST_F(InputTest, TextInputEditsOneCleanLineWhileFocused) {
    scene::Node& field = Box(canvas, "Name", PixelBox(0, 0, 600, 100));
    field.Add<ui::Blocker>();
    auto& shown = Box(field, "Text", RectTransform::Stretch()).Add<ui::Label>({});
    auto& input = field.Add<ui::TextInput>({.placeholder = "Your name", .maxLength = 5, .label = shown});
    Step();
    EXPECT_EQ(shown.Text(), "Your name");

    Step({input::TextInput{"ignored"}});
    EXPECT_EQ(input.Text().Value(), "");
    Tap({300, 50});
    ASSERT_TRUE(input.Focused());
    EXPECT_EQ(input.State(), ui::SelectionState::Selected);
    Step({input::TextInput{"Zoë\n\x01\xFF"}});
    EXPECT_EQ(input.Text().Value(), "Zoë\xEF\xBF\xBD");  // line break and control dropped, a bad byte replaced
    // Four characters are in already, so of these two only the first fits.
    Step({input::TextInput{"ab"}});
    // Split in two because a hex escape takes in every hex digit that follows: the "a" would
    // become part of \xBD.
    EXPECT_EQ(input.Text().Value(),
              "Zoë\xEF\xBF\xBD"
              "a");  // five characters at most
    // All three arrive in one frame and take the "a", the three-byte replacement and the two-byte
    // "ë".
    Step({input::Backspace{}, input::Backspace{}, input::Backspace{}});
    EXPECT_EQ(input.Text().Value(), "Zo");  // whole characters, however many bytes
    EXPECT_EQ(shown.Text(), "Zo");

    Tap({900, 1500});  // elsewhere
    EXPECT_FALSE(input.Focused());
    Step({input::TextInput{"x"}});
    EXPECT_EQ(input.Text().Value(), "Zo");
    Tap({300, 50});
    Step({input::Back{}});
    EXPECT_FALSE(input.Focused());
}

}  // namespace
}  // namespace px::testing
