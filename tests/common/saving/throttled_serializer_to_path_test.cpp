/*
 * Checks a serializer that collects writes during a frame and passes them to an inner one at the
 * end of that frame. The recording inner serializer notes what arrives and can be told to fail or
 * throw for chosen paths. The tests drive the frame loop point by point or by whole frames, and
 * look at the recorded writes and the pending count to see what was merged, kept for a retry or
 * written on destruction.
 */
#include "common/saving/throttled_serializer_to_path.h"

#include <set>

#include <gtest/gtest.h>

#include "core/tasks/frame_loop.h"

namespace px::saving {
namespace {

struct Note {
    std::string text;
};

// Records each write as "path=text"; writes to a failing path report a failure, to a throwing one throw.
class RecordingSerializer {
public:
    template <class T>
    files::FileResult SerializeTo(const T& value, std::string_view path) {
        // The throw comes before the write is recorded and the reported failure after it, so a
        // failing path shows up in writes and a throwing one does not.
        if (throwing.contains(std::string(path))) throw std::runtime_error("encoder broke");
        writes.push_back(std::string(path) + "=" + value.text);
        if (failing.contains(std::string(path))) return files::FileResult::Failure("disk full");
        return files::FileResult::Success();
    }
    std::vector<std::string> writes;
    std::set<std::string, std::less<>> failing;
    std::set<std::string, std::less<>> throwing;
};

class ThrottledSerializerTest : public ::testing::Test {
protected:
    // Runs just the given points, which lets a test stop in the middle of a frame and look.
    void RunPoints(std::initializer_list<tasks::FramePoint> points) {
        for (const tasks::FramePoint point : points) loop.scheduler.RunPoint(point);
    }

    tasks::testing::FrameLoop loop;
    std::shared_ptr<RecordingSerializer> inner = std::make_shared<RecordingSerializer>();
    // Declared after the loop and the inner serializer, so it is destroyed before them and can
    // still write what is pending.
    ThrottledSerializerToPath<RecordingSerializer> throttled{inner};
    std::shared_ptr<Note> first = std::make_shared<Note>(Note{"a"});
    std::shared_ptr<Note> second = std::make_shared<Note>(Note{"b"});
};

TEST_F(ThrottledSerializerTest, WritesOfAFrameHappenOnceEachAtItsEndInFirstPassedOrder) {
    loop.Begin();
    RunPoints({tasks::FramePoint::Update});
    throttled.SerializeTo(first, "/one");
    throttled.SerializeTo(second, "/two");
    // The same object under a new path replaces its earlier request but keeps its place, so "/one"
    // is never written and "/one-later" still comes before "/two".
    throttled.SerializeTo(first, "/one-later");
    first->text = "a2";  // what is written is the object as it is at the end of the frame
    RunPoints({tasks::FramePoint::LateUpdate, tasks::FramePoint::PostLateUpdate});
    EXPECT_TRUE(inner->writes.empty());

    RunPoints({tasks::FramePoint::EndOfFrame});
    EXPECT_EQ(inner->writes, (std::vector<std::string>{"/one-later=a2", "/two=b"}));
    EXPECT_EQ(throttled.PendingCount(), 0u);

    // Further frames write nothing, since a finished write is no longer pending.
    loop.Frames(2);
    EXPECT_EQ(inner->writes.size(), 2u);

    // Passed once the end of the frame has been reached: written at the end of the next one.
    loop.Begin();
    RunPoints({tasks::FramePoint::Update, tasks::FramePoint::LateUpdate, tasks::FramePoint::PostLateUpdate,
               tasks::FramePoint::EndOfFrame});
    throttled.SerializeTo(second, "/two");
    EXPECT_EQ(inner->writes.size(), 2u);
    loop.Frame();
    EXPECT_EQ(inner->writes.back(), "/two=b");
}

TEST_F(ThrottledSerializerTest, AFailedWriteIsLoggedAndRetriedWithoutStoppingOtherWrites) {
    inner->failing.insert("/one");
    inner->throwing.insert("/two");
    auto third = std::make_shared<Note>(Note{"c"});
    throttled.SerializeTo(first, "/one");
    throttled.SerializeTo(second, "/two");
    throttled.SerializeTo(third, "/three");
    loop.Frame();
    // "/one" is listed because its attempt was recorded before it failed. "/two" threw and left no
    // entry, and "/three" was still reached.
    EXPECT_EQ(inner->writes, (std::vector<std::string>{"/one=a", "/three=c"}));
    EXPECT_EQ(loop.log.errors.size(), 2u);
    EXPECT_EQ(throttled.PendingCount(), 2u);

    inner->failing.clear();
    inner->throwing.clear();
    inner->writes.clear();
    // Passed anew, while the two failed writes are still pending from the frame before. They keep
    // their places, so "/three" comes last.
    throttled.SerializeTo(third, "/three");
    loop.Frame();
    EXPECT_EQ(inner->writes, (std::vector<std::string>{"/one=a", "/two=b", "/three=c"}));
    EXPECT_EQ(throttled.PendingCount(), 0u);
}

TEST_F(ThrottledSerializerTest, PendingWritesAreNotLostWithTheSerializer) {
    {
        ThrottledSerializerToPath<RecordingSerializer> shortLived{inner};
        shortLived.SerializeTo(first, "/one");
    }
    // No frame has run here: the destructor wrote the pending object itself.
    EXPECT_EQ(inner->writes, (std::vector<std::string>{"/one=a"}));
    // A frame after the destruction must not write it a second time.
    loop.Frame();
    EXPECT_EQ(inner->writes.size(), 1u);
}

}  // namespace
}  // namespace px::saving
