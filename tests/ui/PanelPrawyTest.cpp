/*
 * Drives a PanelPrawy against a fake board and checks its coins, its force holders, the picture of
 * the coin pile and the toggle button. The coin test is a table: each row loads a new panel, plays
 * a list of steps as touches, button events or direct calls, then compares the panel and the
 * stored advert coins with the expected values. The store and the advert manager outlive a row, so
 * they are put back by hand before the next one starts. The board is attached before the load,
 * because the load has to find the coins stored under that board's number.
 */
#include "PlanszaDlaPaneli.h"

#include "managers/ManagerDodatkowychMonet.h"
#include "managers/ManagerReklam.h"
#include "platform/display/DisposalQueue.h"
#include "platform/store/Store.h"
#include "support/TempStoreDir.h"
#include "ui/PanelPrawy.h"
#include "ui/SilaKontener.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

// The values are indexes into both PanelPrawy::klasySil and panel.sily, so their order has to
// match those arrays.
enum Sila { SPREZYNA = 0, MAGNES = 1, POCHYLNIA = 2, WIATRAK = 3, SPOWALNIACZ = 4 };

// Steps a row can play; the switch in CoinArithmetic turns them into calls. Only Kup, ZacznijKupno
// and SkonczKupno read the argument, which is a Sila index.
enum class Co {
    Kup,           // a tap on the holder's icon
    ZacznijKupno,  // a touch begins on the holder's icon (touch id = arg + 10)
    SkonczKupno,   // that touch ends
    Kosz,          // the trash pressed
    Wyczysc,       // the board throws every force away (Replay)
    Gotowa,        // an advert was fetched
    Obejrzana,     // the reward of a coins advert watched to the end
    Laduj,         // the board loads again with the same record
    Odmowa,        // the board refuses every force from now on
};

// The default argument lets steps without a holder be written as {Co::Kosz}; its 0 is then unread,
// although it equals SPREZYNA.
struct Krok {
    Co co;
    int arg = 0;
};

// The fields up to kroki are the input, those from monety on the state expected after the last
// step. Rows are filled in by position, so a field added or moved here shifts the values in the
// whole table.
struct Przypadek {
    const char* nazwa;
    int budzet;
    std::set<int> oferowane;
    std::optional<unsigned> zapisane;  // advert coins stored for the board
    std::vector<Krok> kroki;
    double monety;
    unsigned wydane;
    double dodatkowe;
    std::set<int> aktywne;
    bool plus;
    std::optional<unsigned> zapisanePo;
};

// Gives the coin and panel tests a store directory of their own and the loading code that the
// first load and the Laduj step share.
class PanelPrawyMonety : public testsupport::TempStoreDir {
protected:
    // The advert manager forgets its state and queued disposals are carried out before the base
    // class ends the store directory's use, so nothing reaches the next test.
    void TearDown() override {
        ManagerReklam::instance().zapomnij();
        platform::DisposalQueue::instance().flush();
        testsupport::TempStoreDir::TearDown();
    }

    // Loads the panel from a row: the offered indexes become class names, followed by one unknown
    // class. The reset comes first so that a second load of the same panel starts with nothing
    // spent, as the reload row expects (5 coins, 0 spent).
    static void zaladuj(PanelPrawy& panel, const Przypadek& c) {
        std::vector<DostepnaSila> dane;
        for (int k : c.oferowane) {
            dane.push_back({PanelPrawy::klasySil[k]});
        }
        dane.push_back({"com.zembrikon.elementy.sily.Nieznana"});  // ignored
        panel.reset();
        panel.utworzElementy(dane, c.budzet);
    }
};

// Collects the indexes of the enabled holders, so that one comparison covers those that must be
// enabled and those that must not. The 5 is the number of Sila values.
std::set<int> aktywne(const PanelPrawy& p) {
    std::set<int> out;
    for (int i = 0; i < 5; ++i) {
        if (p.sily[i]->czyAktywny()) out.insert(i);
    }
    return out;
}

}  // namespace

// Budget, purchases, refunds and advert coins over one board load, with the
// cap of 10 on advert additions; coins never go below 0.
TEST_F(PanelPrawyMonety, CoinArithmetic) {
    // Worked example, "spent coins count towards the cap": 8 coins minus 2 for the spring leaves
    // 6, and the advert adds 2, giving 8 held and 2 spent. That is 10 in all, so another 2 would
    // pass the cap and the plus stays hidden. With a budget of 9 even the first advert would make
    // 11, so it is refused.
    const Przypadek cases[] = {
        {"budget 3 offers spring and magnet", 3, {SPREZYNA, MAGNES}, {}, {}, 3, 0, 0, {SPREZYNA, MAGNES}, false, {}},
        {"a spring leaves 1 coin: both disabled", 3, {SPREZYNA, MAGNES}, {}, {{Co::Kup, SPREZYNA}},
         1, 2, 0, {}, false, {}},
        {"the trash gives the spring's 2 back", 3, {SPREZYNA, MAGNES}, {}, {{Co::Kup, SPREZYNA}, {Co::Kosz}},
         3, 0, 0, {SPREZYNA, MAGNES}, false, {}},
        {"a second trash press refunds nothing", 3, {SPREZYNA}, {}, {{Co::Kup, SPREZYNA}, {Co::Kosz}, {Co::Kosz}},
         3, 0, 0, {SPREZYNA}, false, {}},
        {"a force thrown away by the board is not refunded", 4, {SPREZYNA}, {},
         {{Co::Kup, SPREZYNA}, {Co::Wyczysc}, {Co::Kosz}}, 2, 2, 0, {SPREZYNA}, false, {}},
        {"price equal to the coins: after the drop nothing is enabled", 2, {SPREZYNA, POCHYLNIA}, {},
         {{Co::Kup, SPREZYNA}}, 0, 2, 0, {}, false, {}},
        {"two drags begun together: the second finds no coins", 2, {SPREZYNA, POCHYLNIA}, {},
         {{Co::ZacznijKupno, SPREZYNA}, {Co::ZacznijKupno, POCHYLNIA}, {Co::SkonczKupno, SPREZYNA},
          {Co::SkonczKupno, POCHYLNIA}},
         0, 2, 0, {}, false, {}},
        {"stored advert coins are added at the load", 3, {POCHYLNIA}, 2u, {}, 5, 0, 2, {POCHYLNIA}, false, 2u},
        {"6 stored on a budget of 6 pass the cap: refused, the store kept", 6, {MAGNES}, 6u, {},
         6, 0, 0, {MAGNES}, false, 6u},
        {"budget 8: one advert gives 10 and the plus goes", 8, {MAGNES}, {}, {{Co::Gotowa}, {Co::Obejrzana}, {Co::Gotowa}},
         10, 0, 2, {MAGNES}, false, 2u},
        {"budget 8: offered once an advert is fetched", 8, {MAGNES}, {}, {{Co::Gotowa}}, 8, 0, 0, {MAGNES}, true, {}},
        {"budget 9: the reward does not fit, no plus", 9, {MAGNES}, {}, {{Co::Gotowa}}, 9, 0, 0, {MAGNES}, false, {}},
        {"a refused reward writes nothing", 9, {MAGNES}, 1u, {{Co::Obejrzana}}, 10, 0, 1, {MAGNES}, false, 1u},
        {"spent coins count towards the cap", 8, {SPREZYNA, MAGNES}, {},
         {{Co::Kup, SPREZYNA}, {Co::Gotowa}, {Co::Obejrzana}}, 8, 2, 2, {SPREZYNA, MAGNES}, false, 2u},
        {"a force the board cannot place costs nothing", 8, {MAGNES}, {}, {{Co::Odmowa}, {Co::Kup, MAGNES}}, 8, 0, 0,
         {MAGNES}, false, {}},
        {"budget above the cap stands", 14, {WIATRAK}, {}, {{Co::Gotowa}, {Co::Obejrzana}}, 14, 0, 0, {WIATRAK}, false,
         {}},
        {"reload starts from the budget again", 5, {SPREZYNA}, {}, {{Co::Kup, SPREZYNA}, {Co::Laduj}},
         5, 0, 0, {SPREZYNA}, false, {}},
        {"no budget gives 0 coins", 0, {SPREZYNA, SPOWALNIACZ}, {}, {{Co::Kup, SPREZYNA}}, 0, 0, 0, {}, false, {}},
    };
    for (const Przypadek& c : cases) {
        SCOPED_TRACE(c.nazwa);
        // The stores are closed before their directory is deleted; otherwise an open store could
        // carry the previous row's coins into this one.
        platform::Store::closeAll();
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        // The manager is shared by the rows, and an advert fetched in an earlier one would show
        // the plus where this row expects none.
        ManagerReklam::instance().rewardedAD_Ready = false;
        PlanszaDlaPaneli plansza;
        plansza.numer = 7;
        // Has to be written before the load, which is when stored coins are added. Board 7 here is
        // the key "7" read back at the end.
        if (c.zapisane) {
            ManagerDodatkowychMonet::instance().ustawMonety(7, *c.zapisane);
        }
        PanelPrawy panel;
        panel.plansza = &plansza;
        zaladuj(panel, c);
        for (const Krok& k : c.kroki) {
            switch (k.co) {
                case Co::Kup: {
                    platform::Image& ikona = *panel.sily[k.arg]->ikonka();
                    // Began and Ended at the same point make a tap, and a tap alone is enough to
                    // buy.
                    dotknij(ikona, 1, platform::TouchPhase::Began, {700, 100});
                    dotknij(ikona, 1, platform::TouchPhase::Ended, {700, 100});
                    break;
                }
                case Co::ZacznijKupno:
                    // Each holder gets its own touch id, 10 for the spring and 12 for the slope,
                    // so two drags can be open at once. Both begin while 2 coins are there, so the
                    // price has to be checked again when the second one ends.
                    dotknij(*panel.sily[k.arg]->ikonka(), k.arg + 10, platform::TouchPhase::Began, {700, 100});
                    break;
                case Co::SkonczKupno:
                    dotknij(*panel.sily[k.arg]->ikonka(), k.arg + 10, platform::TouchPhase::Ended, {300, 200});
                    break;
                case Co::Kosz:
                    nacisnij(*panel.koszBtn);
                    break;
                case Co::Wyczysc:
                    // Goes round the panel, which therefore gives nothing back. A later trash
                    // press finds no placed force selected, so the 2 coins stay spent.
                    plansza.sily.wyczysc();
                    break;
                case Co::Gotowa:
                    ManagerReklam::instance().onRewardedFetched();
                    break;
                case Co::Obejrzana:
                    // Calls the reward directly, so no advert has to be fetched or shown first.
                    panel.dodajMonetyZaReklame();
                    break;
                case Co::Laduj:
                    // The old forces go before the panel loads again, so the new load begins with
                    // an empty board.
                    plansza.sily.wyczysc();
                    zaladuj(panel, c);
                    break;
                case Co::Odmowa:
                    plansza.odmawia = true;
                    break;
            }
        }
        EXPECT_EQ(panel.monety(), c.monety);
        EXPECT_EQ(panel.wydaneMonety, c.wydane);
        EXPECT_EQ(panel.dodatkoweMonety, c.dodatkowe);
        // Coins held and coins spent together equal the budget plus the accepted advert coins,
        // whatever the steps were. For the force thrown away by the board this is 2 + 2 = 4 + 0.
        EXPECT_EQ(panel.monety() + panel.wydaneMonety, std::max(c.budzet, 0) + panel.dodatkoweMonety);
        EXPECT_EQ(aktywne(panel), c.aktywne);
        EXPECT_EQ(panel.plusBtn->visible(), c.plus);
        EXPECT_EQ(panel.monetyTxt->text(), std::to_string(static_cast<int>(c.monety)));
        // The pile has 12 pictures, so the budget of 14 shows 12 of them while the text still says
        // 14.
        EXPECT_EQ(panel.ilePokazanychMonet(), std::min(static_cast<int>(c.monety), 12));
        // A key that was never written reads as null, which is how the rows without stored coins
        // prove that nothing was saved.
        const nlohmann::json zapis = platform::Store::open(ManagerDodatkowychMonet::STORE).get("7");
        if (c.zapisanePo) {
            EXPECT_EQ(zapis, *c.zapisanePo);
        } else {
            EXPECT_TRUE(zapis.is_null());
        }
        plansza.sily.wyczysc();
    }
}

// The pile shows the first n pictures: the front stack first, then the right.
TEST_F(PanelPrawyMonety, PileShowsFrontStackThenRightStack) {
    // No board is attached, as ustawMonety is called directly and nothing is loaded or bought.
    PanelPrawy panel;
    const std::pair<int, std::set<int>> cases[] = {
        {0, {}}, {3, {0, 1, 2}}, {7, {0, 1, 2, 3, 4, 5, 6}}, {20, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}}};
    for (const auto& [n, widoczne] : cases) {
        panel.ustawMonety(n);
        std::set<int> pokazane;
        for (int i = 0; i < PanelPrawy::ILE_OBRAZKOW; ++i) {
            if (panel.obrazkiMonet[i]->visible()) pokazane.insert(i);
        }
        EXPECT_EQ(pokazane, widoczne) << n;
    }
    // Drawn back to front: picture 7 first, picture 2 last.
    EXPECT_EQ(panel.stosMonet->childIndex(panel.obrazkiMonet[7]), 0);
    EXPECT_EQ(panel.stosMonet->childIndex(panel.obrazkiMonet[2]), 11);
}

// Opening stops a running attempt (and only then); closing never does; a
// holder ignores every touch while an attempt runs.
TEST_F(PanelPrawyMonety, OpeningStopsTheAttemptAndHoldersWaitForIt) {
    PlanszaDlaPaneli plansza;
    PanelPrawy panel;
    panel.plansza = &plansza;
    // The 5 coins would pay for the spring, so a refused purchase further down is due to the
    // running attempt and not to the price.
    panel.utworzElementy({{PanelPrawy::klasySil[SPREZYNA]}}, 5);
    nacisnij(*panel.pokazUkryjBtn());
    EXPECT_FALSE(panel.ukryty);
    EXPECT_EQ(plansza.zatrzymania, 0);
    plansza.gra = true;
    // The panel is open by now, so this press closes it and must leave the attempt running for the
    // touches that follow.
    nacisnij(*panel.pokazUkryjBtn());
    EXPECT_TRUE(panel.ukryty);
    EXPECT_TRUE(plansza.gra);
    platform::Image& ikona = *panel.pierwszyKontener()->ikonka();
    dotknij(ikona, 1, platform::TouchPhase::Began, {700, 100});
    dotknij(ikona, 1, platform::TouchPhase::Ended, {700, 100});
    // Unchanged coins alone could also mean a purchase with a refund; the empty board rules that
    // out.
    EXPECT_EQ(panel.monety(), 5);
    EXPECT_EQ(plansza.sily.pierwszaSila(), nullptr);
    // The same button opens the panel again, this time during an attempt, which is the one case
    // where the counter has to rise.
    nacisnij(*panel.pokazUkryjBtn());
    EXPECT_EQ(plansza.zatrzymania, 1);
    EXPECT_FALSE(plansza.gra);
    plansza.sily.wyczysc();
}
