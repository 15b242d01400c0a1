/*
 * Loads the complete game content from a folder and reports failures as ContentError.
 * ReadGameContentRecords drives it: its `read` lambda parses a file, stores the table in the
 * records and passes it to a feature reader, whose result becomes a member. The helpers above it
 * build the records that need a type choice or extra checks. Afterwards the Find methods look up
 * records by id, and RowOf uses the stored tables to trace a key back to its sheet row.
 */
#include "game/bootstrapping/game_content_records.h"

#include <fstream>
#include <sstream>

#include <fmt/format.h>

#include "common/sheets/common_cells.h"
#include "game/domain/ids/building_ids.h"

namespace px::game {

namespace {

using ids::BuildingIds;

// A row of 0 or less means the problem concerns the whole file. File "a.csv", row 7 and problem
// "bad" give "a.csv: row 7: bad"; with row 0 the text is "a.csv: bad".
std::string Describe(std::string_view file, int row, std::string_view problem) {
    return row > 0 ? fmt::format("{}: row {}: {}", file, row, problem) : fmt::format("{}: {}", file, problem);
}

sheets::Table ReadTable(const std::filesystem::path& contentFolder, std::string_view file) {
    // Binary mode hands the bytes over unchanged, with no line ending translation on Windows.
    std::ifstream stream(contentFolder / file, std::ios::binary);
    if (!stream) throw ContentError(std::string(file), 0, "the file is missing or cannot be read");
    std::ostringstream text;
    // An empty file sets the fail flag of `text`, not of `stream`, so it raises no error here and
    // reaches ReadSheetFile as empty text.
    text << stream.rdbuf();
    if (stream.bad()) throw ContentError(std::string(file), 0, "the file cannot be read");
    return sheets::ReadSheetFile(file, std::move(text).str());
}

// The record type of each ship, by its id.
std::shared_ptr<ships::BuildingConfig> NewShipConfig(std::string_view id) {
    if (id == BuildingIds::MissionControlBuilding) return std::make_shared<ships::MissionControlConfig>();
    if (id == BuildingIds::DroneHubBuilding) return std::make_shared<ships::DroneHubBuildingConfig>();
    if (id == BuildingIds::SanctuaryBuilding) return std::make_shared<ships::SanctuaryBuildingConfig>();
    if (id == BuildingIds::ResearchBuilding) return std::make_shared<ships::ResearchBuildingConfig>();
    if (id == BuildingIds::RocketHubBuilding) return std::make_shared<ships::RocketHubBuildingConfig>();
    if (id == BuildingIds::KineticStrikerBuilding) return std::make_shared<ships::KineticStrikerBuildingConfig>();
    if (id == BuildingIds::AsteroidDrillBuilding) return std::make_shared<ships::AsteroidDrillBuildingConfig>();
    // The fallback for each id without a line above. A new ship that needs its own record type
    // must get a line here, or it silently becomes an AttackBuildingConfig.
    return std::make_shared<ships::AttackBuildingConfig>();
}

// Walks the fixed list of ship ids rather than the sheet, so the result has the order of
// BuildingIds::All and a ship without rows is an error. Rows with an id outside that list produce
// no record.
std::vector<std::shared_ptr<const ships::BuildingConfig>> ReadShips(const sheets::Table& table) {
    const sheets::ItemMap& groups = table.GetTableItems("Id");
    std::vector<std::shared_ptr<const ships::BuildingConfig>> configs;
    for (std::string_view id : BuildingIds::All) {
        if (groups.Find(std::string(id)) == nullptr) {
            throw ContentError(table.Origin().file, 0, fmt::format("no rows for the ship \"{}\"", id));
        }
        std::shared_ptr<ships::BuildingConfig> config = NewShipConfig(id);
        // Must come before Import, which receives the whole table instead of this ship's rows; the
        // id is what the record has to find them by.
        config->id = std::string(id);
        config->Import(table);
        configs.push_back(std::move(config));
    }
    return configs;
}

// Builds one upgrade per Id group, with the record type chosen by the group's Kind. Unlike the
// ships, the ids come from the sheet itself, so any id is accepted but an unknown kind is not.
std::vector<std::shared_ptr<const level_upgrades::LevelUpgradeConfig>> ReadLevelUpgrades(const sheets::Table& table) {
    std::vector<std::shared_ptr<const level_upgrades::LevelUpgradeConfig>> configs;
    for (const auto& [id, item] : table.GetTableItems("Id")) {
        const std::string kind = item.Get<std::string>("Kind");
        std::shared_ptr<level_upgrades::LevelUpgradeConfig> config;
        if (kind == LevelUpgradeKinds::Stat) {
            config = std::make_shared<level_upgrades::ProcessingPipelineLevelUpgradeConfig>();
        } else if (kind == LevelUpgradeKinds::AwardItem) {
            config = std::make_shared<level_upgrades::AwardItemLevelUpgradeConfig>();
        } else {
            // The row given is the first of the upgrade's group, even if the kind stands further
            // down.
            throw ContentError(table.Origin().file, item.Origin().firstRow,
                               fmt::format("column \"kind\": \"{}\" is neither \"{}\" nor \"{}\"", kind,
                                           LevelUpgradeKinds::Stat, LevelUpgradeKinds::AwardItem));
        }
        // As with the ships, the id has to be in place before Import sees the full table.
        config->id = id;
        config->Import(table);
        configs.push_back(std::move(config));
    }
    return configs;
}

damage_statistics::DamageStatConfig ReadDamageStatistics(const sheets::Table& table) {
    damage_statistics::DamageStatConfig config;
    for (const auto& [id, row] : table.GetRowsByKey("Id")) {
        config.damageStats.push_back({.id = id, .icon = row.Get<std::string>("Icon")});
    }
    return config;
}

// An empty text is allowed and gives Color{0, 0, 0, 0}. Any other text must parse: if "red" in row
// 4 of PrimaryColor does not, the error names row 4 and column "primarycolor", since the column
// name is lowered for the message.
Color ReadColor(const sheets::Row& row, std::string_view column, const std::string& file) {
    const std::string text = row.TryGet<std::string>(column);
    if (text.empty()) return Color{0, 0, 0, 0};
    if (const std::optional<Color> color = Color::Parse(text)) return *color;
    throw ContentError(
        file, row.SheetRow(),
        fmt::format("column \"{}\": \"{}\" is no colour (#RRGGBB or #RRGGBBAA)", sheets::Lowered(column), text));
}

std::vector<inventory::InventoryItemPresentationConfig> ReadItemPresentations(const sheets::Table& table) {
    std::vector<inventory::InventoryItemPresentationConfig> configs;
    // One builder serves all rows. Each pass sets the same ten fields, so no value carries over
    // from the row before; a setter called for some rows only could break that.
    inventory::InventoryItemPresentationConfig::Builder builder;
    for (const auto& [typeId, row] : table.GetRowsByKey("TypeId")) {
        configs.push_back(builder.SetTypeId(typeId)
                              .SetSingular(row.Get<std::string>("Singular"))
                              .SetPlural(row.Get<std::string>("Plural"))
                              .SetDescription(row.Get<std::string>("Description"))
                              .SetTextSpriteTag(row.Get<std::string>("TextSpriteTag"))
                              .SetSprite(row.Get<std::string>("Sprite"))
                              .SetPrimaryPresentationColor(ReadColor(row, "PrimaryColor", table.Origin().file))
                              .SetSecondaryPresentationColor(ReadColor(row, "SecondaryColor", table.Origin().file))
                              .SetDisplayAmount(row.Get<bool>("DisplayAmount"))
                              .SetDoNotPresentNegativeAmount(row.Get<bool>("DoNotPresentNegativeAmount"))
                              .Build());
    }
    return configs;
}

}  // namespace

// ContentError has no column of its own, so the column is folded into the problem text. Column
// "color" with problem "bad" becomes `column "color": bad`; an error without a column keeps its
// problem unchanged.
ContentError::ContentError(const sheets::SheetError& error)
    : ContentError(error.File(), error.Row(),
                   error.Column().empty() ? error.Problem()
                                          : fmt::format("column \"{}\": {}", error.Column(), error.Problem())) {}

// The base class is initialised before the members, so Describe reads `file` and `problem` while
// they are still intact; the moves happen after it.
ContentError::ContentError(std::string file, int row, std::string problem)
    : std::runtime_error(Describe(file, row, problem)),
      file_(std::move(file)),
      row_(row),
      problem_(std::move(problem)) {}

// Searches in list order and returns null for an unknown id. The records keep ownership, so the
// pointer must not outlive them.
const ships::BuildingConfig* GameContentRecords::FindShip(std::string_view id) const {
    for (const auto& ship : ships) {
        if (ship->id == id) return ship.get();
    }
    return nullptr;
}

// Works like FindShip, with the same ownership; if two upgrades shared an id, the first would be
// returned.
const level_upgrades::LevelUpgradeConfig* GameContentRecords::FindLevelUpgrade(std::string_view id) const {
    for (const auto& upgrade : levelUpgrades) {
        if (upgrade->id == id) return upgrade.get();
    }
    return nullptr;
}

// Gives the sheet row of a key for use in error messages. It returns 0 when the file was not
// loaded, the column does not exist or the key is not found, and Describe then leaves the row out.
int GameContentRecords::RowOf(std::string_view file, std::string_view keyColumn, std::string_view key) const {
    const auto table = tables.find(file);
    // The order of the tests matters: the iterator may be dereferenced only once it is known not
    // to be the end. The column is checked before the table is grouped by it, under its lowered
    // name.
    if (table == tables.end() || !table->second.Data().Contains(sheets::Lowered(keyColumn))) return 0;
    const sheets::TableItem* item = table->second.GetTableItems(keyColumn).Find(std::string(key));
    // A key that spans several rows is reported at its first one.
    return item == nullptr ? 0 : item->Origin().firstRow;
}

GameContentRecords ReadGameContentRecords(const std::filesystem::path& contentFolder) {
    GameContentRecords records;
    try {
        // Parses a file and stores its table, returning a reference to the stored copy. Some calls
        // below hold two or three of these references at once, so `tables` must keep its elements
        // in place as it grows. Asking for the same file again parses it again but returns the
        // table stored first.
        const auto read = [&](std::string_view file) -> const sheets::Table& {
            return records.tables.emplace(std::string(file), ReadTable(contentFolder, file)).first->second;
        };
        records.levels = levels::LevelConfigCollection::FromSheet(read(ContentFiles::Levels));
        records.damageStatistics = ReadDamageStatistics(read(ContentFiles::DamageStatistics));
        records.weakspots = anomalies::WeakspotConfig::FromSheet(read(ContentFiles::Weakspots));
        records.extractor = extractors::ExtractorConfig::FromSheet(read(ContentFiles::Extractors), "OrbitingAttacker");
        records.drone = drones::AttackerDroneConfig::FromSheet(read(ContentFiles::Drones), "AttackerDrone");
        records.prestige = prestige::PrestigeConfig::FromSheet(read(ContentFiles::Prestige));
        records.ships = ReadShips(read(ContentFiles::Ships));
        records.levelUpgrades = ReadLevelUpgrades(read(ContentFiles::LevelUpgrades));
        // The starting inventory is one cell of a sheet read as a single item, so no key is
        // involved.
        records.startingInventory.startingInventory =
            read(ContentFiles::StartingInventory)
                .AsTableItem()
                .Get<inventory::SerializableInventoryItemCollection>("StartingInventory");
        records.itemPresentations = ReadItemPresentations(read(ContentFiles::ItemPresentations));
        records.idleIncome = idle_income::IdleIncomeConfig::FromSheet(read(ContentFiles::IdleIncome));
        // C++ does not fix the order in which arguments are evaluated, so if more than one of
        // these three sheets is broken, which one gets reported can vary.
        records.onboarding = onboarding::OnboardingConfig::FromSheets(read(ContentFiles::Onboarding),
                                                                      read(ContentFiles::OnboardingPointers),
                                                                      read(ContentFiles::OnboardingDialogues));
        records.energy = energy::EnergyConfig::FromSheet(read(ContentFiles::Energy));
        // These features receive the reader itself and fetch their own sheets through it, so their
        // tables are stored too and RowOf can find their rows.
        records.ads = ReadAdsContent(read);
        records.missions = ReadMissionsContent(read);
        records.liveOps = ReadLiveOpsContent(read);
        records.cloud = ReadCloudContent(read);
        records.talents = ReadTalentContent(read(TalentContentFiles::Talents), read(TalentContentFiles::Tree));
        records.equipment = ReadEquipmentContent(read);
        records.heroes = ReadHeroContent(read);
        records.shop = shop::ReadShopConfig(read(ContentFiles::ShopOffers), read(ContentFiles::ShopExchangeOffers));
    } catch (const sheets::SheetError& error) {
        // Turns a sheet error from any reader into the one type callers handle. A ContentError
        // thrown by the helpers above is not a SheetError and passes through as it is. Either way
        // the partly filled records are dropped.
        throw ContentError(error);
    }
    return records;
}

}  // namespace px::game
