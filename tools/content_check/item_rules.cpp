/*
 * Checks that items the content grants or charges can be kept, have a presentation, and that the
 * art named by the records exists. Item lists come from AllItemLists with their file, row and
 * description; ship costs and worker items are held outside such lists and are read from the ships
 * directly. CheckStack and CheckSprite decide on one stack or sprite and write the message, while
 * the public rules choose what to pass to them. ItemsInUse and InlineSprites gather names first,
 * so that the rules can loop over plain strings.
 */
#include <set>

#include <fmt/format.h>

#include "content_facts.h"
#include "content_rules.h"
#include "game/domain/ids/player_items.h"

namespace px::content_check {

namespace {

using game::ContentFiles;
using ids::PlayerItemAmount;

// No heroes are configured yet; their shards join the restored stacks once they are.
std::vector<ids::PlayerItem> RestoredItems() {
    return ids::PlayerItemList({});
}

// Gives the column names used in messages. Anything other than Int reads as bignumber, so a third
// kind of amount would need its own case here.
std::string_view AmountName(PlayerItemAmount amount) {
    return amount == PlayerItemAmount::Int ? "int" : "bignumber";
}

// Where a stack is written and what it is, for messages.
struct StackUse {
    // A view, not a copy: the text it refers to has to outlive the StackUse.
    std::string_view file;
    int row = 0;
    std::string what;
};

// Tests one stack against the restored items, first by id and then by kind of amount. At most one
// finding results, as an unknown id has no kind to compare.
void CheckStack(std::span<const ids::PlayerItem> restored, const StackUse& use, const std::string& id,
                PlayerItemAmount written, Violations& violations) {
    const ids::PlayerItem* item = ids::FindPlayerItem(restored, id);
    if (item == nullptr) {
        violations.Add(use.file, use.row,
                       fmt::format("{} names \"{}\", which is not restored at start-up and would vanish at the next "
                                   "restart",
                                   use.what, id));
    } else if (item->amount != written) {
        // For an item kept as int but written as a big number, the message names the bignumber
        // column first and int as the kept kind.
        violations.Add(use.file, use.row,
                       fmt::format("{} gives \"{}\" in the {} column; its amount is kept as {}", use.what, id,
                                   AmountName(written), AmountName(item->amount)));
    }
}

// The ids of every item the content grants, charges or counts.
std::set<std::string, std::less<>> ItemsInUse(const game::GameContentRecords& records) {
    // A set, so an id used in many places appears once and gives one message at most.
    std::set<std::string, std::less<>> ids;
    for (const ItemListUse& use : AllItemLists(records)) {
        // Uses the type id and not the item's own id, because presentations are keyed by type id.
        for (const inventory::InventoryItem& item : use.items->Items()) ids.insert(item.TypeId());
    }
    for (const auto& ship : records.ships) {
        // Unlock and tier costs are single stacks, so their ids are added one by one.
        ids.insert(ship->shardUnlockCost.Id());
        for (const auto& cost : ship->tierUpShardCosts) ids.insert(cost.Id());
        // The cast gives null for a ship that is not an attacking one, and only attacking ships
        // have a worker item. An empty id means there is none and must not enter the set, or it
        // would be reported as lacking a presentation.
        if (const auto* attack = dynamic_cast<const ships::AttackBuildingConfig*>(ship.get())) {
            if (!attack->unitInventoryItemId.empty()) ids.insert(attack->unitInventoryItemId);
        }
    }
    return ids;
}

void CheckSprite(const Content& content, std::string_view file, int row, std::string_view what, std::string_view sprite,
                 Violations& violations) {
    // Passing an error code makes is_regular_file report trouble through it instead of throwing.
    // The call then returns false, so a path that cannot be read is reported like a missing file.
    std::error_code error;
    // An empty name is handled first; otherwise the path would end in a bare ".svg" and the
    // message would not tell the real cause.
    if (sprite.empty()) {
        violations.Add(file, row, fmt::format("{} has no sprite", what));
    } else if (!std::filesystem::is_regular_file(content.folder / "art" / (std::string(sprite) + ".svg"), error)) {
        violations.Add(file, row, fmt::format("{} uses the sprite \"{}\", which is not in art/", what, sprite));
    }
}

// The NAME of every "<sprite name=NAME>" in a text.
std::vector<std::string> InlineSprites(std::string_view text) {
    std::vector<std::string> names;
    constexpr std::string_view Tag = "<sprite name=";
    // Resumes one character after the start of the last match. The tag text cannot overlap itself,
    // so no tag is found twice, and names come out in the order of the text, repeats included.
    for (size_t at = text.find(Tag); at != std::string_view::npos; at = text.find(Tag, at + 1)) {
        const size_t start = at + Tag.size();
        const size_t end = text.find('>', start);
        // Without a closing bracket the name has no end. No later tag can have one either, so the
        // scan stops.
        if (end == std::string_view::npos) break;
        std::string name(text.substr(start, end - start));
        // The name may be written with or without quotes; removing them gives the same file name
        // for both.
        std::erase(name, '"');
        names.push_back(std::move(name));
    }
    return names;
}

}  // namespace

// Sorts the entries of each list by the kind they are written as. Unique items and float amounts
// are reported without a lookup, since no restored stack could match them; int and big number
// stacks go through CheckStack.
void RewardsAndCostsUseRestoredItems(const Content& content, Violations& violations) {
    const std::vector<ids::PlayerItem> restored = RestoredItems();
    for (const ItemListUse& use : AllItemLists(content.records)) {
        for (const auto& item : use.items->SimpleItems()) {
            violations.Add(use.file, use.row,
                           fmt::format("{} names the unique item \"{}\"; unique items are not restored at start-up",
                                       use.what, item.Id()));
        }
        for (const auto& item : use.items->FloatItems()) {
            violations.Add(use.file, use.row,
                           fmt::format("{} gives \"{}\" in the float column; no restored stack holds a float amount",
                                       use.what, item.Id()));
        }
        // Built once per list, so all stacks of one list report the same place and description.
        const StackUse stack{use.file, use.row, use.what};
        for (const auto& item : use.items->IntItems()) {
            CheckStack(restored, stack, item.Id(), PlayerItemAmount::Int, violations);
        }
        for (const auto& item : use.items->BigNumberItems()) {
            CheckStack(restored, stack, item.Id(), PlayerItemAmount::BigDouble, violations);
        }
    }
    for (const auto& ship : content.records.ships) {
        const StackUse use{ContentFiles::Ships, ShipRow(content.records, ship->id),
                           fmt::format("the costs of {}", ship->id)};
        // The unlock cost of a ship is a big number stack, so its item has to be kept as one.
        CheckStack(restored, use, ship->shardUnlockCost.Id(), PlayerItemAmount::BigDouble, violations);
        if (const auto* attack = dynamic_cast<const ships::AttackBuildingConfig*>(ship.get());
            attack != nullptr && !attack->unitInventoryItemId.empty()) {
            // Workers are counted in whole numbers, hence Int. The description is replaced so the
            // message speaks of the worker item and not of the costs.
            const StackUse unit{use.file, use.row, fmt::format("the worker item of {}", ship->id)};
            CheckStack(restored, unit, attack->unitInventoryItemId, PlayerItemAmount::Int, violations);
        }
    }
}

void ItemsInUseHavePresentations(const Content& content, Violations& violations) {
    // Holds the type ids that have a presentation, gathered first so that each id in use needs
    // just one lookup.
    std::set<std::string, std::less<>> presented;
    for (const auto& config : content.records.itemPresentations) presented.insert(config.typeId);
    for (const std::string& id : ItemsInUse(content.records)) {
        if (!presented.contains(id)) {
            violations.Add(ContentFiles::ItemPresentations, 0,
                           fmt::format("\"{}\" is granted or spent but has no presentation", id));
        }
    }
}

// Walks the record kinds that name a sprite and passes each name to CheckSprite with a description
// for the message. A sprite shared by two records is checked for both, so each row that uses a
// missing file is reported.
void SpritesExist(const Content& content, Violations& violations) {
    const game::GameContentRecords& records = content.records;
    for (const auto& config : records.itemPresentations) {
        const int row = records.RowOf(ContentFiles::ItemPresentations, "TypeId", config.typeId);
        const std::string what = fmt::format("the item \"{}\"", config.typeId);
        CheckSprite(content, ContentFiles::ItemPresentations, row, what, config.sprite, violations);
        // A text tag may hold several inline sprites or none. An empty tag gives no names and no
        // finding, unlike an empty main sprite, which is reported.
        for (const std::string& name : InlineSprites(config.textSpriteTag)) {
            CheckSprite(content, ContentFiles::ItemPresentations, row, what + "'s text tag", name, violations);
        }
    }
    for (const auto& entry : records.damageStatistics.damageStats) {
        CheckSprite(content, ContentFiles::DamageStatistics,
                    records.RowOf(ContentFiles::DamageStatistics, "Id", entry.id),
                    fmt::format("the damage source \"{}\"", entry.id), entry.icon, violations);
    }
    for (const auto& upgrade : records.levelUpgrades) {
        CheckSprite(content, ContentFiles::LevelUpgrades, UpgradeRow(records, upgrade->id),
                    fmt::format("the upgrade {}", upgrade->id), upgrade->icon, violations);
    }
    // A ship has two pictures, the silhouette and the ship itself; separate descriptions tell
    // which is missing.
    for (const auto& ship : records.ships) {
        const int row = ShipRow(records, ship->id);
        CheckSprite(content, ContentFiles::Ships, row, fmt::format("the silhouette of {}", ship->id),
                    ship->silhouetteSprite, violations);
        CheckSprite(content, ContentFiles::Ships, row, fmt::format("the ship {}", ship->id), ship->buildingSprite,
                    violations);
    }
    // The extractor and the drone are single records, not lists, so they are checked directly and
    // their rows are looked up by their own ids.
    CheckSprite(content, ContentFiles::Extractors, records.RowOf(ContentFiles::Extractors, "Id", records.extractor.id),
                "the extractor", records.extractor.attackerSprite, violations);
    CheckSprite(content, ContentFiles::Drones, records.RowOf(ContentFiles::Drones, "Id", records.drone.id), "the drone",
                records.drone.attackerSprite, violations);
}

}  // namespace px::content_check
