#include "platform/store/Store.h"
#include "support/TempStoreDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using platform::Store;
using nlohmann::json;

class StoreTest : public testsupport::TempStoreDir {};

TEST_F(StoreTest, ValuesSurviveARestartExactly) {
    const json batteries = json::array({{{"bateriaPlansza", 3}, {"bateriaX", 512.1}, {"bateriaY", 0.1 + 0.2}}});
    {
        Store& store = Store::open("lifes");
        EXPECT_EQ(&store, &Store::open("lifes"));
        store.set("life", 37.25);
        store.set("lifeCzasZapisu", 1767225600123.0);
        store.set("zuzyteBaterie", batteries);
        store.set("holes", json::array({nullptr, nullptr, 2}));
        store.set("gone", true);
        store.remove("gone");
        ASSERT_TRUE(store.flush());
    }
    restart();
    Store& again = Store::open("lifes");
    EXPECT_EQ(again.get("life"), 37.25);
    EXPECT_EQ(again.get("lifeCzasZapisu").get<double>(), 1767225600123.0);
    // Battery positions must compare equal after a restart, or a used battery pays again.
    EXPECT_EQ(again.get("zuzyteBaterie"), batteries);
    EXPECT_EQ(again.get("holes"), json::array({nullptr, nullptr, 2}));
    EXPECT_FALSE(again.has("gone"));
    EXPECT_EQ(again.get("gone", 7), 7);
    EXPECT_EQ(again.path(), dir / "lifes.json");
}

TEST_F(StoreTest, AMissingFileIsAnEmptyStoreWithoutComplaint) {
    testing::internal::CaptureStderr();
    Store& store = Store::open("planszeDane");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_TRUE(store.data().is_object());
    EXPECT_TRUE(store.data().empty());
    EXPECT_FALSE(std::filesystem::exists(dir / "planszeDane.corrupt"));
}

TEST_F(StoreTest, AFailedWriteLeavesThePreviousFile) {
    Store& store = Store::open("planszeDane");
    store.set("kiedyZapisano", 1);
    ASSERT_TRUE(store.flush());
    const std::string before = readFile("planszeDane.json");

    // A folder where the temporary file should go makes the write fail, even for root.
    std::filesystem::create_directory(dir / "planszeDane.json.tmp");
    store.set("kiedyZapisano", 2);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(store.flush());
    EXPECT_NE(testing::internal::GetCapturedStderr().find("planszeDane"), std::string::npos);
    EXPECT_EQ(readFile("planszeDane.json"), before);

    restart();
    EXPECT_EQ(Store::open("planszeDane").get("kiedyZapisano"), 1);

    std::filesystem::remove(dir / "planszeDane.json.tmp");
    Store::open("planszeDane").set("kiedyZapisano", 3);
    EXPECT_TRUE(Store::open("planszeDane").flush());
    restart();
    EXPECT_EQ(Store::open("planszeDane").get("kiedyZapisano"), 3);
    EXPECT_FALSE(std::filesystem::exists(dir / "planszeDane.json.tmp"));
}

TEST_F(StoreTest, AnUnreadableFileIsKeptAndTheStoreStartsEmpty) {
    const char* unreadable[] = {
        "{\"life\": 40, \"lifeCzasZapisu\": 17",  // cut short by a crash
        "not json at all",
        "[1, 2, 3]",  // valid JSON, but not a record
        "",
    };
    std::vector<std::string> kept;
    for (const char* text : unreadable) {
        SCOPED_TRACE(text);
        restart();
        writeFile("lifes.json", text);

        testing::internal::CaptureStderr();
        Store& store = Store::open("lifes");
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_TRUE(store.data().is_object());
        EXPECT_TRUE(store.data().empty());
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
        EXPECT_NE(said.find("lifes"), std::string::npos);
        // A dated copy of its own: an earlier one is never overwritten.
        kept.push_back(text);
        std::sort(kept.begin(), kept.end());
        EXPECT_EQ(corruptCopies("lifes"), kept);
        EXPECT_FALSE(std::filesystem::exists(dir / "lifes.json"));

        // Only a real write makes a new file; the kept copy stays.
        store.set("life", 60);
        ASSERT_TRUE(store.flush());
        restart();
        EXPECT_EQ(Store::open("lifes").get("life"), 60);
        EXPECT_EQ(corruptCopies("lifes"), kept);
    }
}

}  // namespace
