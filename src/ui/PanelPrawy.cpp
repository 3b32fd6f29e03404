/*
 * Runs the shop of forces and its coin count. Free coins are in monety_ and spent ones in
 * wydaneMonety; buying and refunding move coins between the two, while dodatkoweMonety totals the
 * extra coins granted on the board. Coin changes pass through ustawMonety(), which redraws the
 * text and pile and then enables the forces that are offered and affordable. The panel and its bin
 * button slide together, each with its own tween, and the bin's tween hides the content after
 * closing.
 */
#include "ui/PanelPrawy.h"

#include "Gizmaro.h"
#include "elementy/Sila_Widok.h"
#include "core/Tekstury.h"
#include "interfaces/IPlanszaPaneli.h"
#include "managers/ManagerDodatkowychMonet.h"
#include "managers/ManagerReklam.h"
#include "platform/display/Event.h"
#include "platform/tween/Juggler.h"
#include "ui/SilaKontener.h"

#include <algorithm>
#include <cmath>

const std::array<const char*, 5> PanelPrawy::klasySil = {
    "com.zembrikon.elementy.sily.Sprezyna", "com.zembrikon.elementy.sily.Magnes",
    "com.zembrikon.elementy.sily.Pochylnia", "com.zembrikon.elementy.sily.Wiatrak",
    "com.zembrikon.elementy.sily.Spowalniacz"};
// Prices share their index with klasySil, and the rows in `sily` follow the same order, so a
// change to one must be made in the others.
const std::array<double, 5> PanelPrawy::cenySil = {2, 3, 1, 2, 3};

namespace {

// Coin pile offsets of pictures 0 to 11 and the order they are drawn in,
// furthest back first: left stack, right stack, front stack.
constexpr std::array<int, 12> kDx = {0, 2, -1, 16, 15, 16, 13, -5, -6, -4, -3, -4};
constexpr std::array<int, 12> kDy = {0, -3, -6, -3, -6, -10, -13, -7, -10, -13, -16, -19};
constexpr std::array<int, 12> kKolejnosc = {7, 8, 9, 10, 11, 3, 4, 5, 6, 0, 1, 2};
constexpr double kMarginesGorny = 56;
constexpr double kWysokoscListy = 425.3125;

}  // namespace

PanelPrawy::PanelPrawy(int szer) : Panel(szer) {
    kontenerSil = warstwaZawartosci->addChild(std::make_unique<platform::Sprite>());
    kontenerSil->setName("SilyKontener");
    init();
    // Comes after init(), so the plus button already exists when the manager learns of the panel.
    ManagerReklam::instance().setPanelPrawy(*this);
}

PanelPrawy::~PanelPrawy() = default;

void PanelPrawy::init() {
    auto kosz = std::make_unique<platform::Button>(tekstura("Kosz_UP"), tekstura("Kosz_DOWN"));
    kosz->setX(-kosz->width() + 10 - (Gizmaro::notch ? static_cast<float>(Gizmaro::marginesNotchX) : 0.0f));
    kosz->setVisible(false);
    kosz->addEventListener(platform::events::triggered, [this](platform::Event&) { usunSile(); });

    auto tlo = std::make_unique<platform::Image>(tekstura("PanelPrawy_tlo"));
    tloPanelu = warstwaTla->addChild(std::move(tlo));

    auto btn = std::make_unique<platform::Button>(tekstura("PanelPrawy_btn"));
    btn->setPivot(btn->width() / 2, btn->height() / 2);
    if (Gizmaro::przekatnaCale <= 6) {
        btn->setScale(1.4f);
        btn->setPosition(8, 0);
    } else {
        btn->setPosition(12, 0);
    }
    btn->addEventListener(platform::events::triggered, [this](platform::Event&) { onKlik(); });
    pokazUkryj = warstwaPrzycisku->addChild(std::move(btn));

    stosMonet = addChild(std::make_unique<platform::Sprite>());
    stosMonet->setTouchable(false);
    utworzKontenery();
    utworzMonety();
    utworzTekst();

    auto ikona = std::make_unique<platform::Image>(tekstura("vid_ikonka"));
    ikona->setTouchable(false);
    ikonaWideo = addChild(std::move(ikona));
    auto plus = std::make_unique<platform::Button>(tekstura("plus_btn"));
    plus->addEventListener(platform::events::triggered, [this](platform::Event&) { onPlus(); });
    plusBtn = addChild(std::move(plus));
    // Created first but added last, which puts the bin above the other parts.
    koszBtn = addChild(std::move(kosz));
    ulozCzesci();

    pokazZawartosc(false);
    if (ManagerReklam::instance().rewardedAD_Ready) {
        zapalPlusBtn();
    } else {
        ukryjPlusBtn();
    }
}

// Places every part around the vertical middle of the window, so -H / 2 is the top edge. It also
// returns the panel to its closed x; ulozPonownie() has to move an open one out again afterwards.
void PanelPrawy::ulozCzesci() {
    const float H = static_cast<float>(Gizmaro::wysOkna);
    kontenerSil->setY(-H / 2);
    koszBtn->setY(-H / 2 + (Gizmaro::notch ? static_cast<float>(Gizmaro::marginesNotchY) / 3 : 0.0f));
    tloPanelu->setScaleY(static_cast<float>(Gizmaro::skalaEkranu));
    tloPanelu->setPosition(12, -tloPanelu->height() / 2);
    ustawPozycje();
    // The row loop below multiplies by skalaListy, so the scale must be fresh.
    policzSkale();
    double y = kMarginesGorny;
    for (std::size_t i = 0; i < sily.size(); ++i) {
        rozdzielacze_[i]->setPosition(20, static_cast<float>(y - 4));
        sily[i]->setPosition(22, static_cast<float>(y));
        // Cutting the fraction keeps rows on whole units: from 56, a row of height 81 at scale
        // 1.25 puts the next one at 157 instead of 157.25.
        y = std::trunc(y + sily[i]->wysokosc() * skalaListy);
    }
    for (int i = 0; i < ILE_OBRAZKOW; ++i)
        obrazkiMonet[i]->setPosition(60.0f + static_cast<float>(kDx[i]), -H / 2 + 33 + static_cast<float>(kDy[i]));
    monetyTxt->setPosition(0, -H / 2 + 5);
    ikonaWideo->setPosition(107, -H / 2 + 17);
    plusBtn->setPosition(81, -H / 2 + 10);
}

void PanelPrawy::ulozPonownie() {
    platform::Juggler& juggler = platform::Juggler::main();
    // A slide under way ends where it was going.
    const bool wSuwie = juggler.containsTweens(koszBtn);
    // Removing the bin's tween also drops its completion call, which is why the closing branch
    // below moves the bin and hides the content itself.
    juggler.removeTweens(this);
    juggler.removeTweens(koszBtn);
    ulozCzesci();
    if (!ukryty) {
        setX(static_cast<float>(Gizmaro::szerOkna - szer));
        koszBtn->setX(-18);
    } else if (wSuwie) {
        koszBtn->setX(xKoszaZamknietego());
        poUkryciu();
    }
}

void PanelPrawy::ustawPozycje() {
    setPosition(static_cast<float>(Gizmaro::szerOkna - 20), static_cast<float>(Gizmaro::wysOkna / 2));
}

// Fits the list into the height left under the top margin: a window 481.3125 high gives exactly 1.
void PanelPrawy::policzSkale() { skalaListy = (Gizmaro::wysOkna - kMarginesGorny) / kWysokoscListy; }

void PanelPrawy::utworzKontenery() {
    for (std::size_t i = 0; i < klasySil.size(); ++i) {
        auto rozdzielacz = std::make_unique<platform::Image>(tekstura("PanelPrawy_rozdzielacz"));
        rozdzielacz->setTouchable(false);
        rozdzielacze_[i] = kontenerSil->addChild(std::move(rozdzielacz));
        auto kontener = std::make_unique<SilaKontener>(klasySil[i], cenySil[i], this);
        kontener->dezaktywuj();
        sily[i] = kontenerSil->addChild(std::move(kontener));
    }
}

void PanelPrawy::utworzMonety() {
    // Pictures are added in drawing order but stored under their own number, so ustawMonety() can
    // show the first n and fill the stacks from number 0 upwards.
    for (int i : kKolejnosc) {
        auto moneta = std::make_unique<platform::Image>(tekstura("moneta"));
        moneta->setVisible(false);
        obrazkiMonet[i] = stosMonet->addChild(std::move(moneta));
    }
}

void PanelPrawy::utworzTekst() {
    auto txt = std::make_unique<platform::TextField>(110.0f, 40.0f, "0", "Niagara", 40.0f, 0xFFFFFF);
    txt->setTouchable(false);
    monetyTxt = addChild(std::move(txt));
}

void PanelPrawy::pokazZawartosc(bool widoczna) {
    kontenerSil->setVisible(widoczna);
    stosMonet->setVisible(widoczna);
    tloPanelu->setVisible(widoczna);
    monetyTxt->setVisible(widoczna);
}

// Belongs before utworzElementy() for a new board: dodajMonety() counts spent coins against the
// limit, and a leftover sum could turn the saved extra coins away.
void PanelPrawy::reset() { wydaneMonety = 0; }

void PanelPrawy::utworzElementy(const std::vector<DostepnaSila>& dane_, double budzet) {
    // Stored before the coins are set, because ustawMonety() already reads the offer to enable the
    // rows.
    dane = dane_;
    // A budget of 12.7 becomes 12; a negative, infinite or NaN budget becomes 0.
    ustawMonety(std::isfinite(budzet) && budzet > 0 ? std::floor(budzet) : 0);
    dodatkoweMonety = 0;
    if (plansza) {
        // Granting the saved coins through dodajMonety() also rebuilds dodatkoweMonety, so a later
        // reward is added to the board's earlier total.
        dodajMonety(ManagerDodatkowychMonet::instance().ileMonet(plansza->numerPlanszy()));
    }
    odswiezDostepnosc();
    if (!czyNagrodaSieMiesci()) {
        ukryjPlusBtn();
    }
}

void PanelPrawy::odswiezDostepnosc() {
    for (std::size_t i = 0; i < sily.size(); ++i) {
        const bool oferowana = std::any_of(dane.begin(), dane.end(), [&](const DostepnaSila& d) {
            return d.klasa == klasySil[i];
        });
        if (oferowana && monety_ >= cenySil[i]) {
            sily[i]->aktywuj();
        } else {
            sily[i]->dezaktywuj();
        }
    }
}

void PanelPrawy::ustawMonety(double n) {
    monety_ = std::max(0.0, n);
    monetyTxt->setText(std::to_string(static_cast<long long>(monety_)));
    // Three coins show pictures 0 to 2; from ILE_OBRAZKOW coins on, the pile stays full and only
    // the text goes on counting.
    const int widoczne = static_cast<int>(std::min<double>(monety_, ILE_OBRAZKOW));
    for (int i = 0; i < ILE_OBRAZKOW; ++i) {
        obrazkiMonet[i]->setVisible(i < widoczne);
    }
    odswiezDostepnosc();
}

int PanelPrawy::ilePokazanychMonet() const {
    return static_cast<int>(
        std::count_if(obrazkiMonet.begin(), obrazkiMonet.end(), [](const platform::Image* m) { return m->visible(); }));
}

double PanelPrawy::cena(const std::string& nazwaKlasy) {
    for (std::size_t i = 0; i < klasySil.size(); ++i) {
        if (nazwaKlasy == klasySil[i]) {
            return cenySil[i];
        }
    }
    // An unknown class costs 0, so zwrocMonety() succeeds for it without moving any coins.
    return 0;
}

// Moves the price from free to spent and leaves their sum alone: 10 free and 0 spent become 7 and
// 3 after a force for 3. Spent coins are counted whole, so prices must be whole numbers.
bool PanelPrawy::kupSile(double cena) {
    if (!czyStacNa(cena)) {
        return false;
    }
    wydaneMonety += static_cast<unsigned>(cena);
    ustawMonety(monety_ - cena);
    return true;
}

bool PanelPrawy::zwrocMonety(const std::string& nazwaKlasy) {
    const double c = cena(nazwaKlasy);
    // Refunds no more than was spent: with 2 spent, a refund of 3 is refused. Checking first also
    // keeps the unsigned subtraction from wrapping round.
    if (c > wydaneMonety) {
        return false;
    }
    wydaneMonety -= static_cast<unsigned>(c);
    ustawMonety(monety_ + c);
    return true;
}

bool PanelPrawy::dodajMonety(double n) {
    // Written as !(n > 0) so that NaN is refused along with zero and negatives. Spent coins count
    // towards the limit because a refund can bring them back. The sum is granted whole or not at
    // all.
    if (!(n > 0) || monety_ + wydaneMonety + n > LIMIT_MONET) {
        return false;
    }
    dodatkoweMonety += n;
    ustawMonety(monety_ + n);
    return true;
}

void PanelPrawy::dodajMonetyZaReklame() {
    if (dodajMonety(NAGRODA) && plansza) {
        // Saves the total of extra coins, not just this reward, since utworzElementy() grants the
        // saved number in one go.
        ManagerDodatkowychMonet::instance().ustawMonety(plansza->numerPlanszy(), static_cast<unsigned>(dodatkoweMonety));
    }
    odswiezDostepnosc();
    if (!czyNagrodaSieMiesci()) {
        ukryjPlusBtn();
    }
}

void PanelPrawy::zapalPlusBtn() {
    // A ready advert is not enough: the button stays as it was when the reward would no longer fit
    // under the limit.
    if (czyNagrodaSieMiesci()) {
        plusBtn->setVisible(true);
    }
}

void PanelPrawy::ukryjPlusBtn() { plusBtn->setVisible(false); }

void PanelPrawy::onPlus() {
    ManagerReklam& reklamy = ManagerReklam::instance();
    // The kind of reward is set before the advert is requested. Without a board the request
    // carries 0 for both numbers.
    reklamy.rodzajNagrody = ManagerReklam::COINS;
    reklamy.pokazRewardedMonety(*this, plansza ? plansza->numerSetu() : 0, plansza ? plansza->numerPlanszy() : 0);
}

void PanelPrawy::pokazUsunSileBtn() { koszBtn->setVisible(true); }

void PanelPrawy::ukryjUsunSileBtn() { koszBtn->setVisible(false); }

void PanelPrawy::usunSile() {
    if (Sila_Widok* sila = plansza ? plansza->wybranaPostawionaSila() : nullptr) {
        // The price is looked up by the force's class name, so the refund comes before the board
        // removes the force.
        zwrocMonety(sila->nazwaKlasy);
        plansza->usunSile();
    }
    ukryjUsunSileBtn();
}

// The bin's resting x while closed, shared by the closing slide and a new layout. A bin 60 wide
// with a notch margin of 30 goes to -60 + 15 - 30 = -75.
float PanelPrawy::xKoszaZamknietego() const {
    float x = -koszBtn->width() + 15;
    if (Gizmaro::notch) {
        x -= static_cast<float>(Gizmaro::marginesNotchX);
    }
    return x;
}

void PanelPrawy::pokaz() {
    platform::Juggler& juggler = platform::Juggler::main();
    juggler.tween(*this, CZAS_PRZESUNIECIA).x(static_cast<float>(Gizmaro::szerOkna - szer));
    ukryty = false;
    // Shown at the start of the slide, so the content is seen moving in.
    pokazZawartosc(true);
    juggler.tween(*koszBtn, CZAS_PRZESUNIECIA).x(-18);
    if (plansza && plansza->czyGraTrwa()) {
        plansza->stopGry();
    }
}

void PanelPrawy::ukryj() {
    platform::Juggler& juggler = platform::Juggler::main();
    juggler.tween(*this, CZAS_PRZESUNIECIA).x(static_cast<float>(Gizmaro::szerOkna - 20));
    ukryty = true;
    // The content stays visible until this tween ends; it takes as long as the panel's own slide.
    juggler.tween(*koszBtn, CZAS_PRZESUNIECIA).x(xKoszaZamknietego()).onComplete([this] { poUkryciu(); });
    for (SilaKontener* k : sily) {
        // A force still being dragged from the list is dropped at once, without waiting for the
        // slide to end.
        k->anulujPrzeciaganie();
    }
}

void PanelPrawy::poUkryciu() { pokazZawartosc(false); }
