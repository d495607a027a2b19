#include <gtest/gtest.h>

#include <string>

#include "platform/storage/SettingsStore.h"
#include "support/TempDir.h"

namespace gy {
namespace {

// SQLite runs on a recycling allocator (SqliteMemory): values of every size, grown and shrunk in place,
// must come back whole, those too big to recycle included.
TEST(SqliteMemory, ValuesOfEverySizeSurviveBeingRewrittenLargerAndSmaller) {
    test::TempDir dir;
    auto store = SettingsStore::Open(dir / "save.db");
    const std::size_t sizes[] = {1, 4095, 70000, 300000, 20, 1 << 20, 5};
    for (int round = 0; round < 2; ++round) {
        for (std::size_t size : sizes) {
            SCOPED_TRACE(size);
            const std::string value(size, static_cast<char>('a' + size % 26));
            store->SetString("value", value);
            store->SetInt("count", static_cast<int>(size));
            EXPECT_EQ(store->GetString("value"), value);
            EXPECT_EQ(store->GetInt("count"), static_cast<int>(size));
        }
    }
    store.reset();
    store = SettingsStore::Open(dir / "save.db");
    EXPECT_EQ(store->GetString("value"), std::string(5, 'f'));
}

}  // namespace
}  // namespace gy
