// The play screen's pieces as a player sees them on a small window and on a
// six-inch phone: the results' count-up on one line, the shop's coin count,
// coin pile and video icon inside the window and clear of each other.

#include "support/PierwszaPlansza.h"
#include "support/Rysowane.h"
#include "ui/PanelPrawy.h"
#include "ui/PlanszaWyniki.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

namespace {

using testsupport::rysowane;
using testsupport::zachodza;

class EkranGryNaOknach : public testsupport::PierwszaPlansza,
                         public testing::WithParamInterface<std::tuple<int, int, int>> {
protected:
    void SetUp() override {
        PierwszaPlansza::SetUp();
        const auto [W, H, dpi] = GetParam();
        uruchom(W, H, static_cast<float>(dpi));
    }
    // The window in stage coordinates.
    platform::Rectangle okno() const {
        return {0, 0, static_cast<float>(app->stage().stageWidth()), static_cast<float>(app->stage().stageHeight())};
    }
};

}  // namespace

// The count-up of the results shows each number on one line, also those
// wider than the final score (2500 passes 2000 on its way, 1950 passes 1067).
TEST_P(EkranGryNaOknach, TheResultsCountUpStaysOnOneLine) {
    if (HasFatalFailure()) return;
    PlanszaWyniki& wyniki = *ekran()->planszaWyniki;
    for (std::uint32_t wynik : {3000u, 2500u, 1950u}) {
        SCOPED_TRACE(wynik);
        wyniki.wynik = wynik;
        wyniki.koniec(true);
        float wysokoscLinii = 0;
        for (int k = 0; k < 66; ++k) {
            klatki(1);
            if (wyniki.punktyTxt->text().empty()) continue;
            const platform::Rectangle t = wyniki.punktyTxt->textBounds();
            if (wysokoscLinii == 0) wysokoscLinii = t.height;
            EXPECT_EQ(t.height, wysokoscLinii) << "\"" << wyniki.punktyTxt->text() << "\" wraps";
        }
        EXPECT_EQ(wyniki.punktyTxt->text(), std::to_string(wynik));
        wyniki.ukryj();
    }
}

// With the shop open, its coin count, the coins of its pile and its video
// icon each draw inside the window, off its edges, and clear of one another.
TEST_P(EkranGryNaOknach, TheShopsTopPiecesStayInsideTheWindowApart) {
    if (HasFatalFailure()) return;
    PanelPrawy& sklep = *ekran()->panelPrawy;
    sekundy(1.6);
    stuknij(samouczek()->dalejBtn);
    stuknij(samouczek()->dalejBtn2);
    sekundy(2.2);
    stuknij(sklep.pokazUkryjBtn());
    sekundy(1.0);
    ASSERT_FALSE(sklep.ukryty);
    struct Czesc {
        std::string nazwa;
        platform::Rectangle r;
    };
    std::vector<Czesc> czesci = {{"coin count", rysowane(*sklep.monetyTxt)}, {"video icon", rysowane(*sklep.ikonaWideo)}};
    for (const platform::Image* m : sklep.obrazkiMonet)
        if (m->visible()) czesci.push_back({"pile coin", rysowane(*m)});
    ASSERT_GT(czesci.size(), 2u) << "the board's two coins stand in the pile";
    const platform::Rectangle W = okno();
    for (std::size_t i = 0; i < czesci.size(); ++i) {
        const platform::Rectangle& r = czesci[i].r;
        EXPECT_GT(r.width, 0) << czesci[i].nazwa;
        // A piece that touches the window's edge looks cut by it. The count's
        // text box holds a whole line's height: only its width is checked.
        constexpr float kOdKrawedzi = 2;
        const bool wPoziomie = r.x >= W.x + kOdKrawedzi && r.x + r.width <= W.x + W.width - kOdKrawedzi;
        const bool wPionie = r.y >= W.y + kOdKrawedzi && r.y + r.height <= W.y + W.height - kOdKrawedzi;
        EXPECT_TRUE(wPoziomie && (wPionie || czesci[i].nazwa == "coin count"))
            << czesci[i].nazwa << " reaches the window's edge";
        for (std::size_t j = 0; j < i; ++j) {
            if (czesci[i].nazwa == czesci[j].nazwa) continue;
            EXPECT_FALSE(zachodza(r, czesci[j].r)) << czesci[i].nazwa << " covers the " << czesci[j].nazwa;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Okna, EkranGryNaOknach,
                         testing::Values(std::make_tuple(800, 480, 0), std::make_tuple(2160, 1080, 400)),
                         [](const testing::TestParamInfo<std::tuple<int, int, int>>& i) {
                             return std::to_string(std::get<0>(i.param)) + "x" + std::to_string(std::get<1>(i.param));
                         });
