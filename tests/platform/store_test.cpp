#include "platform/store/DirectoryLock.h"
#include "platform/store/Store.h"
#include "support/TempStoreDir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <stdexcept>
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
    EXPECT_TRUE(corruptCopies("planszeDane").empty());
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

// A store file that is not a regular file of at most 1 MiB is never read:
// opening the store neither blocks on a FIFO nor drains a device; the file
// is set aside as it is (a FIFO stays a FIFO, a link a link), the store
// starts empty, one line says so and the read-failure handler hears of it
// once, with where the file went. The next write makes a regular file.
TEST_F(StoreTest, AnOddFileIsSetAsideUnread) {
    namespace fs = std::filesystem;
    struct Case {
        const char* what;
        void (*make)(const fs::path& file);
        fs::file_type keptAs;
    } cases[] = {
        {"a FIFO", [](const fs::path& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0644), 0); }, fs::file_type::fifo},
        {"a link to a device", [](const fs::path& f) { fs::create_symlink("/dev/zero", f); }, fs::file_type::symlink},
        {"a folder", [](const fs::path& f) { fs::create_directory(f); }, fs::file_type::directory},
        {"a 2 MiB file", [](const fs::path& f) { std::ofstream(f) << "{\"life\": \"" << std::string(2 << 20, 'x') << "\"}"; },
         fs::file_type::regular},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        restart();
        for (const auto& e : fs::directory_iterator(dir)) fs::remove_all(e.path());
        c.make(dir / "lifes.json");
        std::vector<fs::path> told;
        Store::setReadFailureHandler([&](const Store& s, const fs::path& kept) {
            EXPECT_EQ(s.name(), "lifes");
            told.push_back(kept);
        });
        testing::internal::CaptureStderr();
        Store& store = Store::open("lifes");
        const std::string said = testing::internal::GetCapturedStderr();
        Store::setReadFailureHandler({});
        EXPECT_TRUE(store.data().empty());
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
        ASSERT_EQ(told.size(), 1u);
        EXPECT_EQ(told[0].parent_path(), dir);
        EXPECT_EQ(fs::symlink_status(told[0]).type(), c.keptAs);
        EXPECT_FALSE(fs::exists(fs::symlink_status(dir / "lifes.json")));
        store.set("life", 60);
        ASSERT_TRUE(store.flush());
        EXPECT_EQ(fs::symlink_status(dir / "lifes.json").type(), fs::file_type::regular);
    }
}

// An entry nested deeper than 64 containers (the store's own object counted)
// is left out at load, the file kept in a copy first and the handler told;
// every other entry, one exactly 64 deep included, is read. Nothing deeper
// can be set, so copying and writing a store never recurse past 64.
TEST_F(StoreTest, AnEntryNestedTooDeepIsLeftOutAndTheRestKept) {
    const auto nested = [](int levels) { return std::string(levels, '[') + std::string(levels, ']'); };
    writeFile("lifes.json", "{\"life\": 40, \"deep\": " + nested(100000) + ", \"edge\": " + nested(63) +
                                ", \"over\": " + nested(64) + "}");
    int told = 0;
    Store::setReadFailureHandler([&](const Store&, const std::filesystem::path& kept) {
        ++told;
        EXPECT_FALSE(kept.empty());
    });
    testing::internal::CaptureStderr();
    Store& store = Store::open("lifes");
    const std::string said = testing::internal::GetCapturedStderr();
    Store::setReadFailureHandler({});
    EXPECT_EQ(store.get("life"), 40);
    EXPECT_FALSE(store.has("deep"));
    EXPECT_FALSE(store.has("over"));
    ASSERT_TRUE(store.has("edge"));
    EXPECT_EQ(told, 1) << "one copy for the whole file";
    EXPECT_NE(said.find("deeper than 64"), std::string::npos) << said;
    ASSERT_EQ(corruptCopies("lifes").size(), 1u);

    json value = json::array();
    for (int i = 0; i < 63; ++i) value = json::array({value});
    EXPECT_THROW(store.set("over", value), std::invalid_argument);
    EXPECT_NO_THROW(store.set("edge", value[0]));
    ASSERT_TRUE(store.flush());
    restart();
    EXPECT_TRUE(Store::open("lifes").has("edge"));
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
