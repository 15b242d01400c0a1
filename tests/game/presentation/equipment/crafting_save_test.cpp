#include "crafting_save.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

namespace px::presentation::equipment {
namespace {

// The stored save follows the record above; after a deliberate change to it, the content or the encoding,
// PX_UPDATE_SAVE_FIXTURES=1 rewrites it.
TEST(CraftingSaveTest, StoredSaveIsTheRecordItWasWrittenFrom) {
    const std::string path = std::string(PX_SAVE_FIXTURES_DIR) + "/crafting.save";
    const saving::Bytes record = saving::Encode(CraftingSave());
    if (std::getenv("PX_UPDATE_SAVE_FIXTURES") != nullptr) {
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(record.data()), static_cast<std::streamsize>(record.size()));
    }
    std::ifstream file(path, std::ios::binary);
    const saving::Bytes stored{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    ASSERT_FALSE(stored.empty());
    EXPECT_EQ(stored, record);
}

}  // namespace
}  // namespace px::presentation::equipment
