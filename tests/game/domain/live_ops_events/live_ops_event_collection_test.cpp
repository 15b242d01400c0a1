/*
 * Checks how server announcements become running events: the collection polls, creates a
 * controller for each announced event and keeps a countdown for it. A scripted poll supplies the
 * JSON answers and a recording factory keeps the events it creates, so a test can compare what the
 * server said with what each feature was told. Time moves only when a test runs the frame loop,
 * and the next poll falls due after 600 seconds. The last test parses responses directly, without
 * a collection.
 */
#include <deque>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/domain/live_ops_events/live_ops_event_collection_controller.h"
#include "live_ops_test_support.h"

namespace px::live_ops_events {
namespace {

using get_active_live_ops_events::RequestData;
using get_active_live_ops_events::ResponseData;
using testing_support::LiveOpsRuntime;
using testing_support::RecordingEvent;
using Calls = std::vector<std::string>;

// Answers each request with the next scripted response; an empty script fails the request.
class ScriptedPoll final : public GetActiveLiveOpsEventsHandler {
public:
    RequestData& Request() override { return request_; }
    // The count rises before the script is checked, so a failed request is counted too. Both
    // outcomes come back as finished tasks, the failure as a stored exception that surfaces when
    // the task is awaited.
    tasks::Task<ResponseData> Run() override {
        ++requests;
        if (answers.empty()) {
            return tasks::Task<ResponseData>::FromException(
                std::make_exception_ptr(utilities::RequestException("unreachable")));
        }
        ResponseData response;
        response.Parse(nlohmann::json::parse(answers.front()));
        // Each answer is used once, so a script of two answers serves exactly two polls.
        answers.pop_front();
        return tasks::Task<ResponseData>::FromResult(std::move(response));
    }

    std::deque<std::string> answers;
    int requests = 0;

private:
    RequestData request_;
};

class RecordingFactory final : public ILiveOpsEventControllerFactory {
public:
    // Types other than "known" go to the real factory, so the tests meet its own response to an
    // unknown type. Known ones are kept in order of creation, which makes made[0] the first event
    // announced.
    std::shared_ptr<ILiveOpsEventController> Create(const std::string& typeId, const nlohmann::json&) override {
        if (typeId != "known") return LiveOpsEventControllerFactory().Create(typeId, {});
        return made.emplace_back(std::make_shared<RecordingEvent>());
    }
    std::vector<std::shared_ptr<RecordingEvent>> made;
};

// Builds the server's JSON for a list of id and seconds-left pairs that share one type. An empty
// list still gives a valid answer with no events.
std::string Announce(std::vector<std::pair<std::string, double>> events, const char* type = "known") {
    nlohmann::json list = nlohmann::json::array();
    for (const auto& [id, seconds] : events) {
        list.push_back(
            {{"activeEvent", {{"id", id}, {"type", type}}}, {"config", {{"x", 1}}}, {"secondsLeft", seconds}});
    }
    return nlohmann::json{{"activeEvents", list}}.dump();
}

class LiveOpsEventCollectionTest : public testing::Test {
protected:
    // Disposes while the runtime members are still alive, so polling stops before the scheduler
    // goes away. A test may have disposed already, so Dispose has to accept a second call.
    ~LiveOpsEventCollectionTest() override { collection_.Dispose(); }
    const ILiveOpsEventActiveController& Event(const std::string& id) const {
        return *collection_.EventActiveControllers().At(id);
    }

    // Declared first so that the scheduler exists before the collection is built and outlives it.
    LiveOpsRuntime runtime_;
    std::shared_ptr<ScriptedPoll> poll_ = std::make_shared<ScriptedPoll>();
    std::shared_ptr<RecordingFactory> factory_ = std::make_shared<RecordingFactory>();
    LiveOpsEventCollectionController collection_{{}, poll_, factory_};
};

TEST_F(LiveOpsEventCollectionTest, AnnouncementsRestartWindowsAndEventsLeftOutRunDown) {
    poll_->answers = {Announce({{"a", 3600}, {"b", 700}}), Announce({{"a", 3000}}), Announce({})};
    collection_.Initialize();
    ASSERT_EQ(factory_->made.size(), 2U);
    // Reaches the second poll, which renews "a" at 3000 seconds and does not mention "b". Being
    // left out does not end "b": it keeps the 100 seconds left of its 700.
    runtime_.Run(600);
    EXPECT_EQ(poll_->requests, 2);
    // Renewing a running window calls enable again on the same event object, with no disable in
    // between.
    EXPECT_EQ(factory_->made[0]->calls, (Calls{"enable", "enable"}));
    EXPECT_NEAR(Event("a").GetTimeUntilInActive().TotalSeconds(), 3000, 1);
    // The remaining 100 seconds of "b" run out, and this natural end does call disable.
    runtime_.Run(100);
    EXPECT_FALSE(Event("b").IsActive().Value());
    EXPECT_EQ(factory_->made[1]->calls, (Calls{"enable", "disable"}));
    EXPECT_TRUE(Event("a").IsActive().Value());
}

TEST_F(LiveOpsEventCollectionTest, AZeroAnnouncementEndsAnEventWithoutDisablingIt) {
    poll_->answers = {Announce({{"a", 3600}}), Announce({{"a", 0}})};
    collection_.Initialize();
    runtime_.Run(600);
    // Zero seconds left closes the window at once but skips the disable call that a countdown
    // running out would make.
    EXPECT_FALSE(Event("a").IsActive().Value());
    EXPECT_EQ(factory_->made[0]->calls, Calls{"enable"});
}

TEST_F(LiveOpsEventCollectionTest, AnUnknownTypeOrAFailedRequestEndsThePoll) {
    poll_->answers = {Announce({{"x", 60}}, "mystery"), Announce({{"a", 60}})};
    collection_.Initialize();
    runtime_.Run(1200);
    // Two poll intervals pass, yet the second answer is never requested: the unknown type stopped
    // the loop and added no event.
    EXPECT_EQ(poll_->requests, 1);
    EXPECT_EQ(collection_.EventActiveControllers().Count(), 0U);

    LiveOpsEventCollectionController failing({}, poll_, factory_);
    // Drops the unused second answer so that the next request fails. The counter carries on from
    // 1, so a total of 2 means one attempt and no retry.
    poll_->answers.clear();
    failing.Initialize();
    runtime_.Run(1200);
    EXPECT_EQ(poll_->requests, 2);
    // The fixture's destructor disposes only collection_, so this local controller needs its own
    // call.
    failing.Dispose();
}

TEST_F(LiveOpsEventCollectionTest, DisposingEndsServerEventsQuietly) {
    poll_->answers = {Announce({{"a", 3600}})};
    collection_.Initialize();
    collection_.Dispose();
    // The entry can still be read after Dispose. It has turned inactive, and the feature received
    // no disable call.
    EXPECT_FALSE(Event("a").IsActive().Value());
    EXPECT_EQ(factory_->made[0]->calls, Calls{"enable"});
}

TEST(LiveOpsEventResponseTest, AReusedResponseIsTrimmedToTheLatestList) {
    ResponseData response;
    response.Parse(nlohmann::json::parse(Announce({{"a", 1}, {"b", 2}})));
    // The second parse shrinks the list from two entries to one and overwrites what remains, so
    // nothing of "a" or "b" is left.
    response.Parse(nlohmann::json::parse(Announce({{"c", 2.5}})));
    ASSERT_EQ(response.activeEvents.size(), 1U);
    EXPECT_EQ(response.activeEvents[0].activeEvent.id, "c");
    EXPECT_FLOAT_EQ(response.activeEvents[0].secondsLeft, 2.5F);
    // A list element that is a number instead of an object is rejected.
    EXPECT_THROW(response.Parse(nlohmann::json::parse(R"({"activeEvents":[1]})")), std::invalid_argument);
}

}  // namespace
}  // namespace px::live_ops_events
