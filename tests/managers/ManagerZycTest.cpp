/*
 * Checks the player's energy: its first value, its growth with time, its bounds of 0 and 80, and
 * the batteries that add to it. A test writes a store as an earlier run would have left it, loads
 * the manager from it, moves the manual clock and compares the value in memory with the one on
 * disk. The two may differ: dodajZycia changes memory only, and aktualizujZycia writes it out.
 */
#include "interfaces/IWidokZyc.h"
#include "managers/ManagerZyc.h"
#include "platform/store/Store.h"
#include "support/ManualClockInstalled.h"
#include "support/TempStoreDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

namespace {

using nlohmann::json;

constexpr std::int64_t kMinute = 60'000;

// Records each refresh, so a test can see both the last value shown and whether a refresh came at
// all. Start needs at least 1 energy.
struct FakePlayScreen : IWidokZyc {
    void odswiezZycia(double life) override { shown.push_back(life); }
    bool startUsable() const { return !shown.empty() && shown.back() >= 1.0; }
    std::vector<double> shown;
};

class ManagerZycTest : public testsupport::TempStoreDir {
protected:
    void SetUp() override {
        TempStoreDir::SetUp();
        zycia().zapomnij();
    }
    void TearDown() override {
        zycia().zapomnij();
        TempStoreDir::TearDown();
    }
    static ManagerZyc& zycia() { return ManagerZyc::instance(); }
    // A store as a previous run left it, then a new process loads it.
    void savedEarlier(const json& life, std::int64_t stampMillis, json baterie = json::array()) {
        platform::Store& store = platform::Store::open("lifes");
        store.set("life", life);
        store.set("lifeCzasZapisu", static_cast<double>(stampMillis));
        store.set("zuzyteBaterie", std::move(baterie));
        ASSERT_TRUE(store.flush());
        // Without the restart the load would see the open store, not what reached the disk.
        restart();
    }
    void load() {
        zycia().zapomnij();
        // The manager asks for the screen through this function; null means the play screen is not
        // up, and nobody is refreshed.
        zycia().wczytajIleZyc([this] { return onPlayScreen ? &screen : nullptr; });
    }
    json stored(const char* key) {
        // Reopens the store, so the answer is what a new process would find. The manager keeps its
        // values in memory.
        restart();
        return platform::Store::open("lifes").get(key);
    }

    testsupport::ManualClockInstalled clock;
    FakePlayScreen screen;
    bool onPlayScreen = true;
};

TEST_F(ManagerZycTest, FirstRunStartsAtSixtyAndSavesAtOnce) {
    load();
    EXPECT_EQ(zycia().life, 60.0);
    EXPECT_TRUE(zycia().zuzyteBaterie.empty());
    EXPECT_EQ(stored("life"), 60.0);
    EXPECT_EQ(stored("lifeCzasZapisu"), static_cast<double>(clock->wallMillis()));
    // A board opened before the first load waits for this to enable Start.
    EXPECT_TRUE(screen.startUsable());
}

TEST_F(ManagerZycTest, EnergyRegeneratesFromTheSavedStamp) {
    struct Case {
        const char* what;
        json savedLife;
        std::int64_t awayMillis;  // negative: the clock went backwards
        double expected;
    };
    // Energy grows by 1 in 6 minutes: 3 minutes turn 20 into 20.5, and 600 minutes would turn 10
    // into 110, which stops at 80. An unreadable value starts at 60 and gains nothing for the 30
    // minutes away.
    const Case cases[] = {
        {"3 minutes give 0.5", 20.0, 3 * kMinute, 20.5},
        {"6 minutes give 1", 0.0, 6 * kMinute, 1.0},
        {"10 hours stop at 80", 10.0, 600 * kMinute, 80.0},
        {"no time, no change", 33.25, 0, 33.25},
        {"clock set back: nothing lost", 40.0, -120 * kMinute, 40.0},
        {"clock set back at 0: never negative", 0.0, -120 * kMinute, 0.0},
        {"an edited store above 80", 500.0, 0, 80.0},
        {"an edited store below 0", -7.0, 0, 0.0},
        {"not a number: a first run", "lots", 30 * kMinute, 60.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::int64_t now = clock->wallMillis();
        testing::internal::CaptureStderr();
        // A negative awayMillis puts the stamp ahead of the clock.
        savedEarlier(c.savedLife, now - c.awayMillis);
        load();
        testing::internal::GetCapturedStderr();
        EXPECT_DOUBLE_EQ(*zycia().life, c.expected);
        EXPECT_DOUBLE_EQ(stored("life").get<double>(), c.expected);
        EXPECT_EQ(stored("lifeCzasZapisu"), static_cast<double>(now)) << "the stamp moves to now";
        // Moves the clock on, so a stamp left from this row cannot pass for the next one's.
        clock->advance(1);
    }
}

TEST_F(ManagerZycTest, ElapsedTimeCountsOnceAndStartFollowsEnergy) {
    savedEarlier(0.7, clock->wallMillis());
    load();
    EXPECT_FALSE(screen.startUsable());
    clock->advance(2 * 60.0);
    // Two minutes add 1/3, giving about 1.033, enough for Start. The second call finds no time
    // passed since the stamp moved, so it adds nothing.
    zycia().aktualizujZycia();
    zycia().aktualizujZycia();
    EXPECT_NEAR(*zycia().life, 0.7 + 1.0 / 3.0, 1e-12);
    EXPECT_TRUE(screen.startUsable());

    onPlayScreen = false;
    const auto shownBefore = screen.shown.size();
    zycia().aktualizujZycia();
    EXPECT_EQ(screen.shown.size(), shownBefore) << "another screen is not refreshed";
}

TEST_F(ManagerZycTest, ChangesStayInRangeAndWaitForTheNextUpdate) {
    struct Case {
        double life, change, expected;
    };
    // Both ends are hit: 0.4 - 1 stops at 0, and 30 + 80 stops at 80.
    for (const Case c : {Case{0.4, -1, 0}, Case{30, 80, 80}, Case{10, -1, 9}, Case{79.5, 0.25, 79.75}}) {
        savedEarlier(c.life, clock->wallMillis());
        load();
        zycia().dodajZycia(c.change);
        EXPECT_DOUBLE_EQ(*zycia().life, c.expected) << c.life << " + " << c.change;
        EXPECT_DOUBLE_EQ(stored("life").get<double>(), c.life) << "memory only until the next update";
        zycia().aktualizujZycia();
        EXPECT_DOUBLE_EQ(stored("life").get<double>(), c.expected);
    }
}

TEST_F(ManagerZycTest, BeforeTheLoadNothingChanges) {
    zycia().dodajZycia(-1);
    zycia().aktualizujZycia();
    zycia().zatwierdzZebrane();
    // Without a loaded value nothing may be written: a file made here would replace the player's
    // energy with a guess.
    EXPECT_FALSE(zycia().life.has_value());
    EXPECT_FALSE(std::filesystem::exists(dir / "lifes.json"));
}

TEST_F(ManagerZycTest, EachBatteryPaysOnceEver) {
    // The two records differ only in position, so the positions must survive the store exactly for
    // the batteries to be told apart.
    const RekordBaterii a{3, 0, 512.1, 140.3};
    const RekordBaterii b{3, 0, 700.25, 90};
    savedEarlier(10.0, clock->wallMillis());
    load();

    // Picked up and won (a reset that drops them is the board's, tested there).
    zycia().zebraneBaterie = {a, b};
    zycia().zebraneZycia = 60;
    // Pays the collected energy, 10 + 60 = 70, moves the batteries to the used ones and empties
    // both collections, so a second call has nothing to pay. The clock stands still, so no growth
    // mixes in.
    zycia().zatwierdzZebrane();
    EXPECT_DOUBLE_EQ(*zycia().life, 70.0);
    EXPECT_TRUE(zycia().zebraneBaterie.empty());
    EXPECT_EQ(zycia().zebraneZycia, 0.0);

    // A new process still knows them, down to the last bit of their position.
    restart();
    load();
    EXPECT_EQ(zycia().zuzyteBaterie, (std::vector<RekordBaterii>{a, b}));
    zycia().zebraneZycia = 30;
    zycia().zatwierdzZebrane();
    // 70 + 30 would be 100.
    EXPECT_DOUBLE_EQ(*zycia().life, 80.0) << "capped";
}

}  // namespace
