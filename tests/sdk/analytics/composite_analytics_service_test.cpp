/*
 * Checks the service that passes each analytics call on to a list of sinks. Names of events and
 * parameters are validated first, so a bad one throws before a sink is called. Accepted calls then
 * reach the sinks with the same arguments, and a stream of values is followed for all of them
 * through one subscription. Two recording sinks stand at the end and keep each call as a line of
 * text.
 */
#include "sdk/analytics/composite_analytics_service.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/rx/subject.h"
#include "recording_analytics_service.h"

namespace px::analytics {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing::RecordingAnalyticsService;

class CompositeAnalyticsServiceTest : public ::testing::Test {
protected:
    // The sinks are declared before the composite, because members are initialised in this order
    // and the composite's initialiser reads both.
    std::shared_ptr<RecordingAnalyticsService> first = std::make_shared<RecordingAnalyticsService>();
    std::shared_ptr<RecordingAnalyticsService> second = std::make_shared<RecordingAnalyticsService>();
    CompositeAnalyticsService composite{{first, second}};
};

TEST_F(CompositeAnalyticsServiceTest, ForwardsEveryCallToEverySinkInOrder) {
    // A named variable and not a temporary, so that its address can be compared with the one each
    // sink saw.
    const AnalyticsAttributes attributes{{"amount", 50.0f}, {"source", std::string("shop-offer 1")}};
    composite.LogEvent("hard_currency_added", attributes);
    composite.LogEvent("level_up", "level", int32_t{3});
    composite.LogAdRevenuePaid("Some Network", "unit", "USD", 0.5, nullptr);
    composite.SetEnabled("user-1");
    for (const auto& sink : {first, second}) {
        EXPECT_THAT(sink->calls, ElementsAre("hard_currency_added {amount=50, source=\"shop-offer 1\"}",
                                             "level_up {level=3}", "revenue Some Network", "enabled user-1"));
    }
    // The attributes reach every sink as the same instance.
    EXPECT_EQ(first->lastAttributes, &attributes);
    EXPECT_EQ(second->lastAttributes, &attributes);
}

TEST_F(CompositeAnalyticsServiceTest, RejectsIllegalNamesBeforeAnySinkHearsOfThem) {
    // Each name holds a forbidden character: a hyphen, a blank, a dollar sign, a slash or a square
    // bracket.
    for (const char* name : {"hard-currency_added", "a b", "cost$", "a/b", "list[0]", "x]"}) {
        EXPECT_THROW(composite.LogEvent(name), std::invalid_argument) << name;
        EXPECT_THROW(composite.LogEvent("ok", name, 1.0), std::invalid_argument) << name;
        // The bad name is the second attribute, after a valid one, so checking only the first
        // would let it pass.
        EXPECT_THROW(composite.LogEvent("ok", {{"fine", 1}, {name, 2}}), std::invalid_argument) << name;
    }
    rx::Subject<int32_t> values;
    // Throws on the call itself, before the stream has sent a value.
    EXPECT_THROW((void)composite.LogChangeEvents("bad name", "value", values.AsObservable()), std::invalid_argument);
    // Also covers the calls whose event name "ok" was valid: a bad parameter name stops the whole
    // event.
    EXPECT_THAT(first->calls, IsEmpty());
    // Repeats a refused call to read its message, which quotes the offending name.
    try {
        composite.LogEvent("hard-currency_added");
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(),
                     "Event name or parameter 'hard-currency_added' contains illegal characters. Event names must not "
                     "contain spaces, dollar signs, slashes, square brackets, or hyphens.");
    }
    // Values are not names; case, length, other punctuation and the empty name pass.
    composite.LogEvent("Mixed.Case_name!", {{"source", std::string("with-hyphen and space")}});
    composite.LogEvent("");
    // Two calls got through, the mixed-case event and the one with the empty name; the refused
    // ones left nothing.
    EXPECT_EQ(first->calls.size(), 2u);
}

TEST_F(CompositeAnalyticsServiceTest, ChangeEventsEndForEverySinkWithOneSubscription) {
    rx::Subject<int32_t> values;
    rx::Subscription subscription = composite.LogChangeEvents("prestige", "level", values.AsObservable());
    values.OnNext(2);
    // One Dispose ends the stream for both sinks, so the 3 that follows reaches neither.
    subscription.Dispose();
    values.OnNext(3);
    EXPECT_THAT(first->calls, ElementsAre("prestige {level=2}"));
    EXPECT_THAT(second->calls, ElementsAre("prestige {level=2}"));

    // With no sinks, following a stream still works and names are still checked, so a bad name
    // does not go unnoticed just because nobody listens.
    CompositeAnalyticsService empty({});
    rx::Subscription none = empty.LogChangeEvents("prestige", "level", values.AsObservable());
    EXPECT_THROW(empty.LogEvent("a-b"), std::invalid_argument);
}

}  // namespace
}  // namespace px::analytics
