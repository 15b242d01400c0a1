/*
 * Checks the JSON form of saved records: text with named members, read back to an equal record.
 * Loading is lenient about names, so absent members take defaults and unknown ones are skipped,
 * but strict about kinds, ranges and structure. Whatever goes wrong comes back as a status with a
 * message, not as an exception or a partial record. Saving is tried with the disk failing at
 * successive steps, and the last good file has to survive.
 */
#include "common/saving/json_path_serializer.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "common/saving/big_double_codecs.h"
#include "engine/files/faulty_file_system.h"
#include "engine/files/memory_file_system.h"

namespace px::saving {
namespace {

enum class Rank : int32_t { Bronze, Silver, Gold };

// Declares Fields instead of Members, so it is stored as a bare list of numbers in this order,
// such as [1, 2], and a list of another length is refused.
struct Claim {
    int32_t tier = 0;
    int32_t track = 0;
    static constexpr auto Fields() { return std::tuple{&Claim::tier, &Claim::track}; }
    bool operator==(const Claim&) const = default;
};

struct Hero {
    std::string id;
    std::optional<std::string> title;
    BigDouble power;
    Rank rank = Rank::Bronze;
    bool unlocked = false;
    static constexpr auto Members() {
        return std::tuple{Member("Id", &Hero::id), Member("Title", &Hero::title), Member("Power", &Hero::power),
                          Member("Rank", &Hero::rank), Member("Unlocked", &Hero::unlocked)};
    }
    bool operator==(const Hero&) const = default;
};

// Holds one member of nearly every kind the text form supports, so the round trip and the
// bad-input cases can share it.
struct Root {
    int32_t level = 0;
    int64_t shards = 0;
    float speed = 0;
    std::optional<Hero> leader;
    std::vector<Hero> heroes;
    std::map<int32_t, DateTimeOffset> timers;
    std::map<std::string, int64_t> counters;
    std::optional<SaveableBigDouble> bank;
    std::vector<Claim> claims;
    DateTimeOffset started;
    static constexpr auto Members() {
        // A retired name is never written, and a value found under it in an older file is skipped.
        return std::tuple{Retired("OldGold"),
                          Member("Level", &Root::level),
                          Member("Shards", &Root::shards),
                          Member("Speed", &Root::speed),
                          Member("Leader", &Root::leader),
                          Member("Heroes", &Root::heroes),
                          Member("Timers", &Root::timers),
                          Member("Counters", &Root::counters),
                          Member("Bank", &Root::bank),
                          Member("Claims", &Root::claims),
                          Member("Started", &Root::started)};
    }
    bool operator==(const Root&) const = default;
};

// Reads from the memory file system directly, so looking at the text does not pass through the
// fault counter.
std::string TextOf(files::MemoryFileSystem& memory, std::string_view path) {
    const files::ReadResult read = memory.Read(path);
    return std::string(read.bytes.begin(), read.bytes.end());
}

class JsonSerializerTest : public ::testing::Test {
protected:
    // A failed ASSERT leaves only this helper, not the calling test, and it needs a void return
    // type.
    void Put(std::string_view text) { ASSERT_TRUE(memory->WriteAtomically("/data.json", text).Ok()); }

    std::shared_ptr<files::MemoryFileSystem> memory = std::make_shared<files::MemoryFileSystem>();
    std::shared_ptr<files::FaultyFileSystem> faulty = std::make_shared<files::FaultyFileSystem>(*memory);
    JsonPathSerializer serializer{faulty};
    // The values sit at the edges: the largest 64-bit integer, which a double cannot hold exactly,
    // an infinite number, a negative key, an empty key, text outside ASCII, a negative offset and
    // the last timestamp of the calendar.
    const Root saved{
        .level = 12,
        .shards = std::numeric_limits<int64_t>::max(),
        .speed = 0.1f,
        .leader =
            Hero{"captain", "Ünsal 🚀", BigDouble::FromMantissaExponentNoNormalize(2.5, 1'000'000), Rank::Gold, true},
        .heroes = {Hero{"a", std::nullopt, BigDouble::PositiveInfinity(), Rank::Silver, false},
                   Hero{"", "", {}, {}, {}}},
        .timers = {{1, DateTimeOffset(DateTime::FromCivil(2026, 1, 2, 3, 4, 5), TimeSpan::FromMinutes(-330))},
                   {-7, DateTimeOffset()}},
        .counters = {{"taps", 40}, {"", -1}},
        .bank = SaveableBigDouble{-1.25, -3},
        .claims = {{1, 2}, {3, 4}},
        .started = DateTimeOffset::FromUtc(DateTime(DateTime::MaxTicks)),
    };
};

TEST_F(JsonSerializerTest, WrittenRecordReadsBackEqualAsNamedUtf8Text) {
    ASSERT_TRUE(serializer.SerializeTo(saved, "/data.json").Ok());
    const std::string text = TextOf(*memory, "/data.json");
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(text.front(), '{') << "no byte-order mark";
    // Comparing parsed values keeps the check independent of spacing and member order.
    EXPECT_EQ(Json::parse(text)["Leader"]["Power"], Json::parse(R"({"mantissa": 2.5, "exponent": 1000000})"));
    EXPECT_EQ(text.find("OldGold"), std::string::npos);

    const LoadResult<Root> loaded = serializer.DeserializeFrom<Root>("/data.json");
    ASSERT_EQ(loaded.status, LoadStatus::Loaded) << loaded.message;
    EXPECT_EQ(loaded.value, saved);
    // Offsets are checked separately, so the result does not depend on whether comparing
    // timestamps takes them into account.
    EXPECT_EQ(loaded.value->started.Offset(), saved.started.Offset());
    EXPECT_EQ(loaded.value->timers.at(1).Offset(), TimeSpan::FromMinutes(-330));
}

TEST_F(JsonSerializerTest, BigNumbersKeepTheirRawFieldsThroughText) {
    Hero hero{.power = BigDouble::FromMantissaExponentNoNormalize(std::numeric_limits<double>::quiet_NaN(), 7)};
    ASSERT_TRUE(serializer.SerializeTo(hero, "/data.json").Ok());
    const LoadResult<Hero> loaded = serializer.DeserializeFrom<Hero>("/data.json");
    ASSERT_EQ(loaded.status, LoadStatus::Loaded) << loaded.message;
    // NaN differs from itself, so comparing whole records could not confirm this.
    EXPECT_TRUE(std::isnan(loaded.value->power.Mantissa()));
    EXPECT_EQ(loaded.value->power.Exponent(), 7);

    hero.power = BigDouble::FromMantissaExponentNoNormalize(12.5, 3);  // not normalised, and stays so
    ASSERT_TRUE(serializer.SerializeTo(hero, "/data.json").Ok());
    EXPECT_EQ(serializer.DeserializeFrom<Hero>("/data.json").value->power.Mantissa(), 12.5);
}

TEST_F(JsonSerializerTest, AbsentMembersTakeTypeDefaultsAndUnknownNamesAreSkipped) {
    // Mixes a retired name, an unknown name with nested content, a record with most members
    // absent, and null for a list, which is read as an empty one.
    Put(R"({"OldGold": 5, "Level": 3, "Later": {"x": [1, 2]}, "Leader": {"Id": "x"}, "Heroes": null})");
    const LoadResult<Root> loaded = serializer.DeserializeFrom<Root>("/data.json");
    ASSERT_EQ(loaded.status, LoadStatus::Loaded) << loaded.message;
    Root expected;
    expected.level = 3;
    expected.leader = Hero{.id = "x"};
    EXPECT_EQ(loaded.value, expected);
}

TEST_F(JsonSerializerTest, HostileTextIsUndecodable) {
    // One hundred thousand nested brackets are valid JSON, so only a depth limit turns them into
    // an error; plain recursion could exhaust the stack.
    const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
    // Several cases lie just past a limit: 2147483648 is one above the largest int32,
    // 18446744073709551615 fits only an unsigned 64-bit integer, and 1e300 is far above the
    // largest float. In the UTF-8 case 0xC3 opens a two-byte character, but 0x28 cannot continue
    // one.
    const std::vector<std::pair<std::string_view, std::string>> cases = {
        {"empty", ""},
        {"not JSON", "save data"},
        {"truncated", R"({"Level": 3, "Heroes": [)"},
        {"not an object", "[1, 2, 3]"},
        {"wrong kind", R"({"Level": "three"})"},
        {"fraction for an integer", R"({"Level": 1.5})"},
        {"integer out of range", R"({"Level": 2147483648})"},
        {"unsigned beyond 64 bits", R"({"Shards": 18446744073709551615})"},
        {"float out of range", R"({"Speed": 1e300})"},
        {"null for a required record", R"({"Heroes": [null]})"},
        {"repeated dictionary key", R"({"Timers": [[1, {"utcTicks": 0, "offsetMinutes": 0}],
                                                  [1, {"utcTicks": 0, "offsetMinutes": 0}]]})"},
        {"malformed pair", R"({"Timers": [[1]]})"},
        {"timestamp beyond the calendar", R"({"Started": {"utcTicks": -1, "offsetMinutes": 0}})"},
        {"timestamp offset out of range", R"({"Started": {"utcTicks": 0, "offsetMinutes": 900}})"},
        {"big number not an object", R"({"Bank": 5})"},
        {"structure of the wrong size", R"({"Claims": [[1, 2, 3]]})"},
        {"invalid UTF-8", "{\"Heroes\": [{\"Id\": \"\xC3\x28\"}]}"},
        {"nested too deeply", deep},
    };
    for (const auto& [name, text] : cases) {
        Put(text);
        const LoadResult<Root> loaded = serializer.DeserializeFrom<Root>("/data.json");
        EXPECT_EQ(loaded.status, LoadStatus::Undecodable) << name;
        // The message has to name the file, since the status alone does not say which one was bad.
        EXPECT_NE(loaded.message.find("/data.json"), std::string::npos) << name;
    }
}

TEST_F(JsonSerializerTest, MissingUnreadableAndUnwritableAreReportedAndKeepTheLastGoodFile) {
    EXPECT_EQ(serializer.DeserializeFrom<Root>("/data.json").status, LoadStatus::Missing);

    ASSERT_TRUE(serializer.SerializeTo(saved, "/data.json").Ok());
    // Only the first operation fails here, which is enough to stop the read.
    faulty->FailOperation(1);
    const LoadResult<Root> unreadable = serializer.DeserializeFrom<Root>("/data.json");
    EXPECT_EQ(unreadable.status, LoadStatus::Failed);
    EXPECT_FALSE(unreadable.message.empty());

    Root next = saved;
    next.level = 13;
    for (int64_t n = 1; n <= 4; ++n) {
        // Restarting the count makes n refer to the steps of this save and not to those of earlier
        // rounds.
        faulty->ResetCount();
        faulty->FailOperation(n, /*sticky=*/true);
        (void)serializer.SerializeTo(next, "/data.json");
        faulty->StopFailing();
        const LoadResult<Root> loaded = serializer.DeserializeFrom<Root>("/data.json");
        ASSERT_EQ(loaded.status, LoadStatus::Loaded) << "failing from operation " << n;
        // The fault may strike before or after the new file takes over, so both complete records
        // are allowed.
        EXPECT_TRUE(loaded.value == saved || loaded.value == next);
        ASSERT_TRUE(serializer.SerializeTo(saved, "/data.json").Ok());
    }

    // Text that is not UTF-8 makes the save report a failure instead of throwing, and the file on
    // disk stays as it was.
    next.leader->id = "\xFF";  // JSON holds only UTF-8 text
    EXPECT_EQ(serializer.SerializeTo(next, "/data.json").status, files::FileStatus::Failed);
    EXPECT_EQ(serializer.DeserializeFrom<Root>("/data.json").value, saved);
}

}  // namespace
}  // namespace px::saving
