// Feeds arbitrary bytes to the save-record reader: it must give a record or a DecodeError, nothing else.
#include <cstddef>
#include <cstdint>

#include "common/saving/record_codec.h"

namespace {

using namespace px;
using namespace px::saving;

// The bytes are decoded as an optional Sample, whose members mix integers, floats, text, dates,
// lists, maps, nested records and a fixed struct, so that one input can reach many kinds of codec
// path. Records list their members by name in Members(), while a fixed struct gives only pointers
// in Fields(). A decoded value is encoded and decoded once more. Only DecodeError is caught;
// another exception leaves the entry point and stops the fuzzer.
struct Stamp {
    int32_t first = 0;
    int32_t second = 0;
    static constexpr auto Fields() { return std::tuple{&Stamp::first, &Stamp::second}; }
};

struct Leaf {
    std::optional<std::string> id;
    bool done = false;
    double amount = 0;
    static constexpr auto Members() {
        return std::tuple{Member("Id", &Leaf::id), Member("Done", &Leaf::done), Member("Amount", &Leaf::amount)};
    }
};

struct Sample {
    int64_t count = 0;
    std::optional<Leaf> leaf;
    // The list itself may be null and so may each element, which are different cases from an empty
    // list or a default Leaf.
    std::optional<std::vector<std::optional<Leaf>>> leaves;
    std::vector<float> numbers;
    std::map<int32_t, DateTimeOffset> timers;
    std::map<std::string, std::vector<std::string>> tags;
    std::vector<Stamp> stamps;
    std::string name;
    static constexpr auto Members() {
        // A retired name has no field in Sample, so this table has one entry more than the struct.
        return std::tuple{Retired("Old"),
                          Member("Count", &Sample::count),
                          Member("Leaf", &Sample::leaf),
                          Member("Leaves", &Sample::leaves),
                          Member("Numbers", &Sample::numbers),
                          Member("Timers", &Sample::timers),
                          Member("Tags", &Sample::tags),
                          Member("Stamps", &Sample::stamps),
                          Member("Name", &Sample::name)};
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        const auto sample = Decode<std::optional<Sample>>(std::span(data, size));
        // What was read must write and read back.
        const Bytes again = Encode(sample);
        (void)Decode<std::optional<Sample>>(again);
    } catch (const DecodeError&) {
    }
    return 0;
}
