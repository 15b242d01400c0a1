/*
 * Checks that a composite runs its entries in the order they were added, stops at the first
 * exception and rejects changes while it is running. Entries write their names to a journal owned
 * by the test, so the journal shows both order and repetition. Another entry tries to change its
 * own composite in the middle of a run.
 */
#include "common/initializables/composite_initializable.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace px::initializables {
namespace {

using ::testing::ElementsAre;

class Named final : public IInitializable {
public:
    Named(std::vector<std::string>& journal, std::string name, bool throws = false)
        : journal_(journal), name_(std::move(name)), throws_(throws) {}
    // A throwing entry leaves before it writes, so its name does not show up in the journal.
    void Initialize() override {
        if (throws_) throw std::runtime_error(name_);
        journal_.push_back(name_);
    }

private:
    std::vector<std::string>& journal_;
    std::string name_;
    bool throws_;
};

TEST(CompositeInitializable, InitializesEveryEntryInOrderAndStopsAtTheFirstError) {
    std::vector<std::string> journal;
    CompositeInitializable composite;
    composite.Initialize();
    EXPECT_TRUE(journal.empty());

    auto a = std::make_shared<Named>(journal, "a");
    auto b = std::make_shared<Named>(journal, "b");
    composite.Add(a);
    composite.Add(b);
    // The same entry twice is kept twice and runs twice.
    composite.Add(a);
    composite.Initialize();
    EXPECT_THAT(journal, ElementsAre("a", "b", "a"));

    journal.clear();
    EXPECT_TRUE(composite.Remove(b));
    EXPECT_FALSE(composite.Remove(b));
    // What remains are the two entries of a.
    EXPECT_EQ(composite.Count(), 2u);
    composite.Clear();
    composite.Add(a);
    composite.Add(std::make_shared<Named>(journal, "broken", true));
    composite.Add(a);
    EXPECT_THROW(composite.Initialize(), std::runtime_error);
    EXPECT_THAT(journal, ElementsAre("a"));
}

class Meddler final : public IInitializable {
public:
    CompositeInitializable* owner = nullptr;
    // Runs while the composite is going through its entries, where an added entry could disturb
    // the iteration. The owner must be set beforehand, since it starts as null.
    void Initialize() override { owner->Add(std::make_shared<Meddler>()); }
};

TEST(CompositeInitializable, RefusesChangesFromInsideAnInitialization) {
    CompositeInitializable composite;
    auto meddler = std::make_shared<Meddler>();
    meddler->owner = &composite;
    composite.Add(meddler);
    EXPECT_THROW(composite.Initialize(), std::logic_error);
    // The refused entry was not kept, and the Clear that follows shows that the exception also
    // ended the running state.
    EXPECT_EQ(composite.Count(), 1u);
    composite.Clear();
    EXPECT_EQ(composite.Count(), 0u) << "usable again after the refused change";
}

}  // namespace
}  // namespace px::initializables
