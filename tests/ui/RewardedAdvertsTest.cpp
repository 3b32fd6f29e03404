/*
 * Plays rewarded-advert flows through the play screen and checks what the player ends up with. A
 * table row gives the starting coins and energy, the plus button to tap and how the advert ends,
 * together with the expected results. The test stores the energy, starts the app on a one-board
 * catalogue, waits for an advert and taps. It then compares the shop, energy, Start button,
 * analytics events and the hold on interstitials.
 */
#include "core/Plansza.h"
#include "managers/ManagerDodatkowychMonet.h"
#include "managers/ManagerReklam.h"
#include "managers/ManagerZyc.h"
#include "screens/PlayScreen.h"
#include "support/MenuApp.h"
#include "support/ServiceLogs.h"
#include "support/TempStoreDir.h"
#include "ui/Bateria.h"
#include "ui/PanelPrawy.h"
#include "ui/StartButton.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

using testsupport::MenuApp;

struct Przeplyw {
    const char* nazwa;
    bool fill;             // the stand-in has adverts at all
    const char* nagroda;   // the plus button pressed: ManagerReklam::COINS or LIFE
    int budzet;
    double energia;
    bool doKonca;          // watched to the end, else closed at once
    bool plus;             // the pressed plus button is offered
    double monety;         // then, in the shop
    double zycia;
    std::vector<std::string> zdarzenia;  // advert events sent to analytics
};

// googletest prints a parameter through this operator, so a failure shows the flow's name instead
// of the raw bytes of the struct.
std::ostream& operator<<(std::ostream& o, const Przeplyw& p) { return o << p.nazwa; }

const char* const kCoins = ManagerReklam::COINS;
const char* const kLife = ManagerReklam::LIFE;

// Rewarded adverts as a player gets them: the game started on a store that
// accepted the privacy policy, board 1 on the play screen, the stand-in's
// advert fetched, the plus button tapped, the advert watched or closed.
class RewardedAdverts : public testsupport::TempStoreDir, public testing::WithParamInterface<Przeplyw> {};

std::string katalog(int budzet) {
    return "<?xml version=\"1.0\"?><applicationData><set nrSetu=\"0\" bitmapaSetu=\"karta_set_1\" dostepny=\"true\">"
           "<plansza nrSetu=\"0\" nrPlanszy=\"0\" dostepna=\"true\" score=\"0\" wynikMax=\"1000\" wys=\"480\" szer=\"800\">"
           "<pilka x=\"150\" y=\"200\"/><dolek x=\"650\" y=\"400\" s=\"1\" r=\"0\"/><dostepnaSila k=\"Sprezyna\"/>"
           "<dostepnaSilaIle ile=\"" + std::to_string(budzet) + "\"/></plansza></set></applicationData>";
}

}  // namespace

TEST_P(RewardedAdverts, PaidOnlyWhenWatchedToTheEnd) {
    const Przeplyw& p = GetParam();
    testsupport::acceptPrivacy();
    // The energy has to be on disk before the app starts; the stream is a temporary, so it is
    // flushed and closed at the end of this statement.
    std::ofstream(dir / "lifes.json") << nlohmann::json{{"life", p.energia}, {"lifeCzasZapisu", 1700000000000.0}};
    MenuApp m(800, 480);
    ManagerReklam::instance().opcjeUslugi.fill = p.fill;
    m.start(katalog(p.budzet));
    m.seconds(1.1);
    m.game->zmienEkran(Game::PLAY_SCREEN);
    auto* ekran = m.screen<PlayScreen>();
    ASSERT_NE(ekran, nullptr);
    ekran->planszaGry->wczytajPlansze(0, 1);
    m.seconds(2);  // the stand-in's advert has loaded
    const bool startPrzed = ekran->Start_btn->aktywny;
    EXPECT_EQ(startPrzed, p.energia >= 1);

    platform::DisplayObject* plus = ekran->bateria->plusBtn;
    // Both are C strings, so one becomes a std::string to compare text, not addresses. The coins
    // plus sits in the right panel, which is opened first.
    if (std::string(p.nagroda) == kCoins) {
        m.tap(ekran->panelPrawy->pokazUkryjBtn());
        m.seconds(0.5);
        plus = ekran->panelPrawy->plusBtn;
    }
    EXPECT_EQ(plus->visible(), p.plus);
    // Tapped even when hidden: a plus that is not offered must open nothing.
    m.tap(plus);
    platform::LocalAdverts* usluga = ManagerReklam::instance().usluga();
    ASSERT_NE(usluga, nullptr);
    EXPECT_EQ(usluga->showing(), p.plus) << "only an offered plus shows an advert";
    // Both endings reach the repeated completion report below, so an advert closed early must stay
    // unpaid even if a completion arrives after it.
    if (usluga->showing()) {
        if (p.doKonca) m.seconds(usluga->options().advertSeconds + 0.1);
        else m.tap(usluga->closeButton());
        EXPECT_FALSE(usluga->showing());
        // A second report of the same completion pays nothing more.
        ManagerReklam::instance().onRewardedCompleted();
    }

    EXPECT_EQ(ekran->panelPrawy->monety(), p.monety);
    EXPECT_NEAR(ManagerZyc::instance().ileZyc(), p.zycia, 0.05);
    EXPECT_EQ(ekran->Start_btn->aktywny, p.zycia >= 1) << "a paid energy advert enables Start";
    // Coins beyond the board's budget count as extra for board 1: watching from 3 leaves 5 in the
    // shop, so 2 extra; closing early leaves 3, so 0.
    EXPECT_EQ(ManagerDodatkowychMonet::instance().ileMonet(1), p.monety > p.budzet ? p.monety - p.budzet : 0);
    std::vector<std::string> zdarzenia;
    // Other events are skipped, but order and repeats are kept, so an event sent twice fails the
    // comparison.
    for (const std::string& z : testsupport::logged(testsupport::analyticsLog(), "event", true))
        if (z.rfind("SHOW_", 0) == 0 || z.rfind("REWARDED_", 0) == 0) zdarzenia.push_back(z);
    EXPECT_EQ(zdarzenia, p.zdarzenia);
    // Both flags are needed: the rows without a plus also have doKonca set, yet no advert ran
    // there and interstitials stay allowed.
    EXPECT_EQ(ManagerReklam::instance().moznaPokazac(), !(p.plus && p.doKonca))
        << "a completed advert holds interstitials back";
}

namespace {
const std::string kPlansza = R"( {"_set":0,"level":1})";
}  // namespace

// An advert adds 2 coins, so 8 reaches 10, while 9 gets no plus. Energy ends at 80 whether it
// began at 0, 10 or 80. The lambda's results become test names, so they must be unique and free of
// spaces.
INSTANTIATE_TEST_SUITE_P(
    Flows, RewardedAdverts,
    testing::Values(
        Przeplyw{"CoinsWatched", true, kCoins, 3, 40, true, true, 5, 40,
                 {"SHOW_REWARDED_AD" + kPlansza, "REWARDED_AD_YES" + kPlansza}},
        Przeplyw{"CoinsClosedEarly", true, kCoins, 3, 40, false, true, 3, 40, {"SHOW_REWARDED_AD" + kPlansza}},
        Przeplyw{"CoinsUpToTheCap", true, kCoins, 8, 40, true, true, 10, 40,
                 {"SHOW_REWARDED_AD" + kPlansza, "REWARDED_AD_YES" + kPlansza}},
        Przeplyw{"CoinsAtTheCapNoPlus", true, kCoins, 9, 40, true, false, 9, 40, {}},
        Przeplyw{"EnergyWatchedFrom10", true, kLife, 3, 10, true, true, 3, 80,
                 {"SHOW_REWARDED_AD_EXTRA_LIFE" + kPlansza, "REWARDED_AD_LIFE_YES" + kPlansza}},
        Przeplyw{"EnergyFrom0EnablesStart", true, kLife, 3, 0, true, true, 3, 80,
                 {"SHOW_REWARDED_AD_EXTRA_LIFE" + kPlansza, "REWARDED_AD_LIFE_YES" + kPlansza}},
        Przeplyw{"EnergyFullStaysAtTheCap", true, kLife, 3, 80, true, true, 3, 80,
                 {"SHOW_REWARDED_AD_EXTRA_LIFE" + kPlansza, "REWARDED_AD_LIFE_YES" + kPlansza}},
        Przeplyw{"EnergyClosedEarly", true, kLife, 3, 10, false, true, 3, 10,
                 {"SHOW_REWARDED_AD_EXTRA_LIFE" + kPlansza}},
        Przeplyw{"NoAdvertNoCoinsPlus", false, kCoins, 3, 40, true, false, 3, 40, {}},
        Przeplyw{"NoAdvertNoEnergyPlus", false, kLife, 3, 10, true, false, 3, 10, {}}),
    [](const testing::TestParamInfo<Przeplyw>& i) { return std::string(i.param.nazwa); });
