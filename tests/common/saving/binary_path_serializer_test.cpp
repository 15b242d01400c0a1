/*
 * Checks saving a whole record to a path in binary form and loading it back, over an in-memory
 * file system with switchable faults. A load answers with a status and, on success, a value, so a
 * missing file, a damaged one and a failing disk can be told apart. Failed saves must leave a
 * complete record behind. The last case runs the binary and JSON serializers through their shared
 * interfaces.
 */
#include "common/saving/binary_path_serializer.h"

#include <gtest/gtest.h>

#include "common/saving/json_path_serializer.h"
#include "engine/files/faulty_file_system.h"
#include "engine/files/memory_file_system.h"

namespace px::saving {
namespace {

struct Inner {
    int64_t shards = 0;
    std::optional<std::string> name;
    static constexpr auto Members() {
        return std::tuple{Member("Shards", &Inner::shards), Member("Name", &Inner::name)};
    }
    bool operator==(const Inner&) const = default;
};

// Covers a nested optional record, a list and a dictionary. The order of Members is the order of
// the stored members, so it is part of the file format.
struct Root {
    int32_t level = 0;
    std::optional<Inner> inner;
    std::vector<Inner> history;
    std::map<int32_t, DateTimeOffset> timers;
    static constexpr auto Members() {
        return std::tuple{Member("Level", &Root::level), Member("Inner", &Root::inner),
                          Member("History", &Root::history), Member("Timers", &Root::timers)};
    }
    bool operator==(const Root&) const = default;
};

// The serializer works through the faulty wrapper, while tests may use the memory file system
// directly to plant files without meeting a fault. The wrapper refers to the memory object, so
// memory must be declared first.
class SerializerTest : public ::testing::Test {
protected:
    std::shared_ptr<files::MemoryFileSystem> memory = std::make_shared<files::MemoryFileSystem>();
    std::shared_ptr<files::FaultyFileSystem> faulty = std::make_shared<files::FaultyFileSystem>(*memory);
    BinaryPathSerializer serializer{faulty};
    // One history entry has no name and another has an empty one, so a round trip that merged the
    // two would fail the comparison.
    const Root saved{.level = 12,
                     .inner = Inner{40, "crystal"},
                     .history = {Inner{1, std::nullopt}, Inner{2, ""}},
                     .timers = {{1, DateTimeOffset::FromUtc(DateTime::FromCivil(2026, 1, 2))}}};
};

TEST_F(SerializerTest, WrittenRecordReadsBackEqual) {
    ASSERT_TRUE(serializer.SerializeTo(saved, "/data.save").Ok());
    const LoadResult<Root> loaded = serializer.DeserializeFrom<Root>("/data.save");
    ASSERT_EQ(loaded.status, LoadStatus::Loaded);
    EXPECT_EQ(loaded.value, saved);
}

TEST_F(SerializerTest, MissingUndecodableAndUnreadableFilesAreDistinct) {
    EXPECT_EQ(serializer.DeserializeFrom<Root>("/data.save").status, LoadStatus::Missing);

    // The text claims four members and then breaks off, so the file exists but cannot be decoded.
    ASSERT_TRUE(memory->WriteAtomically("/data.save", std::string_view("\x04\x7F")).Ok());
    const LoadResult<Root> damaged = serializer.DeserializeFrom<Root>("/data.save");
    EXPECT_EQ(damaged.status, LoadStatus::Undecodable);
    EXPECT_NE(damaged.message.find("/data.save"), std::string::npos);

    // The damaged file is still there, but now the read itself fails, and that takes the Failed
    // status instead of Undecodable.
    faulty->FailOperation(1);
    const LoadResult<Root> unreadable = serializer.DeserializeFrom<Root>("/data.save");
    EXPECT_EQ(unreadable.status, LoadStatus::Failed);
    EXPECT_FALSE(unreadable.message.empty());
}

TEST_F(SerializerTest, AFailedSaveAtAnyStepKeepsTheLastGoodOne) {
    ASSERT_TRUE(serializer.SerializeTo(saved, "/data.save").Ok());
    Root next = saved;
    next.level = 13;
    // Growing the list to 50 entries makes the new file much longer than the old one, so a
    // half-finished write could not pass for either.
    next.history.resize(50, Inner{9, "later"});
    for (int64_t n = 1; n <= 4; ++n) {
        // Sticky means that operations after the n-th fail too, so cleaning up after the failed
        // step gets no help from the disk.
        faulty->FailOperation(n, /*sticky=*/true);
        (void)serializer.SerializeTo(next, "/data.save");
        faulty->StopFailing();
        const LoadResult<Root> loaded = serializer.DeserializeFrom<Root>("/data.save");
        ASSERT_EQ(loaded.status, LoadStatus::Loaded) << "failing from operation " << n;
        // Either record is acceptable, since the fault may come after the new file has taken its
        // place. A mixture is not.
        EXPECT_TRUE(loaded.value == saved || loaded.value == next);
        // Puts the old record back, so the next round starts from the same state.
        ASSERT_TRUE(serializer.SerializeTo(saved, "/data.save").Ok());
    }
    // Thirty bytes cannot hold the new record: the 50 shard counts alone take 400.
    faulty->SetFreeSpace(30);
    EXPECT_FALSE(serializer.SerializeTo(next, "/data.save").Ok());
    faulty->SetFreeSpace(std::nullopt);
    EXPECT_EQ(serializer.DeserializeFrom<Root>("/data.save").value, saved);
}

// Both serializers through their two contracts, as the game binds one: each reads back what it wrote, each form
// tells a file that is not its record apart from a missing one, and neither reads the other's form.
TEST_F(SerializerTest, EitherSerializerWritesAndReadsThroughItsTwoContracts) {
    JsonPathSerializer json{memory};
    // Both pointers of a pair lead to the same object, seen once as writer and once as reader.
    const std::vector<std::pair<ISerializerToPath*, IDeserializerFromPath*>> serializers = {{&serializer, &serializer},
                                                                                            {&json, &json}};
    for (const auto& [to, from] : serializers) {
        // The second round overwrites the first serializer's file at the same path, so it reads
        // its own form.
        ASSERT_TRUE(to->SerializeTo(saved, "/data.save").Ok());
        const LoadResult<Root> loaded = from->DeserializeFrom<Root>("/data.save");
        ASSERT_EQ(loaded.status, LoadStatus::Loaded) << loaded.message;
        EXPECT_EQ(loaded.value, saved);
        EXPECT_EQ(from->DeserializeFrom<Root>("/other.save").status, LoadStatus::Missing);
    }
    ASSERT_TRUE(serializer.SerializeTo(saved, "/binary.save").Ok());
    ASSERT_TRUE(json.SerializeTo(saved, "/json.save").Ok());
    EXPECT_EQ(static_cast<IDeserializerFromPath&>(json).DeserializeFrom<Root>("/binary.save").status,
              LoadStatus::Undecodable);
    EXPECT_EQ(static_cast<IDeserializerFromPath&>(serializer).DeserializeFrom<Root>("/json.save").status,
              LoadStatus::Undecodable);
}

}  // namespace
}  // namespace px::saving
