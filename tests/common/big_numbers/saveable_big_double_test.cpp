/*
 * Pins the byte layout of a saved big number and how it turns back into a live one. A record is a
 * member count, one length per member and then the member values, mantissa before exponent; a lone
 * 0xFF stands for no value. Write and Bytes build the two sides of the comparisons, and the
 * reading tests feed hand-made records to cover fewer members, extra members and truncated data.
 */
#include "common/big_numbers/saveable_big_double.h"

#include <cmath>
#include <limits>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

namespace px {
namespace {

std::vector<std::byte> Bytes(std::initializer_list<int> values) {
    std::vector<std::byte> bytes;
    for (int v : values) bytes.push_back(static_cast<std::byte>(v));
    return bytes;
}

std::vector<std::byte> Write(const std::optional<SaveableBigDouble>& value) {
    // Larger than the 19 bytes of a full record (1 count, 2 lengths, 2 * 8 value bytes), then cut
    // to the size the writer returns.
    std::vector<std::byte> out(32);
    out.resize(WriteSaveableBigDouble(value, out));
    return out;
}

TEST(SaveableBigDouble, WritesTheRecordBytes) {
    EXPECT_EQ(Write(ToSaveableBigNumber(BigDouble(1.5, 6))),
              Bytes({2, 8, 8, 0, 0, 0, 0, 0, 0, 0xF8, 0x3F, 6, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(Write(ToSaveableBigNumber(BigDouble::Zero())),
              Bytes({2, 8, 8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(Write(ToSaveableBigNumber(BigDouble::NaN())),
              Bytes({2, 8, 8, 0, 0, 0, 0, 0, 0, 0xF8, 0x7F, 0, 0, 0, 0, 0, 0, 0, 0x80}));
    EXPECT_EQ(Write(std::nullopt), Bytes({0xFF}));
    // One byte less than a full record needs.
    std::vector<std::byte> small(18);
    EXPECT_THROW(WriteSaveableBigDouble(SaveableBigDouble{}, small), std::length_error);
}

TEST(SaveableBigDouble, RoundTripsAndNormalisesOnlyWhenMadeLive) {
    const SaveableBigDouble saved = ToSaveableBigNumber(BigDouble(299) + BigDouble(18));
    EXPECT_EQ(saved, (SaveableBigDouble{3.17, 2}));
    std::optional<SaveableBigDouble> read;
    EXPECT_EQ(ReadSaveableBigDouble(Write(saved), read), 19u);
    EXPECT_EQ(ToBigNumber(read), BigDouble(299) + BigDouble(18));
    EXPECT_EQ(ToBigNumber(std::nullopt), BigDouble::Zero());
    // The saved form holds 250e0 as it is; only the conversion turns it into 2.5e2.
    const BigDouble live = ToBigNumber(SaveableBigDouble{250, 0});
    EXPECT_EQ(live.Mantissa(), 2.5);
    EXPECT_EQ(live.Exponent(), 2);
    EXPECT_TRUE(BigDouble::IsNaN(ToBigNumber(SaveableBigDouble{NAN, std::numeric_limits<int64_t>::min()})));
}

TEST(SaveableBigDouble, ReadsOtherVersionsOfTheRecord) {
    struct Case {
        std::vector<std::byte> bytes;
        std::optional<SaveableBigDouble> expected;
    };
    const std::vector<Case> cases{
        // Member 0 of length 0 is absent and reads nothing.
        {Bytes({2, 0, 8, 7, 0, 0, 0, 0, 0, 0, 0}), SaveableBigDouble{0, 7}},
        {Bytes({1, 8, 0, 0, 0, 0, 0, 0, 0xF8, 0x3F}), SaveableBigDouble{1.5, 0}},
        {Bytes({3, 8, 8, 4, 0, 0, 0, 0, 0, 0, 0xF8, 0x3F, 6, 0, 0, 0, 0, 0, 0, 0, 9, 9, 9, 9}),
         SaveableBigDouble{1.5, 6}},
        {Bytes({0}), SaveableBigDouble{0, 0}},
        {Bytes({0xFF}), std::nullopt},
    };
    for (const Case& c : cases) {
        // Starts with a value so that the 0xFF row shows the reader clearing it.
        std::optional<SaveableBigDouble> read = SaveableBigDouble{};
        // The reader must also consume members it doesn't know: the three-member row is 1 + 3 + 8
        // + 8 + 4 = 24 bytes, and stopping after the exponent would misplace whatever follows in a
        // stream.
        EXPECT_EQ(ReadSaveableBigDouble(c.bytes, read), c.bytes.size());
        EXPECT_EQ(read, c.expected);
    }
    // A missing member keeps the value of the object being read into.
    std::optional<SaveableBigDouble> current = SaveableBigDouble{4, 9};
    // Only the mantissa is in the record, so 4 becomes 1.5 while the exponent stays 9.
    ReadSaveableBigDouble(Bytes({1, 8, 0, 0, 0, 0, 0, 0, 0xF8, 0x3F}), current);
    EXPECT_EQ(current, (SaveableBigDouble{1.5, 9}));
}

// The inputs end before the count, among the lengths or inside the values that the lengths
// promise.
TEST(SaveableBigDouble, ShortDataFailsCleanly) {
    for (const auto& bytes :
         {Bytes({}), Bytes({2, 8}), Bytes({2, 8, 8, 0, 0}), Bytes({3, 8, 8, 200, 1}), Bytes({2, 0x80, 0x80})}) {
        std::optional<SaveableBigDouble> read;
        EXPECT_THROW(ReadSaveableBigDouble(bytes, read), std::length_error);
    }
}

}  // namespace
}  // namespace px
