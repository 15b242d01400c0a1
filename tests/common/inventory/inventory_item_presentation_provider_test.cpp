/*
 * Checks how an item's type id, a template and an amount become display text. A provider is built
 * from a list of configs and an optional culture, looks up the config by type id, then fills in
 * the amount, name, description and sprite placeholders. Int, float and BigDouble amounts, whole
 * items and observable streams are all put through it. The remaining tests cover the config
 * builder, the reactive slot that hands out a provider, and the refusal of bad config lists.
 */
#include "common/inventory/inventory_item_presentation_provider.h"

#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/rx/property.h"

namespace px::inventory {
namespace {

using ::testing::ElementsAre;

class InventoryItemPresentationProviderTest : public ::testing::Test {
protected:
    // One builder makes all four configs, which works because Build resets it. Otherwise "crest"
    // would inherit the plural "Tickets" and the hidden amount from "ticket". Each config isolates
    // one behaviour: plain names, clamping at zero, a hidden amount, and placeholders nested
    // inside texts.
    static std::vector<InventoryItemPresentationConfig> Configs() {
        InventoryItemPresentationConfig::Builder builder;
        return {
            builder.SetTypeId("gem").SetSingular("Gem").SetPlural("Gems").SetDescription("Shiny").Build(),
            builder.SetTypeId("debt")
                .SetSingular("Coin")
                .SetPlural("Coins")
                .SetDoNotPresentNegativeAmount(true)
                .Build(),
            builder.SetTypeId("ticket").SetSingular("Ticket").SetPlural("Tickets").SetDisplayAmount(false).Build(),
            builder.SetTypeId("crest")
                .SetSingular("Crest, {description}")
                .SetDescription("from {sprite}")
                .SetTextSpriteTag("<sprite=crest>")
                .Build(),
        };
    }

    // A comma as decimal separator shows that the culture is really used, as in "12,3k".
    text::Culture comma{.decimalSeparator = ",", .groupSeparator = "."};
    InventoryItemPresentationProvider provider{Configs(), comma};
};

TEST_F(InventoryItemPresentationProviderTest, WritesAmountsAndPicksTheName) {
    struct Case {
        int32_t amount;
        const char* expected;
    };
    // Just the amount 1 takes the singular; 0 and -5 take the plural. Shortening starts at 10000,
    // so 9999 is written in full, and 12345 keeps one decimal, which gives 12,3k.
    const Case cases[] = {{1, "1 Gem"},        {0, "0 Gems"},         {2, "2 Gems"},  {9999, "9999 Gems"},
                          {10000, "10k Gems"}, {12345, "12,3k Gems"}, {-5, "-5 Gems"}};
    for (const Case& c : cases) EXPECT_EQ(provider.Present("gem", "{amount} {name}", c.amount), c.expected);

    // Fractions are cut off and not rounded: 2.7 is written as 2.
    EXPECT_EQ(provider.Present("gem", "{amount} {name}", 2.7f), "2 Gems");
    EXPECT_EQ(provider.Present("gem", "{amount} {name}", 1.0f), "1 Gem");
    // The name is chosen from the amount before the cut, so 1.5 is written as 1 yet takes the
    // plural.
    EXPECT_EQ(provider.Present("gem", "{amount} {name}", 1.5f), "1 Gems");
    EXPECT_EQ(provider.Present("gem", "{amount} {name}", BigDouble(1)), "1 Gem");
    EXPECT_EQ(provider.Present("gem", "{amount} {name}", BigDouble(2.5)), "2 Gems");
    EXPECT_EQ(provider.Present("gem", "Price list", 7), "Price list");
}

TEST_F(InventoryItemPresentationProviderTest, FollowsTheConfiguredClampAndHiddenAmounts) {
    EXPECT_EQ(provider.Present("debt", "{amount} {name}", -5), "0 Coins");
    EXPECT_EQ(provider.Present("debt", "{amount} {name}", -5.0f), "0 Coins");
    // NaN compares false with every number, so a plain "less than zero" test would let it through;
    // the clamp has to turn it into 0 as well.
    EXPECT_EQ(provider.Present("debt", "{amount}", std::numeric_limits<float>::quiet_NaN()), "0");
    EXPECT_EQ(provider.Present("debt", "{amount} {name}", BigDouble(-5)), "0 Coins");
    // A hidden amount empties its placeholder but leaves the text around it, brackets included.
    // The amount still chooses between singular and plural.
    EXPECT_EQ(provider.Present("ticket", "[{amount}] {name}", 1), "[] Ticket");
    EXPECT_EQ(provider.Present("ticket", "[{amount}] {name}", 3), "[] Tickets");
}

TEST_F(InventoryItemPresentationProviderTest, ReplacesPlaceholdersInOrderOverTheTextSoFar) {
    // The text goes from "{name}!" to "Crest, {description}!", then to "Crest, from {sprite}!",
    // and last the sprite tag goes in. Each step must see the result of the one before, so the
    // order name, description, sprite matters.
    EXPECT_EQ(provider.Present("crest", "{name}!", 1), "Crest, from <sprite=crest>!");
    // No plural name: the placeholder is removed.
    EXPECT_EQ(provider.Present("crest", "{amount} {name}", 2), "2 ");
    // Every occurrence of a placeholder is replaced, not just the first.
    EXPECT_EQ(provider.Present("gem", "{description}: {description}", 1), "Shiny: Shiny");
}

TEST_F(InventoryItemPresentationProviderTest, PresentsItemsByTheirKind) {
    EXPECT_EQ(provider.Present(StackableInventoryItem<int32_t>("gem", 3), "{amount} {name}"), "3 Gems");
    EXPECT_EQ(provider.Present(StackableInventoryItem<float>("gem", 1.0f), "{amount} {name}"), "1 Gem");
    // A unique item is looked up by its type id and presented as an amount of one; "gem-17" has no
    // config of its own.
    EXPECT_EQ(provider.Present(SimpleInventoryItem("gem-17", "gem"), "{amount} {name}"), "1 Gem");
}

TEST_F(InventoryItemPresentationProviderTest, RendersEveryAmountOfAStream) {
    // The property starts at 1 and delivers that on subscribing, which is where the first text
    // comes from.
    rx::Property<int32_t> amount(1);
    std::vector<std::string> texts;
    rx::Subscription subscription =
        provider.PresentEach("gem", "{amount} {name}", amount.AsObservable()).Subscribe([&](const std::string& text) {
            texts.push_back(text);
        });
    amount.Set(20000);
    subscription.Dispose();
    // Set after the subscription was disposed, so no text for 3 may appear.
    amount.Set(3);
    EXPECT_THAT(texts, ElementsAre("1 Gem", "20k Gems"));
    // An unknown type id throws from the PresentEach call itself, before anything subscribes.
    EXPECT_THROW((void)provider.PresentEach("unknown", "{amount}", amount.AsObservable()), std::out_of_range);
}

TEST(InventoryItemPresentationConfig, BuilderStartsAfreshAfterEachBuild) {
    InventoryItemPresentationConfig::Builder builder;
    // Sets several fields away from their defaults, so any that survived Build would show up in
    // the second config.
    const InventoryItemPresentationConfig first = builder.SetTypeId("gem")
                                                      .SetSingular("Gem")
                                                      .SetSprite("gem")
                                                      .SetDisplayAmount(false)
                                                      .SetDoNotPresentNegativeAmount(true)
                                                      .SetPrimaryPresentationColor(Color::Hex(0xFF0000))
                                                      .Build();
    EXPECT_EQ(first.sprite, "gem");
    EXPECT_FALSE(first.displayAmount);
    InventoryItemPresentationConfig expected;
    expected.typeId = "hero-shard-ada";
    // Compares the whole config with a default one that differs only in its type id, which catches
    // a leftover in any compared field.
    EXPECT_EQ(builder.SetTypeId("hero-shard-ada").Build(), expected);
    EXPECT_EQ(expected.primaryPresentationColor, (Color{0, 0, 0, 0}));
    EXPECT_TRUE(expected.displayAmount);
}

TEST(InventoryItemPresentationProvider, ReachesPresentersThroughItsSlot) {
    InventoryItemPresentationConfigReactiveAsset gemAsset;
    gemAsset.SetValue(InventoryItemPresentationConfig::Builder().SetTypeId("gem").SetPlural("Gems").Build());
    const std::vector<InventoryItemPresentationConfig> configs{gemAsset.Value()};
    InventoryItemPresentationProviderReactiveAsset slot;
    // The slot holds null until a provider is set, so a reader that comes early has to allow for
    // that.
    EXPECT_EQ(slot.Value(), nullptr);
    slot.SetValue(std::make_shared<InventoryItemPresentationProvider>(configs));
    EXPECT_EQ(slot.Value()->Present("gem", "{amount} {name}", 3), "3 Gems");
}

TEST(InventoryItemPresentationProvider, RefusesDuplicateOrMissingTypeIds) {
    InventoryItemPresentationConfig::Builder builder;
    const std::vector<InventoryItemPresentationConfig> twice{builder.SetTypeId("gem").Build(),
                                                             builder.SetTypeId("gem").Build()};
    EXPECT_THROW(InventoryItemPresentationProvider{twice}, std::invalid_argument);
    // The builder was reset by the Build calls above, so this config has no type id.
    const std::vector<InventoryItemPresentationConfig> unnamed{builder.Build()};
    EXPECT_THROW(InventoryItemPresentationProvider{unnamed}, std::invalid_argument);
    // A provider without configs can be built; it is the lookups that throw.
    const InventoryItemPresentationProvider empty({});
    EXPECT_THROW((void)empty.GetConfig("gem"), std::out_of_range);
    EXPECT_THROW((void)empty.Present("gem", "{amount}", 1), std::out_of_range);
}

}  // namespace
}  // namespace px::inventory
