/*
 * Drives one controller that copies the session count, the session start and the number of ads
 * watched from live properties into a save record, and announces the changes. The fixture owns
 * those properties and counts the announcements, so a single run goes through Initialize, later
 * changes and Dispose in turn.
 */
#include "game/domain/game_save/meta_save_data_controller.h"

#include <gtest/gtest.h>

namespace px::game_save {
namespace {

class FakeSessionProvider final : public session_management::ISessionProvider {
public:
    const rx::ReadOnlyProperty<int32_t>& SessionCount() const override { return count; }
    const rx::ReadOnlyProperty<DateTimeOffset>& SessionStartTimestamp() const override { return start; }
    bool IsFirstSessionOfTheDay() const override { return false; }

    rx::Property<int32_t> count{1};
    rx::Property<DateTimeOffset> start{
        DateTimeOffset::FromUtc(DateTime::FromCivil(2026, 3, 1, 12, 0, 0, 0, DateTimeKind::Utc))};
};

class MetaSaveDataControllerTest : public ::testing::Test {
protected:
    // The body runs after the members are built, so the controller already has the record when its
    // ad count becomes 7, the number watchedAds starts with.
    MetaSaveDataControllerTest() {
        record->totalAdsWatchedCount = 7;
        subscription = controller.OnSaveDataChangedAsObservable().Subscribe([this] { ++changes; });
    }

    std::shared_ptr<MetaSaveData> record = std::make_shared<MetaSaveData>(MetaSaveData::New());
    rx::Property<int32_t> watchedAds{7};
    std::shared_ptr<FakeSessionProvider> sessions = std::make_shared<FakeSessionProvider>();
    // Members are built in the order they are declared, so the three arguments must stay above the
    // controller.
    MetaSaveDataController controller{record, watchedAds.AsObservable(), sessions};
    rx::Subscription subscription;
    int changes = 0;
};

TEST_F(MetaSaveDataControllerTest, MirrorsTheSessionAndCountsEachAdWatchedOnce) {
    controller.Initialize();
    EXPECT_EQ(record->sessionCount, 1);
    EXPECT_EQ(record->lastSessionTimestamp, sessions->start.Value());
    EXPECT_EQ(record->totalAdsWatchedCount, 7);
    EXPECT_EQ(changes, 1);

    for (int32_t count = 8; count <= 10; ++count) watchedAds.Set(count);
    EXPECT_EQ(record->totalAdsWatchedCount, 10);

    const DateTimeOffset later =
        DateTimeOffset::FromUtc(sessions->start.Value().UtcDateTime() + TimeSpan::FromHours(1));
    sessions->count.Set(2);
    sessions->start.Set(later);
    EXPECT_EQ(record->sessionCount, 2);
    EXPECT_EQ(record->lastSessionTimestamp, later);
    // Initialize made 1 change, the three ads 3, and the session count and start one each: 1 + 3 +
    // 2 = 6.
    EXPECT_EQ(changes, 6);

    controller.Dispose();
    watchedAds.Set(11);
    EXPECT_EQ(record->totalAdsWatchedCount, 10);
}

}  // namespace
}  // namespace px::game_save
