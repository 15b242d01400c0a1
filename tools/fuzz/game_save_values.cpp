// Starts the whole game from a save whose bytes decode but whose values are hostile: the mutator decodes a stored
// save, sets a few of its numbers to non-finite, negative, extreme or out-of-range values, repeats list and map
// entries, and encodes it again. The game must reach its game screen within a few start-up attempts (from the file,
// its backup or a new game), play a few hundred frames, and write a next save (and energy record) that holds only
// sound values: nothing the loader would repair or refuse. Any sanitizer report fails it too. An input that does
// not decode is mutated byte by byte, as fuzz_game_save does.
//
// A quarter of the inputs that decode are a cloud copy instead: with the cloud, a good stored save is played
// locally, signed in, and the hostile record waits in the player's cloud document, often with more play time than
// the local save, sometimes forced. The game must not lose the local progress (it stays in the save, or in the
// copy kept before a cloud copy replaced it), restart at most once, set nothing aside and log no error but the cloud
// copy's refusal, once.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <span>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include <unistd.h>

#include "common/saving/json_codec.h"
#include "common/saving/record_codec.h"
#include "engine/app/clock.h"
#include "engine/app/engine.h"
#include "engine/files/memory_file_system.h"
#include "game/bootstrapping/content_folder.h"
#include "game/bootstrapping/game_content.h"
#include "game/bootstrapping/headless_game.h"
#include "game/domain/energy/energy_save_data.h"
#include "game/domain/game_save/cloud_save_controller.h"
#include "game/domain/game_save/game_save_validator.h"
#include "sdk/cloud/local_cloud_database.h"
#include "start_up_fuzzing.h"

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

namespace {

using namespace px;
using Rng = std::minstd_rand;

constexpr int StartUpFrames = 1800;  // each failed attempt waits 4 to 6 seconds before the next
constexpr int MaxRetries = 2;        // the file, then its backup, then a new game
constexpr int PlayFrames = 300;

const DateTimeOffset Noon = DateTimeOffset::FromUtc(DateTime::FromCivil(2026, 3, 1, 12, 0, 0, 0, DateTimeKind::Utc));

const game::GameContentRecords& Records() {
    return fuzzing::ContentRecords("fuzz_game_save_values");
}

const game_save::SaveLimits& Limits() {
    static const game_save::SaveLimits limits = [] {
        std::vector<const level_upgrades::AwardItemLevelUpgradeConfig*> upgrades;
        for (const auto& upgrade : Records().levelUpgrades) {
            if (const auto* award = dynamic_cast<const level_upgrades::AwardItemLevelUpgradeConfig*>(upgrade.get())) {
                upgrades.push_back(award);
            }
        }
        std::vector<const talents::BonusSpaceUnitTalentConfig*> bonus;
        for (const auto& talent : Records().talents.talents) {
            if (const auto* b = dynamic_cast<const talents::BonusSpaceUnitTalentConfig*>(talent.get())) {
                bonus.push_back(b);
            }
        }
        return game_save::SaveLimits::FromContent(upgrades, Records().prestige, bonus);
    }();
    return limits;
}

// ---- The numbers of a record, found through its member tables

struct Leaves {
    std::vector<int32_t*> ints;
    std::vector<double*> floats;
    std::vector<BigDouble*> bigs;
    std::vector<SaveableBigDouble*> saved;
    // Changes of shape: an element or entry repeated, an int key moved.
    std::vector<std::function<void(Rng&)>> shapes;
};

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <class T>
struct IsShared : std::false_type {};
template <class T>
struct IsShared<std::shared_ptr<T>> : std::true_type {};
template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};
template <class T>
struct IsMap : std::false_type {};
template <class K, class V, class C>
struct IsMap<std::map<K, V, C>> : std::true_type {};

int32_t HostileInt(int32_t value, Rng& rng) {
    constexpr int32_t max = std::numeric_limits<int32_t>::max();
    constexpr int32_t min = std::numeric_limits<int32_t>::min();
    const int32_t choices[] = {max,     min,        -1,      value == min ? max : -value,
                               100'000, 10'000'000, max - 3, static_cast<int32_t>(rng() * 2654435761u)};
    return choices[rng() % std::size(choices)];
}

double HostileFloat(double value, Rng& rng) {
    const double choices[] = {std::numeric_limits<double>::quiet_NaN(),
                              std::numeric_limits<double>::infinity(),
                              -std::numeric_limits<double>::infinity(),
                              -value - 1,
                              1e308,
                              -0.0};
    return choices[rng() % std::size(choices)];
}

std::pair<double, int64_t> HostileBig(double mantissa, int64_t exponent, Rng& rng) {
    constexpr int64_t maxExponent = std::numeric_limits<int64_t>::max();
    switch (rng() % 8) {
        case 0: return {std::numeric_limits<double>::quiet_NaN(), exponent};
        case 1: return {std::numeric_limits<double>::infinity(), 0};
        case 2: return {-std::numeric_limits<double>::infinity(), 0};
        case 3: return {mantissa == 0 ? -5 : -mantissa, exponent == 0 ? 13 : exponent};
        case 4: return {mantissa == 0 ? 3 : mantissa, int64_t{1} << 62};
        case 5: return {mantissa == 0 ? 3 : mantissa, maxExponent};
        case 6: return {1e300, exponent};
        default: return {mantissa, -maxExponent};
    }
}

template <class T>
void Collect(T& value, Leaves& leaves);

template <class Map>
void CollectMap(Map& map, Leaves& leaves) {
    for (auto& [key, entry] : map) Collect(entry, leaves);
    if (map.empty()) return;
    using Key = typename Map::key_type;
    if constexpr (std::same_as<Key, int32_t>) {
        leaves.shapes.push_back([&map](Rng& rng) {
            auto node = map.extract(std::next(map.begin(), static_cast<long>(rng() % map.size())));
            node.key() = HostileInt(node.key(), rng);
            map.insert(std::move(node));
        });
    } else if constexpr (std::same_as<Key, std::string>) {
        leaves.shapes.push_back([&map](Rng& rng) {
            const auto& [key, entry] = *std::next(map.begin(), static_cast<long>(rng() % map.size()));
            map.emplace(key + "-again", entry);
        });
    }
}

template <class T>
void Collect(T& value, Leaves& leaves) {
    if constexpr (std::same_as<T, int32_t>) {
        leaves.ints.push_back(&value);
    } else if constexpr (std::same_as<T, double>) {
        leaves.floats.push_back(&value);
    } else if constexpr (std::same_as<T, BigDouble>) {
        leaves.bigs.push_back(&value);
    } else if constexpr (std::same_as<T, SaveableBigDouble>) {
        leaves.saved.push_back(&value);
    } else if constexpr (saving::RecordType<T>) {
        std::apply(
            [&](const auto&... infos) {
                (
                    [&](const auto& info) {
                        using Info = std::remove_cvref_t<decltype(info)>;
                        if constexpr (!saving::detail::IsRetired<Info>::value) Collect(value.*info.pointer, leaves);
                    }(infos),
                    ...);
            },
            T::Members());
    } else if constexpr (saving::FixedStruct<T>) {
        std::apply([&](auto... fields) { (Collect(value.*fields, leaves), ...); }, T::Fields());
    } else if constexpr (IsOptional<T>::value || IsShared<T>::value) {
        if (value) Collect(*value, leaves);
    } else if constexpr (IsVector<T>::value) {
        for (auto& element : value) Collect(element, leaves);
        if (!value.empty()) {
            leaves.shapes.push_back([&value](Rng& rng) { value.push_back(value[rng() % value.size()]); });
        }
    } else if constexpr (IsMap<T>::value) {
        CollectMap(value, leaves);
    }
}

// One hostile change somewhere in the record; the leaves are found again each time, since a change of shape moves
// them.
void MutateOnce(game_save::GameSaveData& record, Rng& rng) {
    Leaves leaves;
    Collect(record, leaves);
    const size_t total =
        leaves.ints.size() + leaves.floats.size() + leaves.bigs.size() + leaves.saved.size() + leaves.shapes.size();
    if (total == 0) return;
    size_t pick = rng() % total;
    if (pick < leaves.ints.size()) {
        *leaves.ints[pick] = HostileInt(*leaves.ints[pick], rng);
        return;
    }
    pick -= leaves.ints.size();
    if (pick < leaves.floats.size()) {
        *leaves.floats[pick] = HostileFloat(*leaves.floats[pick], rng);
        return;
    }
    pick -= leaves.floats.size();
    if (pick < leaves.bigs.size()) {
        BigDouble& big = *leaves.bigs[pick];
        const auto [mantissa, exponent] = HostileBig(big.Mantissa(), big.Exponent(), rng);
        big = BigDouble::FromMantissaExponentNoNormalize(mantissa, exponent);
        return;
    }
    pick -= leaves.bigs.size();
    if (pick < leaves.saved.size()) {
        SaveableBigDouble& saved = *leaves.saved[pick];
        std::tie(saved.mantissa, saved.exponent) = HostileBig(saved.mantissa, saved.exponent, rng);
        return;
    }
    leaves.shapes[pick - leaves.saved.size()](rng);
}

// ---- The run

using Log = fuzzing::StartUpLog;

[[noreturn]] void Fail(const std::string& what, const Log& log) {
    fuzzing::Fail("fuzz_game_save_values", what, log);
}

// The next save must be one the loader plays as it is: no value to refuse and none to repair.
void CheckNextSave(files::MemoryFileSystem& files, bool withLiveOps, Log& log) {
    const auto written = files.Read("/data/data.save");
    if (!written.Ok()) Fail("the game wrote no save", log);
    game_save::GameSaveData record = saving::Decode<game_save::GameSaveData>(written.bytes);
    const size_t warningsBefore = log.warnings.size();
    if (const auto fault = game_save::ValidateGameSave(record, Limits(), "/data/data.save")) {
        Fail("the next save holds " + *fault, log);
    }
    if (log.warnings.size() != warningsBefore) Fail("the next save needs a repair: " + log.warnings.back(), log);
    // The loader leaves the target's health to the target, which repairs it; what it writes back must be sound.
    const auto& health = record.levelSaveData->morvantisHealth;
    if (health && !game_save::IsSoundAmount(health->mantissa, health->exponent)) {
        Fail("the next save holds an unsound target health", log);
    }
    if (!withLiveOps) return;
    const auto energy = files.Read("/data/energy.save");
    if (energy.Ok() && saving::Decode<energy::EnergySaveData>(energy.bytes).energy < 0) {
        Fail("the next energy record holds a negative count", log);
    }
}

// ---- Hostile cloud copies against a good local save

constexpr int CloudPlayFrames = 900;  // the download, a restart and a second start-up fit in it
constexpr std::string_view CloudUser = "fuzzedCloudUser0000000000000";

struct Local {
    files::Bytes bytes;
    int32_t level = 0;
    double seconds = 0;
};

const Local& LocalSave() {
    static const Local local = [] {
        const std::string path = std::string(PX_SAVE_FIXTURES_DIR) + "/mid-game.save";
        std::ifstream in(path, std::ios::binary);
        Local read{.bytes = files::Bytes(std::istreambuf_iterator<char>(in), {})};
        const auto record = saving::Decode<game_save::GameSaveData>(read.bytes);
        read.level = record.levelSaveData->level;
        read.seconds = record.metaSaveData->totalPlaytimeSeconds;
        return read;
    }();
    return local;
}

// The stand-in cloud file of this process, with the device signed in and `copy` as its cloud save.
std::string CloudFileWith(const std::string& copy) {
    static const std::string path =
        (std::filesystem::temp_directory_path() / ("fuzz-cloud-" + std::to_string(::getpid()) + ".db")).string();
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(path + suffix);
    cloud::LocalCloudDatabase database(path);
    database.AddAccount(CloudUser, true);
    database.SetSession("device", CloudUser);
    const std::string document = "cloud-saves/" + std::string(CloudUser);
    database.WriteDocument(document, "cloud-saves", nlohmann::json{{"json", copy}}.dump());
    return path;
}

bool IsCloudCopyRefused(std::string_view error) {
    return error.find("LoadAndApplyCloudSave: the cloud save of") != std::string_view::npos;
}

void RunCloudCopy(game_save::GameSaveData copy, size_t hash) {
    const Local& local = LocalSave();
    // Half the copies get more play time than the local save, when theirs is a number, and a quarter are forced.
    double& seconds = copy.metaSaveData->totalPlaytimeSeconds;
    if ((hash & 4) != 0 && seconds <= local.seconds) seconds = local.seconds + 1000;
    copy.forceOverwriteLocalSaveGame = (hash & 8) != 0 && (hash & 16) != 0;
    std::string text;
    try {
        text = saving::ToJson(copy).dump();
    } catch (const std::exception&) {
        return;  // a record JSON cannot hold never reaches the cloud
    }
    auto files = std::make_shared<files::MemoryFileSystem>();
    (void)files->CreateFolders("/data");
    (void)files->WriteAndSync("/data/data.save", local.bytes);
    auto clock = std::make_shared<app::SimulatedClock>();
    auto log = std::make_shared<Log>();
    app::Engine engine({.clock = clock, .logger = log});
    game::GameContent content = game::MakeGameContent(Records());
    int restarts = 0;
    {
        game::HeadlessGame game({.engine = engine,
                                 .files = files,
                                 .content = std::move(content.assets),
                                 .craftingRarities = std::move(content.craftingRarities),
                                 .withCloud = true,
                                 .cloudDatabasePath = CloudFileWith(text)});
        game.Start();
        for (int i = 0; i < StartUpFrames + CloudPlayFrames; ++i) {
            if (game.IsBootstrapped() && i % 4 == 0) game.Tap();
            clock->Advance(TimeSpan::FromSeconds(1.0 / 60));
            engine.Step(std::span<const input::InputEvent>());
        }
        if (!game.IsBootstrapped()) Fail("with a cloud copy, start-up did not reach the game screen", *log);
        restarts = game.Restarts();
        if (restarts > 1) Fail("a cloud copy restarted the game " + std::to_string(restarts) + " times", *log);
    }
    std::vector<std::string> errors;
    for (const std::string& error : log->unexpected) {
        if (!IsCloudCopyRefused(error)) errors.push_back(error);
    }
    if (!errors.empty()) Fail("with a cloud copy, the game logged an error: " + errors.front(), *log);
    const auto refusals = std::ranges::count_if(log->unexpected, IsCloudCopyRefused);
    if (refusals > 1) Fail("the cloud copy was refused " + std::to_string(refusals) + " times", *log);
    if (log->setAside > 0) Fail("with a good local save and a cloud copy, a file was set aside", *log);
    // The local progress is in the save, or in the copy kept before the cloud copy replaced it.
    int32_t best = -1;
    for (int number = 0; number < 4; ++number) {
        for (const std::string& path :
             {std::string("/data/data.save"), game_save::CloudSaveController::CopyPathOf("/data/data.save", number)}) {
            const auto read = files->Read(path);
            if (!read.Ok()) continue;
            const auto record = saving::Decode<game_save::GameSaveData>(read.bytes);
            best = std::max(best, record.levelSaveData->level);
        }
    }
    if (best < local.level) {
        Fail("the local progress is lost: level " + std::to_string(best) + " left of " + std::to_string(local.level),
             *log);
    }
    CheckNextSave(*files, false, *log);
}

}  // namespace

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned int seed) {
    Rng rng(seed);
    // Now and then a byte-level change, so that the decoder's own paths stay covered.
    if (rng() % 16 == 0) return LLVMFuzzerMutate(data, size, maxSize);
    game_save::GameSaveData record;
    try {
        record = saving::Decode<game_save::GameSaveData>(std::span<const uint8_t>(data, size));
    } catch (const std::exception&) {
        return LLVMFuzzerMutate(data, size, maxSize);
    }
    record.CreateIfNull(Noon);
    const int changes = 1 + static_cast<int>(rng() % 3);
    for (int i = 0; i < changes; ++i) MutateOnce(record, rng);
    const saving::Bytes encoded = saving::Encode(record);
    if (encoded.size() > maxSize) return LLVMFuzzerMutate(data, size, maxSize);
    std::memcpy(data, encoded.data(), encoded.size());
    return encoded.size();
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::span<const uint8_t> bytes(data, size);
    // Half the inputs also run the live operations, which read their members and energy's own file.
    size_t hash = 0;
    for (const uint8_t byte : bytes) hash = hash * 31 + byte;
    const bool withLiveOps = (hash & 1) != 0;
    if ((hash & 2) != 0 && (hash & 32) != 0) {
        try {
            game_save::GameSaveData copy = saving::Decode<game_save::GameSaveData>(bytes);
            copy.CreateIfNull(Noon);
            RunCloudCopy(std::move(copy), hash);
            return 0;
        } catch (const saving::DecodeError&) {
            // not a record: played as a save file below
        }
    }

    auto files = std::make_shared<files::MemoryFileSystem>();
    (void)files->CreateFolders("/data");
    (void)files->WriteAndSync("/data/data.save", bytes);
    auto clock = std::make_shared<app::SimulatedClock>();
    auto log = std::make_shared<Log>();
    app::Engine engine({.clock = clock, .logger = log});
    game::GameContent content = game::MakeGameContent(Records());
    {
        game::HeadlessGame game({.engine = engine,
                                 .files = files,
                                 .content = std::move(content.assets),
                                 .craftingRarities = std::move(content.craftingRarities),
                                 .withLiveOps = withLiveOps});
        const auto frame = [&] {
            clock->Advance(TimeSpan::FromSeconds(1.0 / 60));
            engine.Step(std::span<const input::InputEvent>());
        };
        game.Start();
        for (int i = 0; i < StartUpFrames && !game.IsBootstrapped(); ++i) frame();
        if (!game.IsBootstrapped()) Fail("start-up did not reach the game screen", *log);
        if (game.Runner().RetryCount().Value() > MaxRetries) {
            Fail("start-up took " + std::to_string(game.Runner().RetryCount().Value() + 1) + " attempts", *log);
        }
        for (int i = 0; i < PlayFrames; ++i) {
            game.Tap();
            frame();
        }
        if (!log->unexpected.empty()) Fail("the game logged an error", *log);
    }
    CheckNextSave(*files, withLiveOps, *log);
    return 0;
}
