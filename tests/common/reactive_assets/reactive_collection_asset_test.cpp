/*
 * Checks that enabling a collection asset replaces its live list with a fresh copy of the authored
 * items, and that enabling a dictionary asset leaves it empty.
 */
#include "common/reactive_assets/reactive_collection_asset.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/reactive_assets/reactive_dictionary_asset.h"

namespace px::reactive_assets {
namespace {

TEST(ReactiveCollectionAsset, EveryEnablingStartsFromACopyOfTheAuthoredItems) {
    ReactiveCollectionAsset<int> asset({.initialItems = std::vector<int>{1, 2, 3}});
    std::vector<size_t> addedAt;
    bool oldCompleted = false;
    // Additions report the index they landed on: the fourth item goes to index 3. The completion
    // handler shows that enabling ends this stream.
    const rx::Subscription adds = asset.Items().ObserveAdd().Subscribe(
        [&](const rx::ListAdd<int>& add) { addedAt.push_back(add.index); }, {}, [&] { oldCompleted = true; });
    asset.Items().Add(4);
    EXPECT_EQ(addedAt, std::vector<size_t>{3});

    asset.Enable();
    EXPECT_EQ(std::vector<int>(asset.Items().begin(), asset.Items().end()), (std::vector<int>{1, 2, 3}));
    asset.Items().Add(5);
    EXPECT_EQ(addedAt.size(), 1u) << "streams of the replaced list see no later change";
    EXPECT_TRUE(oldCompleted);

    EXPECT_EQ(ReactiveCollectionAsset<int>().Items().Count(), 0u);
}

TEST(ReactiveDictionaryAsset, IsEmptyAfterEveryEnabling) {
    ReactiveDictionaryAsset<std::string, int> asset;
    asset.Entries().Add("a", 1);
    // A duplicate key is refused with an exception, not overwritten.
    EXPECT_THROW(asset.Entries().Add("a", 2), std::invalid_argument);
    asset.Enable();
    EXPECT_EQ(asset.Entries().Count(), 0u);
}

}  // namespace
}  // namespace px::reactive_assets
