/*
 * Pins down how big numbers are saved, either as a record of mantissa and exponent or as sixteen
 * raw bytes. Saving and decoding leave the two fields as they are; normalising happens only when a
 * saved record is turned back into a live number.
 */
#include "common/saving/big_double_codecs.h"

#include <cmath>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

namespace px::saving {
namespace {

using Saved = std::optional<SaveableBigDouble>;

TEST(BigDoubleCodecs, WriteTheSavedFormByteForByte) {
    EXPECT_EQ(Encode(Saved(ToSaveableBigNumber(BigDouble(1.5, 6)))),
              Bytes({2, 8, 8, 0, 0, 0, 0, 0, 0, 0xF8, 0x3F, 6, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(Encode(Saved(ToSaveableBigNumber(BigDouble::Zero()))),
              Bytes({2, 8, 8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    // NaN is saved with the lowest 64-bit exponent, hence the final 0x80.
    EXPECT_EQ(Encode(Saved(ToSaveableBigNumber(BigDouble::NaN()))),
              Bytes({2, 8, 8, 0, 0, 0, 0, 0, 0, 0xF8, 0x7F, 0, 0, 0, 0, 0, 0, 0, 0x80}));
    EXPECT_EQ(Encode(Saved()), Bytes({0xFF}));
    // A member declared as a big number is its raw 16 bytes.
    EXPECT_EQ(Encode(BigDouble(1.5, 6)), Bytes({0, 0, 0, 0, 0, 0, 0xF8, 0x3F, 6, 0, 0, 0, 0, 0, 0, 0}));
}

TEST(BigDoubleCodecs, RoundTripAndNormaliseOnlyWhenMadeLive) {
    // The sum is 317, which is held as 3.17 with exponent 2.
    const SaveableBigDouble saved = ToSaveableBigNumber(BigDouble(299) + BigDouble(18));
    EXPECT_EQ(saved, (SaveableBigDouble{3.17, 2}));
    EXPECT_EQ(ToBigNumber(Decode<Saved>(Encode(Saved(saved)))), BigDouble(299) + BigDouble(18));
    EXPECT_EQ(ToBigNumber(std::nullopt), BigDouble::Zero());
    const BigDouble live = ToBigNumber(SaveableBigDouble{250, 0});
    EXPECT_EQ(live.Mantissa(), 2.5);
    EXPECT_EQ(live.Exponent(), 2);
    // The raw form is not normalised on reading, so 250 stays 250, while the record form above
    // became 2.5 with exponent 2.
    const BigDouble raw = Decode<BigDouble>(Encode(BigDouble::FromMantissaExponentNoNormalize(250, 0)));
    EXPECT_EQ(raw.Mantissa(), 250);
    EXPECT_TRUE(BigDouble::IsNaN(ToBigNumber(SaveableBigDouble{NAN, std::numeric_limits<int64_t>::min()})));
}

TEST(BigDoubleCodecs, ReadOlderAndNewerVersionsOfTheRecord) {
    struct Case {
        Bytes bytes;
        Saved expected;
    };
    // The first byte counts the members. With 1 the exponent is absent and becomes 0; with 3 the
    // extra four bytes are skipped by their length; 0xFF stands for no record at all.
    const std::vector<Case> cases{
        // Member 0 of length 0 is absent and reads nothing.
        {Bytes({2, 0, 8, 7, 0, 0, 0, 0, 0, 0, 0}), SaveableBigDouble{0, 7}},
        {Bytes({1, 8, 0, 0, 0, 0, 0, 0, 0xF8, 0x3F}), SaveableBigDouble{1.5, 0}},
        {Bytes({3, 8, 8, 4, 0, 0, 0, 0, 0, 0, 0xF8, 0x3F, 6, 0, 0, 0, 0, 0, 0, 0, 9, 9, 9, 9}),
         SaveableBigDouble{1.5, 6}},
        // A length written in its 16-bit form.
        {Bytes({2, 0x84, 8, 0, 8, 0, 0, 0, 0, 0, 0, 0xF8, 0x3F, 6, 0, 0, 0, 0, 0, 0, 0}), SaveableBigDouble{1.5, 6}},
        {Bytes({0}), SaveableBigDouble{0, 0}},
        {Bytes({0xFF}), std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(Decode<Saved>(c.bytes), c.expected);
}

TEST(BigDoubleCodecs, ShortOrHostileDataFailsCleanly) {
    // Covers input that ends early as well as bad lengths: 0x82 announces a 32-bit length, here
    // 2147483647 with nothing behind it, and 0xF0 is the negative length -16.
    for (const Bytes& bytes : {Bytes({}), Bytes({2, 8}), Bytes({2, 8, 8, 0, 0}), Bytes({3, 8, 8, 200, 1}),
                               Bytes({3, 8, 8, 0x82, 0xFF, 0xFF, 0xFF, 0x7F}), Bytes({3, 8, 8, 0xF0})}) {
        EXPECT_THROW(Decode<Saved>(bytes), DecodeError);
    }
}

}  // namespace
}  // namespace px::saving
