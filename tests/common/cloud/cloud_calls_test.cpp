/*
 * Runs cloud function calls and document reads against a local cloud and checks the retry rule
 * they share: a failing operation is tried three times, and the last error then reaches the caller
 * unchanged. Function calls also log the final failure and send it to the crash reporter, while
 * reads raise an event if the device was offline. The fixture's frame loop runs the tasks and
 * collects the logged errors.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/cloud/cloud_document_reads.h"
#include "common/cloud/cloud_functions_request_handler.h"
#include "sdk/cloud/local_cloud_fixture.h"

namespace px::cloud_services {
namespace {

struct PollRequest final : utilities::IParseableToDictionary {
    std::string region;
    void PopulateDictionary(nlohmann::json& dictionary) const override {
        // An empty region writes no key at all, which lets a test see whether a key from an
        // earlier call is still being sent.
        if (!region.empty()) dictionary["region"] = region;
    }
};

struct PollResponse final : utilities::IParseableFromDictionary {
    std::vector<std::string> keys;
    void Parse(const nlohmann::json& dictionary) override {
        if (!dictionary.is_object()) throw std::runtime_error("not a map");
        keys.clear();
        // The function answers with the data it was sent, so these are the keys of the request. A
        // json object iterates in key order, hence clientVersion comes before region.
        for (const auto& [key, value] : dictionary.at("got").items()) keys.push_back(key);
    }
};

// Counts the reports it is sent.
class CountingCrashReporter final : public crash_reports::ICrashReporter {
public:
    void SetUserId(std::string_view) override {}
    void SetCollectionEnabled(bool) override {}
    void Log(std::string_view) override {}
    void LogException(std::exception_ptr error) override {
        try {
            std::rethrow_exception(error);
        } catch (const utilities::RequestException& report) {
            // Only the request exception is recorded; an error of another type would leave this
            // method and fail the test.
            reports.emplace_back(report.what());
        }
    }
    std::vector<std::string> reports;
};

class CloudCallsTest : public cloud::testing::LocalCloudFixture {
protected:
    CloudCallsTest() {
        Run(device->SignInAnonymously());
        device->RegisterFunction("poll", [this](cloud::LocalCloud::FunctionContext&, const nlohmann::json& data) {
            // Each failing try uses up one failure: with 1 the second try succeeds, with 3 all
            // three tries of a call fail. The count is back at 0 after either.
            if (failuresLeft > 0) {
                --failuresLeft;
                throw std::runtime_error("busy");
            }
            return nlohmann::json{{"got", data}};
        });
    }
    using Handler = CloudFunctionsRequestHandler<PollRequest, PollResponse>;

    std::shared_ptr<cloud::LocalCloud> device = Device("device");
    std::shared_ptr<CountingCrashReporter> crashReporter = std::make_shared<CountingCrashReporter>();
    int failuresLeft = 0;
};

TEST_F(CloudCallsTest, ACallSendsTheClientVersionAndKeepsKeysOfEarlierCalls) {
    Handler handler("poll", device, "1.4.0", crashReporter);
    handler.Request().region = "eu";
    EXPECT_EQ(Run(handler.Run()).keys, (std::vector<std::string>{"clientVersion", "region"}));
    // The request now writes no region, yet the key arrives again, because the handler keeps its
    // dictionary from one call to the next.
    handler.Request().region.clear();
    EXPECT_EQ(Run(handler.Run()).keys, (std::vector<std::string>{"clientVersion", "region"}));
    EXPECT_TRUE(loop.log.errors.empty());
}

TEST_F(CloudCallsTest, AFailedCallIsTriedThreeTimesThenReportedOnceAndPassedOnAsItIs) {
    Handler handler("poll", device, "1.4.0", crashReporter);
    failuresLeft = 1;
    EXPECT_EQ(Run(handler.Run()).keys, (std::vector<std::string>{"clientVersion"}));
    EXPECT_EQ(loop.log.errors, (std::vector<std::string>{"Cloud function call poll failed: busy. Retrying... (1/2)"}));

    loop.log.errors.clear();
    failuresLeft = 3;
    // The caller gets the function's own message. The longer text with the name and the count goes
    // to the log and the crash report only; its count of 2 covers the retries and leaves out the
    // first try.
    EXPECT_EQ(Failure(handler.Run()).what(), std::string("busy"));
    EXPECT_EQ(loop.log.errors, (std::vector<std::string>{"Cloud function call poll failed: busy. Retrying... (1/2)",
                                                         "Cloud function call poll failed: busy. Retrying... (2/2)",
                                                         "Cloud function call poll failed after 2 attempts: busy"}));
    EXPECT_EQ(crashReporter->reports,
              (std::vector<std::string>{"Cloud function call poll failed after 2 attempts: busy"}));
}

TEST_F(CloudCallsTest, AReadIsRetriedAndOnlyAThirdOfflineFailureRaisesTheOfflineEvent) {
    CloudDocumentReads reads;
    int offlineEvents = 0;
    auto counting = reads.OnCloudOffline().Subscribe([&offlineEvents] { ++offlineEvents; });
    const std::string path = cloud::DocumentPath("server-inventories", device->CurrentUser()->userId);

    // A document that does not exist is an answer, not a failure, so nothing is retried or logged
    // here.
    EXPECT_FALSE(Run(reads.GetSnapshotAsyncExtended(device, path)).exists);
    device->SetOffline(true);
    EXPECT_EQ(Failure(reads.GetSnapshotAsyncExtended(device, path)).what(), std::string(cloud::OfflineReadMessage));
    EXPECT_EQ(offlineEvents, 1);
    // Three tries leave two lines, one for each retry. Unlike a function call, a read logs nothing
    // for the final failure.
    EXPECT_EQ(loop.log.errors.size(), 2U);

    device->SetOffline(false);
    device->SetFailing(true);
    // This read fails after its retries as well, but not for being offline, so the event count
    // stays at 1.
    EXPECT_EQ(Failure(reads.GetSnapshotAsyncExtended(device, path)).Code(), cloud::CloudErrorCode::Internal);
    EXPECT_EQ(offlineEvents, 1);

    // Offline twice, then back: the read succeeds and raises nothing.
    device->SetFailing(false);
    device->SetOffline(true);
    const size_t logged = loop.log.errors.size();
    auto read = reads.GetSnapshotAsyncExtended(device, path);
    // Runs frame by frame until both retry lines are there, which means that two tries have failed
    // and the third is still to come. The limit of 10 frames keeps a read that never retries from
    // hanging the test.
    for (int frame = 0; frame < 10 && loop.log.errors.size() < logged + 2; ++frame) loop.Frame();
    ASSERT_EQ(loop.log.errors.size(), logged + 2);
    // The connection has to return before another frame runs, so that the third try finds it.
    device->SetOffline(false);
    Run(std::move(read));
    EXPECT_EQ(offlineEvents, 1);
}

}  // namespace
}  // namespace px::cloud_services
