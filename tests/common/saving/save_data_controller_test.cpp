/*
 * Checks when a SaveDataController announces a change. A thin subclass makes the base's protected
 * parts reachable, and a counter subscribed to the change stream is compared before, during and
 * after the initialised state.
 */
#include "common/saving/save_data_controller.h"

#include <gtest/gtest.h>

namespace px::saving {
namespace {

struct LevelRecord {
    int32_t level = 0;
};

class LevelController final : public SaveDataController<LevelRecord> {
public:
    using SaveDataController::SaveDataController;
    using SaveDataController::SetIsInitialized;
    void Store(int32_t level) {
        OnSaveDataChanged(level, [this](int32_t value) { SaveData().level = value; });
    }
    void StoreFailing() {
        OnSaveDataChanged(0, [](int32_t) { throw std::runtime_error("assign failed"); });
    }
};

TEST(SaveDataController, EmitsOnlyWhileInitialised) {
    auto root = std::make_shared<std::pair<int, LevelRecord>>();
    // The aliasing constructor shares ownership of the whole pair but points at its second member,
    // so the controller's pointer keeps the root alive too.
    LevelController controller(std::shared_ptr<LevelRecord>(root, &root->second));
    int events = 0;
    const rx::Subscription subscription =
        controller.OnSaveDataChangedAsObservable().Subscribe([&](rx::Unit) { ++events; });

    controller.Save();
    controller.Store(3);
    EXPECT_EQ(events, 0);
    EXPECT_EQ(root->second.level, 3);  // stored in the root's record even before initialisation

    controller.SetIsInitialized(true);
    // Becoming initialised emits once by itself, without any store.
    EXPECT_EQ(events, 1);
    controller.Store(4);
    EXPECT_EQ(events, 2);
    // The exception reaches the caller and no event goes out for the failed change.
    EXPECT_THROW(controller.StoreFailing(), std::runtime_error);
    EXPECT_EQ(events, 2);

    controller.SetIsInitialized(false);
    controller.Save();
    controller.Store(5);
    EXPECT_EQ(events, 2);
}

}  // namespace
}  // namespace px::saving
