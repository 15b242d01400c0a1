/*
 * Fixes the binary record encoding byte by byte. A record is a member count, then one length per
 * member, then the members' bytes, which lets older and newer types read each other: absent
 * members become defaults, extra ones are skipped by length. Lengths use a compact form of their
 * own, and other kinds of value join in through a codec. The last cases feed in damaged bytes,
 * which must end in a decode error.
 */
#include "common/saving/record_codec.h"

#include <gtest/gtest.h>

namespace px::saving {
namespace {

// Has only fixed-size members, so its encoded size can be worked out by hand.
struct SessionRecord {
    int32_t sessionCount = 0;
    DateTimeOffset lastSessionStart;
    DateTimeOffset firstSessionStart;
    static constexpr auto Members() {
        return std::tuple{Member("SessionCount", &SessionRecord::sessionCount),
                          Member("LastSessionStartTimestamp", &SessionRecord::lastSessionStart),
                          Member("FirstSessionStartTimestamp", &SessionRecord::firstSessionStart)};
    }
};

struct FlowRecord {
    std::optional<std::string> id;
    bool isCompleted = false;
    int32_t currentStepIndex = 0;
    static constexpr auto Members() {
        return std::tuple{Member("Id", &FlowRecord::id), Member("IsCompleted", &FlowRecord::isCompleted),
                          Member("CurrentStepIndex", &FlowRecord::currentStepIndex)};
    }
    bool operator==(const FlowRecord&) const = default;
};

struct SavedBigNumber {
    double mantissa = 0;
    int64_t exponent = 0;
    static constexpr auto Members() {
        return std::tuple{Member("Mantissa", &SavedBigNumber::mantissa), Member("Exponent", &SavedBigNumber::exponent)};
    }
};

// Steps three characters at a time, two digits and a space, so "03 04 " gives the bytes 3 and 4.
// Ending a text with the space lets pieces be joined into longer ones.
Bytes Hex(std::string_view text) {
    Bytes bytes;
    for (size_t i = 0; i + 1 < text.size(); i += 3) {
        bytes.push_back(static_cast<uint8_t>(std::stoi(std::string(text.substr(i, 2)), nullptr, 16)));
    }
    return bytes;
}

Bytes Concat(std::initializer_list<Bytes> parts) {
    Bytes all;
    for (const Bytes& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

TEST(RecordEncoding, WorkedExamplesHoldByteForByte) {
    // The clock reads 21:00 at an offset of +60 minutes, so the stored instant is 20:00 UTC.
    const DateTimeOffset last(DateTime::FromCivil(2026, 12, 28, 21, 0), TimeSpan(60 * TimeSpan::TicksPerMinute));
    const SessionRecord session{.sessionCount = 2, .lastSessionStart = last, .firstSessionStart = {}};
    const Bytes sessionBytes = Encode(session);
    // One count byte, three length bytes, 4 for the integer and twice 16 for the timestamps make
    // 40.
    ASSERT_EQ(sessionBytes.size(), 40u);
    EXPECT_EQ(Bytes(sessionBytes.begin(), sessionBytes.begin() + 8), Hex("03 04 10 10 02 00 00 00 "));
    // The UTC instant, 20:00, then +60 minutes and six zero bytes.
    Bytes expectedLast(16, 0);
    const auto utc = static_cast<uint64_t>(DateTime::FromCivil(2026, 12, 28, 20, 0).Ticks());
    // Writes the instant lowest byte first, independent of the byte order of the machine running
    // the test.
    for (int i = 0; i < 8; ++i) expectedLast[i] = static_cast<uint8_t>(utc >> (8 * i));
    expectedLast[8] = 60;
    EXPECT_EQ(Bytes(sessionBytes.begin() + 8, sessionBytes.begin() + 24), expectedLast);
    EXPECT_EQ(Bytes(sessionBytes.begin() + 24, sessionBytes.end()), Bytes(16, 0));
    const auto decoded = Decode<SessionRecord>(sessionBytes);
    EXPECT_EQ(decoded.lastSessionStart.UtcTicks(), last.UtcTicks());
    EXPECT_EQ(decoded.lastSessionStart.Offset(), last.Offset());

    const FlowRecord flow{.id = "BuildMothershipFlow", .isCompleted = true, .currentStepIndex = 5};
    const std::string id = "BuildMothershipFlow";
    const Bytes flowBytes = Encode(flow);
    // The text's length is stored as its complement: 19 bytes become -20, or EC FF FF FF, followed
    // by 19 UTF-16 units. Two 4-byte numbers and 19 bytes of text give the member length 1B, which
    // is 27.
    EXPECT_EQ(flowBytes, Concat({Hex("03 1B 01 04 EC FF FF FF 13 00 00 00 "), Bytes(id.begin(), id.end()),
                                 Hex("01 05 00 00 00 ")}));
    EXPECT_EQ(Decode<FlowRecord>(flowBytes), flow);

    // A missing record takes one byte, but a missing text takes four, as it fills the place of the
    // text's length. Empty texts, lists and dictionaries have the length 0 instead, so empty and
    // missing stay apart.
    EXPECT_EQ(Encode(std::optional<FlowRecord>()), Hex("FF "));
    EXPECT_EQ(Encode(std::optional<std::string>()), Hex("FF FF FF FF "));
    EXPECT_EQ(Encode(std::string()), Hex("00 00 00 00 "));
    EXPECT_EQ(Encode(std::vector<int32_t>()), Hex("00 00 00 00 "));
    EXPECT_EQ(Encode(std::map<int32_t, int32_t>()), Hex("00 00 00 00 "));

    EXPECT_EQ(Encode(SavedBigNumber{1.5, 6}), Hex("02 08 08 00 00 00 00 00 00 F8 3F 06 00 00 00 00 00 00 00 "));
}

TEST(RecordEncoding, LengthsUseTheShortestFormAndReadEveryForm) {
    struct Case {
        int32_t value;
        std::string_view bytes;
    };
    // Values from -120 to 127 fit in one byte. The bytes 80 to 87 are left over to name the wider
    // forms, which is why -121, itself 87 as a byte, needs the prefix 86.
    for (const Case& c : {Case{127, "7F "}, Case{200, "84 C8 00 "}, Case{40000, "82 40 9C 00 00 "}, Case{-120, "88 "},
                          Case{-121, "86 87 "}, Case{-129, "84 7F FF "}, Case{0, "00 "}}) {
        Bytes bytes;
        RecordWriter(bytes).WriteLength(c.value);
        EXPECT_EQ(bytes, Hex(c.bytes)) << c.value;
        RecordReader reader(bytes);
        EXPECT_EQ(reader.ReadLength(), c.value);
    }
    struct Read {
        std::string_view bytes;
        int32_t value;
    };
    // The reader also takes forms not needed for the values above: unsigned ones, where 87 FF is
    // 255 and not -1, and 64-bit ones whose value still fits an int32.
    for (const Read& r : {Read{"87 FF ", 255}, Read{"85 FF FF ", 65535}, Read{"83 FF FF FF 7F ", 2147483647},
                          Read{"81 05 00 00 00 00 00 00 00 ", 5}, Read{"80 FB FF FF FF FF FF FF FF ", -5}}) {
        const Bytes bytes = Hex(r.bytes);
        RecordReader reader(bytes);
        EXPECT_EQ(reader.ReadLength(), r.value) << r.bytes;
    }
    // The first four do not fit an int32; 83 00 00 00 80, for example, is 2147483648. The last
    // announces 16 bits but brings only one byte.
    for (std::string_view overflow : {"83 00 00 00 80 ", "81 00 00 00 80 00 00 00 00 ", "80 00 00 00 00 01 00 00 00 ",
                                      "80 FF FF FF 7F FF FF FF FF ", "84 01 "}) {
        const Bytes bytes = Hex(overflow);
        RecordReader reader(bytes);
        EXPECT_THROW(reader.ReadLength(), DecodeError) << overflow;
    }
}

// The initial values differ from the types' own defaults, 0 and missing, so a test can see which
// of the two a decoded member received.
struct TwoMembers {
    int32_t a = 7;
    std::optional<std::string> b = "initial";
    static constexpr auto Members() { return std::tuple{Member("A", &TwoMembers::a), Member("B", &TwoMembers::b)}; }
};

struct ThreeMembers {
    int32_t a = 7;
    std::optional<std::string> b = "initial";
    std::optional<std::vector<int32_t>> c = std::vector<int32_t>{1};
    static constexpr auto Members() {
        return std::tuple{Member("A", &ThreeMembers::a), Member("B", &ThreeMembers::b), Member("C", &ThreeMembers::c)};
    }
};

struct FourMembers {
    int32_t a = 0;
    std::optional<std::string> b;
    std::optional<std::vector<int32_t>> c;
    std::string d;
    static constexpr auto Members() {
        return std::tuple{Member("A", &FourMembers::a), Member("B", &FourMembers::b), Member("C", &FourMembers::c),
                          Member("D", &FourMembers::d)};
    }
};

// The retired entry keeps position 0 occupied, so Kept stays at position 1. The counter shows how
// often the hook after reading runs.
struct RetiredFirst {
    int32_t kept = 0;
    int afterReadCalls = 0;
    static constexpr auto Members() { return std::tuple{Retired("Old"), Member("Kept", &RetiredFirst::kept)}; }
    void AfterRead() { ++afterReadCalls; }
};

struct Nested {
    ThreeMembers inner;
    static constexpr auto Members() { return std::tuple{Member("Inner", &Nested::inner)}; }
};

struct NestedThenNumber {
    ThreeMembers inner;
    int32_t after = 0;
    static constexpr auto Members() {
        return std::tuple{Member("Inner", &NestedThenNumber::inner), Member("After", &NestedThenNumber::after)};
    }
};

TEST(RecordEncoding, OlderAndNewerRecordTypesReadEachOther) {
    // The data holds two members and the type has three, so the third is the one that must be
    // filled in.
    const auto older = Decode<ThreeMembers>(Encode(TwoMembers{.a = 3, .b = "x"}));
    EXPECT_EQ(older.a, 3);
    EXPECT_EQ(older.b, "x");
    EXPECT_EQ(older.c, std::nullopt);  // the type's default, not the record's initial value

    // The fourth member is unknown to the reading type and is passed over by its length.
    Bytes newer = Encode(FourMembers{.a = 4, .b = std::nullopt, .c = std::vector<int32_t>{}, .d = "skipped"});
    newer.push_back(0xAB);  // bytes after the value are not read
    const auto read = Decode<ThreeMembers>(newer);
    EXPECT_EQ(read.a, 4);
    EXPECT_EQ(read.b, std::nullopt);
    EXPECT_EQ(read.c, std::vector<int32_t>{});  // empty, not missing

    // A member written with length 0 reads as the default; a retired position with bytes is skipped.
    const auto empty = Decode<ThreeMembers>(Hex("03 00 00 00 "));
    // The type's own 0 is expected here, not the 7 that the record starts with.
    EXPECT_EQ(empty.a, 0);
    EXPECT_EQ(empty.b, std::nullopt);
    EXPECT_EQ(Decode<Nested>(Hex("01 00 ")).inner.b, std::nullopt);  // not the inner record's initial value
    // A record held by value that was written as the missing-record marker reads as one with no members stored,
    // and what follows it is still read.
    const auto marked = Decode<NestedThenNumber>(Hex("02 01 04 FF 05 00 00 00 "));
    EXPECT_EQ(marked.inner.a, 0);
    EXPECT_EQ(marked.inner.b, std::nullopt);
    EXPECT_EQ(marked.after, 5);
    // The retired member says it is 2 bytes long, so AA BB is skipped and the next four bytes are
    // read as 9.
    const auto retired = Decode<RetiredFirst>(Hex("02 02 04 AA BB 09 00 00 00 "));
    EXPECT_EQ(retired.kept, 9);
    EXPECT_EQ(retired.afterReadCalls, 1);
    // Writing again gives the retired position the length 0 and does not bring back its old bytes.
    EXPECT_EQ(Encode(retired), Hex("02 00 04 09 00 00 00 "));
}

struct LaterKind {
    double mantissa = 0;
    int64_t exponent = 0;
    bool operator==(const LaterKind&) const = default;
};

}  // namespace

// A kind defined elsewhere joins the encoding by specialising its codec.
template <>
struct Codec<LaterKind> {
    // The unnamed namespace is closed around this specialisation because it has to stand in a
    // namespace that encloses Codec. Size and alignment describe the two 8-byte fields, and the
    // alignment decides how a dictionary pads the key in front of such a value.
    static constexpr size_t Size = 16;
    static constexpr size_t Alignment = 8;
    static void Write(RecordWriter& writer, const LaterKind& value) {
        writer.WriteRaw(value.mantissa);
        writer.WriteRaw(value.exponent);
    }
    static LaterKind Read(RecordReader& reader) {
        // The fields carry no names in the bytes, so the mantissa must be read first, just as
        // Write puts it first.
        const auto mantissa = reader.ReadRaw<double>();
        return {mantissa, reader.ReadRaw<int64_t>()};
    }
};

namespace {

// Uses the added kind both as a plain member and as a dictionary value behind a one-byte key,
// where padding is needed.
struct WithLaterKind {
    int32_t id = 0;
    LaterKind amount;
    std::map<bool, LaterKind> byFlag;
    static constexpr auto Members() {
        return std::tuple{Member("Id", &WithLaterKind::id), Member("Amount", &WithLaterKind::amount),
                          Member("ByFlag", &WithLaterKind::byFlag)};
    }
};

TEST(RecordEncoding, KindsRegisteredLaterAreMembersAndDictionaryValues) {
    const WithLaterKind record{.id = 1, .amount = {1.5, 6}, .byFlag = {{true, {2.0, -1}}}};
    const Bytes bytes = Encode(record);
    // The dictionary's length 1C is 28: a 4-byte count, the 1-byte key, 7 bytes of padding up to
    // the 8-byte alignment, and 16 for the value.
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 4), Hex("03 04 10 1C "));  // 1C: count, key, 7 zeros, value
    const auto decoded = Decode<WithLaterKind>(bytes);
    EXPECT_EQ(decoded.amount, record.amount);
    EXPECT_EQ(decoded.byFlag, record.byFlag);
}

TEST(RecordEncoding, TextsListsAndDictionariesRoundTrip) {
    const std::optional<std::string> text = "h\xC3\xA9llo \xF0\x9F\x9A\x80";
    const Bytes bytes = Encode(text);
    // The unit count follows the 4-byte length, so its lowest byte is at index 4.
    EXPECT_EQ(bytes[4], 8);  // UTF-16 units: h é l l o space and a surrogate pair
    EXPECT_EQ(Decode<std::optional<std::string>>(bytes), text);
    // The UTF-16 form a writer may also have used: "hé".
    EXPECT_EQ(Decode<std::string>(Hex("02 00 00 00 68 00 E9 00 ")), "h\xC3\xA9");

    const std::map<int32_t, DateTimeOffset> stamps{{3, DateTimeOffset::FromUtc(DateTime(1234))}, {9, {}}};
    const Bytes stampBytes = Encode(stamps);
    // A 4-byte key is padded to 8 ahead of a 16-byte timestamp, so an entry takes 24 bytes after
    // the 4-byte count.
    ASSERT_EQ(stampBytes.size(), 4u + 2 * 24);
    EXPECT_EQ(Bytes(stampBytes.begin() + 4, stampBytes.begin() + 12), Hex("03 00 00 00 00 00 00 00 "));
    EXPECT_EQ(Decode<std::remove_const_t<decltype(stamps)>>(stampBytes), stamps);
    // A reading whose offset carries its instant before year 1 still gives a readable file.
    const DateTimeOffset beforeTheCalendar(DateTime(0), TimeSpan(60 * TimeSpan::TicksPerMinute));
    // Midnight of the first day at +60 minutes would lie an hour before tick 0, so the instant
    // comes back as 0.
    EXPECT_EQ(Decode<DateTimeOffset>(Encode(beforeTheCalendar)).UtcTicks(), 0);

    // A missing element and a record with only default values must remain different inside a list.
    const std::vector<std::optional<FlowRecord>> flows{FlowRecord{.id = "a"}, std::nullopt, FlowRecord{}};
    EXPECT_EQ(Decode<std::remove_const_t<decltype(flows)>>(Encode(flows)), flows);
    const std::map<std::string, int32_t> named{{"", 1}, {"b", 2}};
    EXPECT_EQ(Decode<std::remove_const_t<decltype(named)>>(Encode(named)), named);
}

// Contains itself through a list, so the bytes alone decide how deep the decoding goes.
struct Tree {
    std::vector<Tree> children;
    static constexpr auto Members() { return std::tuple{Member("Children", &Tree::children)}; }
};

TEST(RecordEncoding, HostileBytesGiveCleanErrors) {
    struct Case {
        std::string_view what, bytes;
    };
    // The negative length is a 64-bit -1, and the length past the end is 32512 in 16-bit form with
    // only four bytes behind it.
    for (const Case& c : {
             Case{"empty input", ""},
             Case{"truncated member", "03 04 10 10 02 00 "},
             Case{"negative member length", "02 80 FF FF FF FF FF FF FF FF 00 "},
             Case{"member lengths past the end", "02 84 00 7F 00 00 00 00 "},
             Case{"skip past the end of a newer member", "04 04 00 00 7F 01 00 00 00 "},
         }) {
        EXPECT_THROW(Decode<FourMembers>(Hex(c.bytes)), DecodeError) << c.what;
    }
    EXPECT_THROW(Decode<FlowRecord>(Hex("01 08 E0 FF FF FF 13 00 00 00 ")), DecodeError);  // text past the end
    EXPECT_THROW(Decode<FlowRecord>(Hex("01 04 FF FF FF 7F ")), DecodeError);              // UTF-16 text past the end
    EXPECT_THROW(Decode<std::vector<int32_t>>(Hex("02 00 00 00 01 00 00 00 ")), DecodeError);
    EXPECT_THROW(Decode<std::vector<int32_t>>(Hex("FE FF FF FF ")), DecodeError);
    // The count is 2147483647 with a single byte behind it. The expected DecodeError means it must
    // be refused before memory is set aside for that many texts.
    EXPECT_THROW(Decode<std::vector<std::string>>(Hex("FF FF FF 7F 00 ")), DecodeError);
    // The key 1 occurs twice; a repeated key is an error, not a replacement of the earlier value.
    EXPECT_THROW(
        (Decode<std::map<int32_t, int32_t>>(Hex("02 00 00 00 01 00 00 00 05 00 00 00 01 00 00 00 06 00 00 00 "))),
        DecodeError);
    EXPECT_EQ(Decode<std::optional<std::vector<int32_t>>>(Hex("FF FF FF FF ")), std::nullopt);

    std::string deep;
    // One piece opens one level: a member count of 1, a length, and a list count of 1. A hundred
    // of them must run into the depth limit.
    for (int i = 0; i < 100; ++i) deep += "01 01 01 00 00 00 ";
    EXPECT_THROW(Decode<Tree>(Hex(deep + "00 ")), DecodeError);
    // Two levels are fine: the root has one child, whose own list has length 0 and is therefore
    // absent.
    EXPECT_EQ(Decode<Tree>(Hex("01 01 01 00 00 00 01 00 ")).children.size(), 1u);
}

}  // namespace
}  // namespace px::saving
