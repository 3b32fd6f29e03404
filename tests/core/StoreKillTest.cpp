// The game's saves killed with SIGKILL at random moments: every store still
// parses and no save that had finished is lost. A child process saves
// progress, energy and extra coins over and over through the game's own
// managers, telling the parent after each round of saves; the parent kills it
// at a random moment and checks the files, then starts the next child on
// them. GIZMARO_KILLS sets the number of kills (50 unless set).
#include "core/ZapisOdczyt.h"
#include "managers/ManagerDodatkowychMonet.h"
#include "managers/ManagerPlansz.h"
#include "managers/ManagerZyc.h"
#include "platform/clock/Clock.h"
#include "platform/store/Store.h"
#include "support/TempStoreDir.h"
#include "support/TestData.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <thread>

namespace {

using nlohmann::json;

constexpr std::int64_t kPoczatek = 1'767'225'600'000LL;  // wall time of save 0; save n is n seconds later

// The save count each store holds, or -1 when its file is absent.
struct Stan {
    std::int64_t postep = -1, zycia = -1, monety = -1;
};

class StoreKillTest : public testsupport::TempStoreDir {
protected:
    // The child: starts as the game does on these stores, then saves round after round.
    [[noreturn]] static void zapisujAzDoZabicia(int potok) {
        platform::Store::closeAll();
        ManagerPlansz::wczytajKatalog(testsupport::testData("catalogue.xml"));
        ZapisOdczyt::instance().odczytaj();
        auto n = static_cast<std::int64_t>(ManagerPlansz::wynikPlanszy(0, 0));
        auto zegar = std::make_unique<platform::ManualClock>(kPoczatek + n * 1000);
        platform::ManualClock& czas = *zegar;
        platform::Clock::replace(std::move(zegar));
        ManagerZyc::instance().zapomnij();
        ManagerZyc::instance().wczytajIleZyc({});
        const std::int64_t gotowe = -1;  // loaded: the saves begin
        if (write(potok, &gotowe, sizeof gotowe) != sizeof gotowe) _exit(1);
        for (;;) {
            ++n;
            czas.advance(1.0);
            ManagerPlansz::ustawWynik(0, 0, static_cast<unsigned>(n), 1 + n % 3);
            ZapisOdczyt::instance().zapiszPostep(ManagerPlansz::daneDoZapisu());
            ManagerZyc::instance().aktualizujZycia();
            ManagerDodatkowychMonet::instance().ustawMonety(1, static_cast<unsigned>(n));
            if (write(potok, &n, sizeof n) != sizeof n) _exit(1);
        }
    }

    // Each store file must parse as the record the game wrote.
    Stan stan() {
        Stan s;
        auto czytaj = [&](const char* nazwa) -> json {
            std::ifstream in(dir / (std::string(nazwa) + ".json"));
            if (!in) return nullptr;
            json j = json::parse(in, nullptr, false);
            EXPECT_TRUE(j.is_object()) << nazwa << " does not parse after a kill";
            return j.is_object() ? j : json(nullptr);
        };
        if (json p = czytaj("planszeDane"); !p.is_null()) {
            EXPECT_TRUE(p["planszeDane"].is_array());
            s.postep = p["planszeDane"][0]["score"].get<std::int64_t>();
            EXPECT_EQ((p["kiedyZapisano"].get<std::int64_t>() - kPoczatek) / 1000, s.postep);
        }
        if (json z = czytaj("lifes"); !z.is_null())
            s.zycia = (z["lifeCzasZapisu"].get<std::int64_t>() - kPoczatek) / 1000;
        if (json m = czytaj("dodatkoweMonety"); !m.is_null()) s.monety = m["1"].get<std::int64_t>();
        return s;
    }
};

TEST_F(StoreKillTest, SigkillWhileSavingLosesNothing) {
    const char* ustawione = std::getenv("GIZMARO_KILLS");
    const int zabic = ustawione ? std::atoi(ustawione) : 50;
    std::mt19937 los(21);
    std::uniform_int_distribution<int> moment(0, 40'000);  // microseconds into the saves
    Stan przed;
    std::int64_t potwierdzonych = 0, zapisow = 0;
    for (int i = 0; i < zabic; ++i) {
        SCOPED_TRACE("kill " + std::to_string(i + 1));
        int potok[2];
        ASSERT_EQ(pipe(potok), 0);
        const pid_t dziecko = fork();
        ASSERT_GE(dziecko, 0);
        if (dziecko == 0) {
            close(potok[0]);
            zapisujAzDoZabicia(potok[1]);
        }
        close(potok[1]);
        std::int64_t n = 0;
        ASSERT_EQ(read(potok[0], &n, sizeof n), static_cast<ssize_t>(sizeof n));
        std::this_thread::sleep_for(std::chrono::microseconds(moment(los)));
        kill(dziecko, SIGKILL);
        int status = 0;
        waitpid(dziecko, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended by itself";
        // The last round the child finished before it died.
        std::int64_t ostatni = -1;
        while (read(potok[0], &n, sizeof n) == sizeof n) ostatni = n, ++zapisow;
        close(potok[0]);

        const Stan po = stan();
        // A finished round is never lost; a round cut short leaves each store at the old or the new save.
        const std::int64_t start = std::max<std::int64_t>(przed.postep, 0);
        const std::int64_t najwyzej = (ostatni >= 0 ? ostatni : start) + 1;
        auto sprawdz = [&](const char* nazwa, std::int64_t bylo, std::int64_t jest) {
            const std::int64_t conajmniej = ostatni >= 0 ? ostatni : bylo;
            EXPECT_GE(jest, conajmniej) << nazwa << ": a finished save was lost";
            EXPECT_LE(jest, najwyzej) << nazwa;
        };
        sprawdz("planszeDane", przed.postep, po.postep);
        sprawdz("lifes", przed.zycia, po.zycia);
        sprawdz("dodatkoweMonety", przed.monety, po.monety);
        if (ostatni >= 0) ++potwierdzonych;
        przed = po;
        if (testing::Test::HasFailure()) break;
    }
    // No store was ever found unreadable, so none was set aside.
    for (const char* nazwa : {"planszeDane", "lifes", "dodatkoweMonety"})
        EXPECT_TRUE(corruptCopies(nazwa).empty()) << nazwa;
    std::printf("store kill test: %d kills, %lld with a finished save before them, %lld saves in all, "
                "0 torn and 0 lost stores\n",
                zabic, static_cast<long long>(potwierdzonych), static_cast<long long>(zapisow));
}

}  // namespace
