#include "platform/store/DirectoryLock.h"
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

TEST_F(StoreTest, AFailedWriteLeavesThePreviousFileAndIsReportedOnce) {
    std::vector<std::string> reported;
    Store::setWriteFailureHandler([&](const Store& s, const std::string& reason) {
        reported.push_back(s.name() + ": " + reason);
    });
    Store& store = Store::open("planszeDane");
    store.set("kiedyZapisano", 1);
    ASSERT_TRUE(store.flush());
    const std::string before = readFile("planszeDane.json");

    // A folder where the temporary file should go makes the write fail, even for root.
    std::filesystem::create_directory(dir / "planszeDane.json.tmp");
    store.set("kiedyZapisano", 2);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(store.flush());
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("planszeDane"), std::string::npos);
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << "one line for the write and its retry";
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_NE(reported[0].find("planszeDane: opening"), std::string::npos) << reported[0];
    EXPECT_EQ(readFile("planszeDane.json"), before);
    Store::setWriteFailureHandler({});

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
    for (const char* text : unreadable) {
        SCOPED_TRACE(text);
        restart();
        std::filesystem::remove(dir / "lifes.corrupt");
        writeFile("lifes.json", text);

        testing::internal::CaptureStderr();
        Store& store = Store::open("lifes");
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_TRUE(store.data().is_object());
        EXPECT_TRUE(store.data().empty());
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
        EXPECT_NE(said.find("lifes"), std::string::npos);
        EXPECT_EQ(readFile("lifes.corrupt"), text);
        EXPECT_FALSE(std::filesystem::exists(dir / "lifes.json"));

        // Only a real write makes a new file; the kept copy stays.
        store.set("life", 60);
        ASSERT_TRUE(store.flush());
        restart();
        EXPECT_EQ(Store::open("lifes").get("life"), 60);
        EXPECT_EQ(readFile("lifes.corrupt"), text);
    }
}

// Without a preference folder nothing is written anywhere, the working
// folder included; every flush fails and is reported.
TEST_F(StoreTest, NoFolderMeansNoSaving) {
    const std::filesystem::path working = std::filesystem::current_path();
    std::filesystem::current_path(dir);
    Store::setDirectory({});
    int reported = 0;
    Store::setWriteFailureHandler([&](const Store&, const std::string&) { ++reported; });
    Store& store = Store::open("lifes");
    store.set("life", 60);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(store.flush());
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "said once, where the folder was looked for";
    EXPECT_EQ(store.get("life"), 60) << "kept in memory for the run";
    EXPECT_EQ(reported, 1);
    EXPECT_TRUE(std::filesystem::is_empty(dir));
    Store::setWriteFailureHandler({});
    std::filesystem::current_path(working);
}

// One holder of a folder at a time, in this process or another; the lock
// goes with its holder.
TEST_F(StoreTest, AFolderHasOneLockHolderAtATime) {
    {
        platform::DirectoryLock first(dir);
        ASSERT_TRUE(first.held()) << first.error();
        platform::DirectoryLock second(dir);
        EXPECT_FALSE(second.held());
        EXPECT_TRUE(second.heldElsewhere());
        EXPECT_NE(second.error().find(dir.string()), std::string::npos);
    }
    platform::DirectoryLock again(dir / "made on the way");
    EXPECT_TRUE(again.held()) << "a missing folder is made, and free";
    platform::DirectoryLock third(dir);
    EXPECT_TRUE(third.held()) << "free once the first holder is gone";
}

}  // namespace
