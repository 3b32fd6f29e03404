/*
 * Builds a level as layered views, sends the same records to the worker, and runs the attempts on
 * it. Loading makes the views, ties them and only then sends them; starting installs the frame
 * listener, which posts a step per frame, and the worker's reports come back as positions, hits
 * and removals applied by id. A reset returns the views to their start poses by tweens, while
 * reaching the goal counts and saves the score. Destroyed views pass through the shared
 * ManagerPrzeszkod, and the selected force and its ring are static, so a board going away has to
 * let go of its own.
 */
#include "core/Plansza.h"

#include "Gizmaro.h"
#include "core/Game.h"
#include "core/NotificationCenter.h"
#include "core/WorkerKomunikator.h"
#include "core/ZapisOdczyt.h"
#include "elementy/KontrolaPrzeszkod.h"
#include "elementy/Przeszkoda_Widok.h"
#include "elementy/RejestrWidokow.h"
#include "elementy/Sila_Widok.h"
#include "core/Tekstury.h"
#include "elementy/dynamiczne/Lina_Widok.h"
#include "elementy/dynamiczne/Pilka_Widok.h"
#include "elementy/grafiki/Bateria.h"
#include "elementy/grafiki/PrzeciagalnyImage.h"
#include "elementy/grafiki/PrzeszkodaIkonka.h"
#include "elementy/grafiki/Serce.h"
#include "elementy/grafiki/StrzalkiZestaw.h"
#include "elementy/statyczne/Dolek.h"
#include "interfaces/IDodatek.h"
#include "interfaces/IOdbijajacaSila.h"
#include "interfaces/IWlascicielLin.h"
#include "managers/ManagerPlansz.h"
#include "managers/ManagerPrzeszkod.h"
#include "managers/ManagerRozszerzen.h"
#include "managers/ManagerZyc.h"
#include "managers/SoundManager.h"
#include "math/Katy.h"
#include "math/Konwersja.h"
#include "platform/display/DisposalQueue.h"
#include "platform/display/Event.h"
#include "ui/Bateria.h"
#include "ui/PanelLewy.h"
#include "ui/PanelPrawy.h"
#include "ui/PauseButton.h"
#include "ui/PlanszaWyniki.h"
#include "ui/Przeciaganie.h"
#include "ui/StartButton.h"
#include "ui/TroublesWindow.h"
#include "workerSystem/MessageType.h"
#include "workerSystem/Rekordy.h"
#include "core/Punktacja.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>
#include <numbers>
#include <stdexcept>
#include <string>

// Static, so shared between boards: the constructor of the newest board takes the ring over, and a
// destructor clears it only when the ring is that board's own child.
Przeciaganie* Plansza::przeciaganie = nullptr;
Sila_Widok* Plansza::wybranaSila = nullptr;
std::uint32_t Plansza::idWybranejSily = 0;
bool Plansza::trwaReset = false;
bool Plansza::trwaObracanie = false;
bool Plansza::graTrwa = false;
bool Plansza::planszaUkonczona = false;

namespace {


// Adds a layer above those already made. The board owns it as a child; the returned pointer is
// just for access.
platform::Sprite* warstwa(platform::Sprite& plansza, bool dotykalna) {
    platform::Sprite* w = plansza.addChild(std::make_unique<platform::Sprite>());
    w->setTouchable(dotykalna);
    return w;
}

// Pointer comparison only: `o` may be gone.
bool jestDzieckiem(const platform::Sprite& warstwa, const void* o) {
    for (int i = 0; i < warstwa.numChildren(); ++i)
        if (warstwa.childAt(i) == o) return true;
    return false;
}

// Both kinds are made visible again before culling and after a reset. The second kind alone also
// gets update and pokazUkryj, so the two names are not interchangeable.
bool ruchomy(const Przeszkoda_Widok& w) { return w.typ == "dynamiczna" || w.typ == "przeszkoda-dynamiczna"; }

}  // namespace

Plansza::Plansza(unsigned wysEkranu, unsigned szerEkranu) : wysEkranu_(wysEkranu), szerEkranu_(szerEkranu) {
    // The order of these calls is the stacking order: the sky lies at the bottom, the ball above
    // the obstacles, the placed forces above the ball and the rotation ring on top. Moving a line
    // changes what covers what and which layer gets a touch first.
    warstwaTloPlanszy = warstwa(*this, false);
    warstwaMid = warstwa(*this, false);
    warstwaFront = warstwa(*this, false);
    warstwaLin = warstwa(*this, false);
    warstwaPrzeszkod = warstwa(*this, false);
    warstwaIkon = warstwa(*this, false);
    warstwaPrzeciaganie = warstwa(*this, true);
    warstwaDodatkow = warstwa(*this, true);
    warstwaPilki = warstwa(*this, true);
    warstwaSil = warstwa(*this, true);
    warstwaDolka = warstwa(*this, false);
    warstwaObracania = warstwa(*this, true);
    przeciaganie = warstwaObracania->addChild(std::make_unique<Przeciaganie>());
    przeciaganie->plansza = this;
    przeciaganie->ukryj();
    sluchaczDotyku_ = warstwaPrzeciaganie->on<platform::TouchEvent>(
        platform::events::touch, [this](platform::TouchEvent& e) { onDotykPrzesuwania(e); });
}

Plansza::~Plansza() {
    SoundManager::instance().stopLoopedSounds();  // a fan's hum ends with its board
    anulujPowrot();
    platform::Juggler::main().removeDelayedCall(wlaczenieStartu_);
    // Another board may have been constructed meanwhile and have taken the static over. Clearing
    // it without the check would leave that board without its ring.
    if (przeciaganie && jestDzieckiem(*warstwaObracania, przeciaganie)) przeciaganie = nullptr;
    // Compared by pointer and not dereferenced, as the selected force may belong to another board,
    // which then keeps its selection.
    if (std::find(postawioneSily.begin(), postawioneSily.end(), wybranaSila) != postawioneSily.end())
        wybranaSila = nullptr;
    // The destroyed views of this board's attempt go with it.
    for (Przeszkoda_Widok* w : ManagerPrzeszkod::instance().zniszczone)
        if (jestDzieckiem(*warstwaPrzeszkod, w) || zdjety(w)) {
            ManagerPrzeszkod::instance().wyczysc();
            break;
        }
}


// Without a worker the message is dropped, so the callers need no check of their own.
void Plansza::wyslij(int kod, std::initializer_list<double> wartosci) {
    if (komunikator_) komunikator_->wyslij(kod, wartosci);
}

// One axis larger than the window is enough; panning then moves that axis alone.
bool Plansza::wiekszaNizOkno() const { return szer > Gizmaro::szerOkna || wys > Gizmaro::wysOkna; }

// ---------------------------------------------------------------- loading

void Plansza::wczytajPlansze(unsigned set, unsigned numer) {
    // Boards are numbered from 1, so 0 gives no record. An unknown board returns before anything
    // changes. The load does not remove the views of an earlier board: callers run wyczyscPlansze
    // first, as onReplay and onNext do.
    DanePlanszy* rekord = numer >= 1 ? ManagerPlansz::dane(set, numer) : nullptr;
    if (!rekord) {
        std::fprintf(stderr, "%s is not in the catalogue; nothing loaded\n", ManagerPlansz::nazwaPlanszy(set, numer).c_str());
        return;
    }
    // The worker's own check of the records it will get: a board it would
    // build only in part is not built on either side.
    const auto odrzucone = KontrolaPrzeszkod::sprawdz(Rekordy::jakPoPrzeslaniu(rekordyPrzeszkod(*rekord)));
    // The first reason found is the one reported. This runs before nrSetu, nrPlanszy and dane are
    // set, so a board that fails here leaves no half-built views.
    if (!odrzucone.empty()) {
        odrzucPlansze(set, numer, odrzucone.front().powod);
        return;
    }
    TroublesWindow::instance().licznikProb = 0;
    if (ekran_.pauseBtn) ekran_.pauseBtn->setVisible(false);
    if (ekran_.startBtn) {
        ekran_.startBtn->setVisible(true);
        ekran_.startBtn->aktywny = ManagerZyc::instance().ileZyc() >= 1;
        ekran_.startBtn->ustawPlay();
    }
    nrSetu = set;
    nrPlanszy = numer;
    ManagerRozszerzen::instance().logEvent("LOADED_LEVEL", {{"_set", nrSetu}, {"level", nrPlanszy}});
    liczbaPodejsc = 0;
    wynik = 0;
    gwiazdki = 0;
    dane = rekord;
    wys = dane->wys;
    szer = dane->szer;
    // Clamped before the cast, since converting a negative double to an unsigned type is
    // undefined. A fraction is cut off: 1500.7 becomes 1500.
    wynikMax = static_cast<std::uint32_t>(std::max(0.0, dane->wynikMax));
    wyslij(MessageType::BOARD_HEIGHT, {wys});
    startPilki = Wek2(dane->pilka.x, dane->pilka.y);
    // The ball is the element with id 0 and has to come first. When the level data has none, one
    // is made from the ball's start point and put into the record that dane points to, so the
    // views and the message to the worker both contain it. A later load of the same record finds
    // it and adds no second one.
    if (dane->przeszkody.empty() || dane->przeszkody.front().id != 0) {
        DanePrzeszkody kula;
        kula.klasa = KLASA_PILKI;
        kula.posX = startPilki.x;
        kula.posY = startPilki.y;
        kula.posRot = 0;
        kula.skala = 1;
        kula.id = 0;
        kula.warstwa = 0;
        dane->przeszkody.insert(dane->przeszkody.begin(), kula);
    }
    planszaUkonczona = false;
    graTrwa = false;
    // The order matters from here on. The pan area needs szer and wys, tying needs the element
    // views, and placing the pick-ups and the first culling need the board's final position.
    przygotujPrzesuwanie();
    utworzElementy();
    pokazStrzalki();
    utworzGrafiki();
    wysrodkujPlansze();
    const std::string blad = powiazPrzeszkody();
    // Done even when tying failed: links already registered go into przeszkody, which is the map
    // wyczyscPlansze walks to release views, so the refusal below takes them away too.
    dodajOgniwa();
    if (!blad.empty()) {
        odrzucPlansze(set, numer, blad);
        return;
    }
    // Sent once the views are tied, so a refused board never reaches the worker.
    wyslijPrzeszkody();
    utworzDodatki();
    utworzDolek();
    if (ekran_.panelPrawy) {
        ekran_.panelPrawy->reset();
        ekran_.panelPrawy->utworzElementy(dane->silyDoWykorzystania, dane->silyDoWykorzystaniaIle);
    }
    // Drops the views destroyed in earlier attempts, so the first reset of this board restores
    // nothing that belonged to them.
    ManagerPrzeszkod::instance().wyczysc();
    utworzIkonki();
    if (wiekszaNizOkno()) odswiezWidocznosc();
    odswiezWidocznoscDynamicznych();
}

// Takes the set and number as arguments because a refusal can come before nrSetu and nrPlanszy
// name this board. With dane null afterwards, resetujPlansze and ulozPonownie return at once, and
// the hidden start button keeps the empty board from being started.
void Plansza::odrzucPlansze(unsigned set, unsigned numer, const std::string& powod) {
    // Nothing of it reaches the worker; the player sees an empty board.
    std::fprintf(stderr, "%s refused: %s\n", ManagerPlansz::nazwaPlanszy(set, numer).c_str(), powod.c_str());
    wyczyscPlansze();
    dane = nullptr;
    if (ekran_.startBtn) ekran_.startBtn->setVisible(false);
}

std::string Plansza::nazwa() const { return ManagerPlansz::nazwaPlanszy(nrSetu, nrPlanszy); }

std::vector<RekordPrzeszkody> Plansza::rekordyPrzeszkod(const DanePlanszy& plansza) {
    std::vector<RekordPrzeszkody> rekordy;
    rekordy.reserve(plansza.przeszkody.size());
    for (const DanePrzeszkody& d : plansza.przeszkody) {
        RekordPrzeszkody r;
        r.id = d.id;
        r.klasa = d.klasa;
        r.posX = d.posX;
        r.posY = d.posY;
        r.posRot = d.posRot;
        r.skala = d.skala;
        r.warstwa = d.warstwa;
        // No partner is sent as -1. Tying accepts just ids above 0, so this and the 0 used for the
        // views mean the same.
        r.idObiektPowiazany = d.idObiektPowiazany.value_or(-1);
        r.dodatkowaAkcja = d.dodatkowaAkcja;
        r.dodatkowaWartoscX = d.dodatkowaWartoscX;
        r.dodatkowaWartoscY = d.dodatkowaWartoscY;
        rekordy.push_back(std::move(r));
    }
    return rekordy;
}

void Plansza::wyslijPrzeszkody() {
    if (!komunikator_) return;
    // The records are written into the communicator's own buffer and the message goes right after,
    // so nothing else may write there between the two calls.
    Rekordy::zapiszPrzeszkody(komunikator_->positionBytes(), rekordyPrzeszkod(*dane));
    komunikator_->wyslijRekord(MessageType::BUILD_BOARD);
}

void Plansza::utworzElementy() {
    // A copy, so the record order stays at hand for powiazPrzeszkody after the map has been
    // filled, and its size gives the top index for elements added without a layer.
    danePrzeszkod = dane->przeszkody;
    for (const DanePrzeszkody& rekord : danePrzeszkod) utworzPrzeszkode(rekord);
    ustawWarstwy();
}

void Plansza::utworzPrzeszkode(const DanePrzeszkody& rekord, bool bezWarstwy) {
    std::unique_ptr<Przeszkoda_Widok> widok;
    try {
        // The start pose as the worker gets it, so that both halves start
        // (and return) to the same pose and lay their ropes out alike.
        widok = RejestrWidokow::instance().utworzPrzeszkode(
            rekord.klasa, rekord.id, Rekordy::jakWRekordzie(rekord.posX), Rekordy::jakWRekordzie(rekord.posY),
            Rekordy::jakWRekordzie(rekord.posRot), rekord.skala,
            static_cast<std::uint32_t>(std::max(0, rekord.warstwa)), rekord.idObiektPowiazany.value_or(0));
    } catch (const std::exception& e) {
        // One element that cannot be built is left out and the rest of the board goes on. No entry
        // is made for it, so reports with its id find nothing and are ignored.
        std::fprintf(stderr, "%s: element %d skipped: %s\n", nazwa().c_str(), rekord.id, e.what());
        return;
    }
    widok->setScale(static_cast<float>(rekord.skala));
    if (przeszkody.count(rekord.id))
        std::fprintf(stderr, "%s: element id %d appears twice; the later one is kept\n", nazwa().c_str(), rekord.id);
    Przeszkoda_Widok* w = widok.get();
    // Stays null if the element with id 0 is of another class; the code that follows the ball
    // checks for that.
    if (rekord.id == 0) pilka = dynamic_cast<Pilka_Widok*>(w);
    przeszkody[rekord.id] = w;
    // An element added without a layer gets the last index of the record list: with 12 records,
    // 11. A negative index, from the data or from an empty list, is raised to 0 below.
    const int warstwaRekordu = bezWarstwy ? static_cast<int>(danePrzeszkod.size()) - 1 : rekord.warstwa;
    const std::uint32_t indeks = static_cast<std::uint32_t>(std::max(0, warstwaRekordu));
    if (rekord.klasa == KLASA_PILKI) warstwaPilki->addChild(std::move(widok));
    else warstwaPrzeszkod->addChild(std::move(widok));
    w->setWarstwa(indeks);
}

// Puts the views in order by swapping each with the one that sits at its index. With wanted
// indices A=2, B=0, C=1 and the children A, B, C, the first swap gives C, B, A and the second B,
// C, A. As long as the indices differ, a view once placed is not moved again. The ball has a layer
// of its own and is skipped.
void Plansza::ustawWarstwy() {
    const int ile = warstwaPrzeszkod->numChildren();
    for (const auto& [id, w] : przeszkody) {
        if (w->parent() != warstwaPrzeszkod) continue;
        // Indices the level data never holds put the view on top.
        const int cel = std::min(static_cast<int>(w->getWarstwa()), ile - 1);
        platform::DisplayObject* tam = warstwaPrzeszkod->childAt(cel);
        if (tam && tam != w) warstwaPrzeszkod->swapChildren(w, tam);
    }
}

void Plansza::utworzGrafiki() {
    for (const DaneGrafiki& g : dane->grafiki) {
        // An empty class, or one that ends in the scope mark with no name after it, stands for the
        // plain picture.
        const bool zwykly = g.klasa.empty() || g.klasa.ends_with("::");
        const std::string klasa = zwykly ? PrzeciagalnyImage::KLASA : g.klasa;
        std::unique_ptr<platform::DisplayObject> o;
        try {
            o = RejestrWidokow::instance().grafiki.znajdz(klasa)(tekstura(g.nazwa), g.nazwa);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "%s: picture %s skipped: %s\n", nazwa().c_str(), g.nazwa.c_str(), e.what());
            continue;
        }
        // A factory may return some other display object; it is dropped here while the base
        // pointer still owns it.
        auto* obraz = dynamic_cast<PrzeciagalnyImage*>(o.get());
        if (!obraz) continue;
        obraz->setPosition(static_cast<float>(g.x), static_cast<float>(g.y));
        obraz->setRotation(static_cast<float>(g.rotation));
        obraz->warstwa = g.warstwa;
        obraz->setScale(static_cast<float>(g.skala));
        obraz->layer = g.layer;
        obraz->zapiszRozmiar();
        platform::Sprite* cel = g.layer == "tlo"   ? warstwaTloPlanszy
                                : g.layer == "mid" ? warstwaMid
                                : g.layer == "front" ? warstwaFront
                                                     : nullptr;
        // Ownership passes from the base pointer to one of the derived type, so that addChild
        // returns a PrzeciagalnyImage pointer for the list.
        o.release();
        std::unique_ptr<PrzeciagalnyImage> wlasny(obraz);
        // The sky is opaque: drawn without blending.
        if (cel == warstwaTloPlanszy) obraz->grafika()->setBlendMode(SDL_BLENDMODE_NONE);
        if (cel) {
            grafiki.push_back(cel->addChild(std::move(wlasny)));
        } else {
            // A picture of no known layer is drawn nowhere.
            obraz->setVisible(false);
            // Parked as a hidden child so that it has an owner and goes with the layer in
            // wyczyscPlansze. Culling skips unknown layer names, so it is not made visible again.
            grafiki.push_back(warstwaFront->addChild(std::move(wlasny)));
        }
    }
}

// Worked through for a window 800 wide: a board of 600 gets x = 100, while a board of 1200 keeps
// its pan within -400 to 0. The two axes are decided separately, so a board may be centred on one
// and panned on the other.
void Plansza::wysrodkujPlansze() {
    const double W = Gizmaro::szerOkna, H = Gizmaro::wysOkna;
    // A board larger than the window keeps its pan (0 right after a load),
    // held within the board; a smaller one is centred.
    const double px = szer < W ? (W - szer) / 2 : std::clamp<double>(x(), W - szer, 0.0);
    const double py = wys < H ? (H - wys) / 2 : std::clamp<double>(y(), H - wys, 0.0);
    setPosition(static_cast<float>(px), static_cast<float>(py));
    // The extra third covers the sky's slower movement. With a window 600 high and a board of 900,
    // the sky is 700 high; at the lowest pan of -300 the layer is shifted by 200, so its bottom
    // edge lies at -300 + 200 + 700 = 600, exactly the window's edge.
    const double h = wys < H ? H : H + (wys - H) / 3;
    // The sky pictures are drawn at the board's height; the layer stretches them.
    warstwaTloPlanszy->setScaleY(wys > 0 ? static_cast<float>(h / wys) : 1.0f);
    // On a centred axis the sky starts at the screen's corner; on a panned
    // one both back layers follow the pan as panning moves them.
    warstwaTloPlanszy->setPosition(static_cast<float>(szer < W ? -px : -px / 1.5),
                                   static_cast<float>(wys < H ? -py : -py / 1.5));
    warstwaMid->setPosition(static_cast<float>(szer < W ? 0.0 : -px / 2), static_cast<float>(wys < H ? 0.0 : -py / 2));
}

void Plansza::ulozPonownie() {
    if (!dane) return;
    wysrodkujPlansze();
    // New window metrics can turn a board that fitted into one that pans, or the other way round.
    if (obszarPrzesuwania_) obszarPrzesuwania_->setTouchable(wiekszaNizOkno());
    // Full alpha means the arrows are not fading out; ones that are on their way out are not lit
    // again.
    if (strzalki && strzalki->alpha() >= 1.0f) strzalki->zapal(szer, wys);
    odswiezWidocznosc();
    odswiezWidocznoscDynamicznych();
    dlaDodatkow(&IDodatek::ulozPonownie);
}

// Returns an empty string on success, or the reason of the first failure. Views tied before that
// stay tied, and the caller clears the board.
std::string Plansza::powiazPrzeszkody() {
    // In record order and by the worker's rule (a partner id above 0), so
    // that both halves tie the same elements in the same order.
    std::vector<Przeszkoda_Widok*> widoki;
    // Two records with the same id lead to the same view in the map, so it is listed once and not
    // tied twice.
    for (const DanePrzeszkody& r : danePrzeszkod) {
        auto w = przeszkody.find(r.id);
        if (w != przeszkody.end() && std::find(widoki.begin(), widoki.end(), w->second) == widoki.end())
            widoki.push_back(w->second);
    }
    for (Przeszkoda_Widok* w : widoki) {
        // 0 counts as no partner, so an element cannot name the ball here; the ball itself may
        // still name a partner.
        if (w->getIdObiektPowiazany() <= 0) continue;
        auto partner = przeszkody.find(w->getIdObiektPowiazany());
        if (partner == przeszkody.end()) continue;  // what must hang was refused before
        try {
            w->powiazObiekty(partner->second);
        } catch (const std::exception& e) {
            return "element " + std::to_string(w->id) + ": " + e.what();
        }
    }
    return {};
}

// Ids of elements and links share one space, because the links end up in the same map and reports
// reach both by id. A clash thrown while a rope is being tied is caught in powiazPrzeszkody and
// refuses the board.
void Plansza::sprawdzIdOgniwa(std::int32_t id) const {
    if (przeszkody.count(id))
        throw std::invalid_argument("link id " + std::to_string(id) + " is also the id of element " + std::to_string(id));
    if (ogniwa.count(id))
        throw std::invalid_argument("link id " + std::to_string(id) + " is already a link of another rope");
}

// Links wait in ogniwa until tying is over. The partner lookup reads przeszkody, so in the
// meantime a link cannot be taken for an element of the level.
void Plansza::dodajOgniwo(std::int32_t id, Przeszkoda_Widok& oczko) {
    sprawdzIdOgniwa(id);
    ogniwa[id] = &oczko;
}

void Plansza::dodajOgniwa() {
    for (const auto& [id, w] : ogniwa) {
        if (przeszkody.count(id) && przeszkody[id] != w)
            std::fprintf(stderr, "%s: link id %d is also an element id\n", nazwa().c_str(), id);
        // From now on the loops and worker reports that go through przeszkody treat a link like
        // any other element.
        przeszkody[id] = w;
    }
}

void Plansza::utworzDodatki() {
    if (!dane->dodatki) return;
    for (const DaneDodatku& d : *dane->dodatki) {
        if (!RejestrWidokow::instance().grafiki.ma(d.klasa)) {
            std::fprintf(stderr, "%s: extra %s is not available\n", nazwa().c_str(), d.klasa.c_str());
            continue;
        }
        platform::DisplayObject* dodatek =
            warstwaDodatkow->addChild(RejestrWidokow::instance().grafiki.znajdz(d.klasa)(nullptr, ""));
        // Kept as a handle, so an extra that has gone by itself reads as null later.
        dodatki.push_back(dodatek->handle());
    }
}

void Plansza::dlaDodatkow(void (IDodatek::*operacja)()) {
    // Goes over a copy, so an operation may change dodatki. A handle whose extra is gone gives
    // null, the cast passes that on, and the entry is skipped.
    for (const auto& h : std::vector<platform::Handle<platform::DisplayObject>>(dodatki))
        if (auto* dodatek = dynamic_cast<IDodatek*>(h.get())) (dodatek->*operacja)();
}

void Plansza::utworzDolek() {
    dolek = warstwaDolka->addChild(
        std::make_unique<Dolek>(dane->dolek.x, dane->dolek.y, dane->dolek.rotation, dane->dolek.skala));
    // Kept squared, so that sprawdzDolek needs no square root. With a scale of 1 the radius is 35
    // and the stored value 1225.
    const double r = 10.0 + 25.0 * dolek->skala;
    promienDolka2 = Konwersja::naInt32(r * r);
}

void Plansza::utworzIkonki() {
    for (const DanePrzeszkodyIkonki& d : dane->przeszkodyIkonki) {
        if (!RejestrWidokow::instance().grafiki.ma(d.klasa)) {
            std::fprintf(stderr, "%s: pick-up %s is not available\n", nazwa().c_str(), d.klasa.c_str());
            continue;
        }
        std::unique_ptr<platform::DisplayObject> o = RejestrWidokow::instance().grafiki.znajdz(d.klasa)(nullptr, "");
        auto* ikonka = dynamic_cast<PrzeszkodaIkonka*>(o.get());
        if (!ikonka) continue;
        o.release();
        std::unique_ptr<PrzeszkodaIkonka> wlasna(ikonka);
        // The position is narrowed to float here. The battery lookup below reads it back from the
        // view rather than from the record, since used batteries are matched by equal coordinates.
        ikonka->setPosition(static_cast<float>(d.x), static_cast<float>(d.y));
        // Looked up by the position the pick-up holds, as zbierzBaterie records it.
        if (d.klasa == grafiki::Bateria::KLASA)
            static_cast<grafiki::Bateria*>(ikonka)->sprawdzZuzycie(nrPlanszy, nrSetu, ikonka->x(), ikonka->y());
        przeszkodyIkonki.push_back(warstwaIkon->addChild(std::move(wlasna)));
    }
}

void Plansza::usunIkonki() {
    for (PrzeszkodaIkonka* i : przeszkodyIkonki) i->destroy();
    przeszkodyIkonki.clear();
}

// Empties the board for the next load or for leaving the screen. Listeners, timers and the running
// return are stopped first, so none of them fires on views that are about to go. The set and board
// number stay, which onReplay and onNext rely on.
void Plansza::wyczyscPlansze() {
    usunHandlerKlatki();
    SoundManager::instance().stopLoopedSounds();
    if (sluchaczPrzesuwania_) removeEventListener(sluchaczPrzesuwania_);
    sluchaczPrzesuwania_ = 0;
    anulujPowrot();
    platform::Juggler::main().removeDelayedCall(wlaczenieStartu_);
    wlaczenieStartu_ = 0;
    punkty = 0;
    liczbaProb = 0;
    // Destroyed views are no longer in przeszkody, so the loop further down would miss them. Those
    // still on the layer are released here and those taken off it come from zdjete_; then the
    // shared list is emptied so that it keeps no pointers to them.
    ManagerPrzeszkod& zniszczone = ManagerPrzeszkod::instance();
    for (Przeszkoda_Widok* w : zniszczone.zniszczone)
        if (jestDzieckiem(*warstwaPrzeszkod, w)) w->zwolnij();
    zniszczone.wyczysc();
    for (auto& w : zdjete_) {
        w->destroy();
        platform::DisposalQueue::instance().add(std::move(w));
    }
    zdjete_.clear();
    if (planszaWyniki) planszaWyniki->ukryj();
    // Before the forces are destroyed, so that neither the selection nor the ring goes on pointing
    // at one of them.
    wyczyscWybranaSile();
    for (Sila_Widok* s : postawioneSily) s->destroy();
    postawioneSily.clear();
    // A snapshot: a kind's usun may take its own links away.
    std::vector<Przeszkoda_Widok*> widoki;
    widoki.reserve(przeszkody.size());
    for (const auto& [id, w] : przeszkody) widoki.push_back(w);
    for (Przeszkoda_Widok* w : widoki) {
        w->zatrzymajAnimacje();
        w->usun();
        w->zwolnij();
    }
    przeszkody.clear();
    ogniwa.clear();
    warstwaLin->destroyChildren();  // cracks still playing, and anything a rope left
    usunIkonki();
    pilka = nullptr;
    warstwaTloPlanszy->destroyChildren();
    warstwaMid->destroyChildren();
    warstwaFront->destroyChildren();
    grafiki.clear();
    // Stopped while the handles are still in the list, then destroyed.
    dlaDodatkow(&IDodatek::stop);
    for (const auto& h : dodatki)
        if (platform::DisplayObject* d = h.get()) d->destroy();
    dodatki.clear();
    if (dolek) dolek->destroy();
    dolek = nullptr;
    danePrzeszkod.clear();
    // The next load clamps whatever position it finds, so without this a new large board would
    // open at the old pan.
    setPosition(0.0f, 0.0f);
    warstwaTloPlanszy->setPosition(0.0f, 0.0f);
    warstwaMid->setPosition(0.0f, 0.0f);
}

// ---------------------------------------------------------------- attempt

void Plansza::startGry() {
    ManagerRozszerzen::instance().logEvent("START_LEVEL", {{"_set", nrSetu}, {"level", nrPlanszy}});
    ++liczbaPodejsc;
    wyslij(MessageType::START);
    // A second listener would run update twice per frame and send two steps, so a start with one
    // in place keeps it.
    if (!sluchaczKlatki_)
        sluchaczKlatki_ = addEventListener(platform::events::enterFrame, [this](platform::Event&) { update(); });
    punkty = 0;
    if (ekran_.pauseBtn) ekran_.pauseBtn->setVisible(true);
    if (ekran_.startBtn) ekran_.startBtn->setVisible(false);
    graTrwa = true;
    if (przeciaganie) przeciaganie->wylacz();
    if (ekran_.panelPrawy) {
        ekran_.panelPrawy->ukryjUsunSileBtn();
        ekran_.panelPrawy->ukryj();
    }
    if (ekran_.panelLewy) ekran_.panelLewy->ukryj();
    for (const auto& [id, w] : przeszkody) w->wznowAnimacje();
    for (Sila_Widok* s : postawioneSily) s->wznowAnimacje();
    dlaDodatkow(&IDodatek::start);
}

// Safe to repeat: the zeroed id marks that there is no listener, which is also what lets startGry
// add a new one.
void Plansza::usunHandlerKlatki() {
    if (sluchaczKlatki_) removeEventListener(sluchaczKlatki_);
    sluchaczKlatki_ = 0;
}

void Plansza::update() {
    // A copy, so that a force's update may change the list of placed forces.
    for (Sila_Widok* s : std::vector<Sila_Widok*>(postawioneSily)) s->update();
    if (pilka) {
        for (auto it = przeszkodyIkonki.begin(); it != przeszkodyIkonki.end(); ++it) {
            PrzeszkodaIkonka* ikonka = *it;
            const double dx = pilka->x() - ikonka->x(), dy = pilka->y() - ikonka->y();
            // Compares squared distances; touching the radius exactly does not count.
            if (dx * dx + dy * dy >= kPromienIkonki2) continue;
            // A battery is told by its points alone, so no other pick-up kind may have that value.
            if (ikonka->ilePkt == grafiki::Bateria::kPunkty) zbierzBaterie(nrPlanszy, nrSetu, ikonka->x(), ikonka->y());
            punkty += ikonka->ilePkt;
            // Taken out of the list before boom, so usunIkonki will not reach it any more. The
            // erase also ends the use of the iterator, hence the break: at most one pick-up is
            // collected per frame, and a second one in reach waits for the next.
            przeszkodyIkonki.erase(it);
            ikonka->boom();
            break;
        }
    }
    // The winning frame sends no further step.
    if (sprawdzDolek()) return;
    if (!planszaUkonczona) wyslij(MessageType::STEP);
}

// What is collected is only pending: zatwierdzZebrane settles it on a win and resetujPlansze
// throws it away. A battery already on the used list brings no energy, though update still adds
// its points.
void Plansza::zbierzBaterie(unsigned numer, unsigned set, double x, double y) {
    ManagerZyc& zycia = ManagerZyc::instance();
    const RekordBaterii rekord{numer, set, x, y};
    if (std::find(zycia.zuzyteBaterie.begin(), zycia.zuzyteBaterie.end(), rekord) != zycia.zuzyteBaterie.end())
        return;
    zycia.zebraneBaterie.push_back(rekord);
    zycia.zebraneZycia += 30;
    odswiezBaterie();
}

void Plansza::stopGry() {
    // Makes a repeated stop harmless: the worker gets one RESET per started game.
    if (!graTrwa) return;
    graTrwa = false;
    usunHandlerKlatki();
    wyslij(MessageType::RESET);
}

void Plansza::odbijPilke() { wyslij(MessageType::BOUNCE_BALL); }

void Plansza::odswiezBaterie() {
    if (ekran_.bateria) ekran_.bateria->odswiez();
}

// Costs one life and prepares the next attempt. Batteries collected in the failed attempt are
// forfeited, and the pick-ups are built anew below so that they can be collected again. After a
// win the views stay where they are and just the controls, pick-ups and extras are renewed.
void Plansza::resetujPlansze() {
    if (!dane) return;
    ManagerZyc& zycia = ManagerZyc::instance();
    zycia.zebraneBaterie.clear();
    zycia.zebraneZycia = 0;
    zycia.dodajZycia(-1);
    odswiezBaterie();
    punkty = 0;
    ++liczbaProb;
    if (przeciaganie) przeciaganie->wlacz();
    if (ekran_.pauseBtn) ekran_.pauseBtn->setVisible(false);
    if (ekran_.startBtn) {
        ekran_.startBtn->setVisible(true);
        ekran_.startBtn->aktywny = false;
        ekran_.startBtn->ustawReplay();
    }
    // A timer left from an earlier reset would end the new lock too soon.
    platform::Juggler::main().removeDelayedCall(wlaczenieStartu_);
    wlaczenieStartu_ = platform::Juggler::main().delayedCall(kCzasBlokadyStartu, [this] {
        wlaczenieStartu_ = 0;
        wlaczStartJesliZycie();
    }, *this);
    if (wiekszaNizOkno()) odswiezWidocznosc();
    if (!planszaUkonczona) {
        // Restoring comes first: the views must be back on their layer before the indices are
        // applied, and back in przeszkody for cofnijPrzeszkody to send them home.
        przywrocZniszczone();
        ustawWarstwy();
        cofnijPrzeszkody();
        if (nrPlanszy != 1) TroublesWindow::instance().wlacz(*this);
    }
    pokazDynamiczne();
    usunIkonki();
    utworzIkonki();
    dlaDodatkow(&IDodatek::restart);
    zatrzymajAnimacjeWszystkich();
    SoundManager::instance().muteAllFxSound();
}

void Plansza::wlaczStartJesliZycie() {
    // Lives are counted when the lock ends, not when it began. With none left the button stays
    // inactive.
    if (ekran_.startBtn && ManagerZyc::instance().ileZyc() >= 1) ekran_.startBtn->aktywny = true;
}

bool Plansza::zdjety(const Przeszkoda_Widok* widok) const {
    return std::any_of(zdjete_.begin(), zdjete_.end(), [widok](const auto& w) { return w.get() == widok; });
}

// Moves ownership of a destroyed view from the layer to zdjete_. The object stays alive, so the
// pointer in ManagerPrzeszkod remains valid and przywrocZniszczone can put the view back. A view
// that is not on both the layer and the destroyed list is left alone.
void Plansza::zdejmijZniszczony(Przeszkoda_Widok& widok) {
    const auto& zniszczone = ManagerPrzeszkod::instance().zniszczone;
    if (widok.parent() != warstwaPrzeszkod ||
        std::find(zniszczone.begin(), zniszczone.end(), &widok) == zniszczone.end())
        return;
    zdjete_.push_back(warstwaPrzeszkod->removeChild(&widok));
}

void Plansza::przywrocZniszczone() {
    ManagerPrzeszkod& mp = ManagerPrzeszkod::instance();
    // Read before the loop, so the number of rounds does not depend on what pobierz does to the
    // list.
    const std::size_t ile = mp.zniszczone.size();
    for (std::size_t i = 0; i < ile; ++i) {
        Przeszkoda_Widok* w = mp.pobierz();
        if (!w) continue;
        // A view taken off the layer is added again, and one still on it is raised to the top;
        // both then get their proper place from ustawWarstwy. A view that is in neither place is
        // not this board's and is passed over.
        const auto zdjeta = std::find_if(zdjete_.begin(), zdjete_.end(), [w](const auto& z) { return z.get() == w; });
        if (zdjeta != zdjete_.end()) {
            warstwaPrzeszkod->addChild(std::move(*zdjeta));
            zdjete_.erase(zdjeta);
        } else if (jestDzieckiem(*warstwaPrzeszkod, w)) {
            warstwaPrzeszkod->setChildIndex(w, warstwaPrzeszkod->numChildren() - 1);
        } else {
            continue;
        }
        przeszkody[w->id] = w;
        w->usunPoAnimacji = false;
        w->pokazGrafike();
        // If some element names this view as its partner, its hook has to be shown again. One such
        // element is enough, so the search stops there.
        for (const auto& [id, inny] : przeszkody)
            if (inny != w && inny->getIdObiektPowiazany() == w->id) {
                w->wlaczZaczep();
                break;
            }
    }
    mp.wyczysc();
}

void Plansza::cofnijPrzeszkody() {
    // Stays set until poCofnieciu, or until anulujPowrot breaks the return off.
    trwaReset = true;
    platform::Juggler& j = platform::Juggler::main();
    for (const auto& [id, w] : przeszkody) {
        if (w->typ == "statyk") continue;
        w->setVisible(true);
        j.tween(*w, kCzasPowrotu, platform::Ease::QuadOut)
            .x(static_cast<float>(w->posX))
            .y(static_cast<float>(w->posY))
            .rotation(static_cast<float>(katPowrotu(w->rotation(), w->posRot)));
        if (w->typ == "przeszkoda-dynamiczna") w->resetElementowPowiazanych();
    }
    // This tween moves nothing. It runs as long as the views' own tweens, refreshes the culling on
    // the way and reports the end of the whole return in one place. A repeated reset removes the
    // previous one, so the end is reported once.
    j.removeTweens(&celPowrotu_);
    j.tween(&celPowrotu_, lifeToken(), kCzasPowrotu, platform::Ease::Linear)
        .animate("powrot", [] { return 0.0f; }, [](float) {}, 1.0f)
        .onUpdate([this] { odswiezWidocznoscDynamicznych(); })
        .onComplete([this] { poCofnieciu(); });
    if (pilka) pilka->ukryjSmugi();
}

// Every tween of the return has ended by now (this one was made last), while a
// rope's own tweens end before its eyes' do: the connectors are laid once more,
// on eyes that are home.
void Plansza::poCofnieciu() {
    for (const auto& [id, w] : przeszkody) {
        w->reset();
        if (const auto* wlasciciel = dynamic_cast<const IWlascicielLin*>(w))
            for (Lina_Widok* lina : wlasciciel->linyWlasciciela()) lina->update();
    }
    // Cleared last, so the resets and rope updates above still run as part of the return.
    trwaReset = false;
}

void Plansza::anulujPowrot() {
    platform::Juggler& j = platform::Juggler::main();
    // Removing the tween also removes its completion call, so the flag has to be cleared here. It
    // is static: without the check, a board with no return running would clear the flag of
    // another.
    if (j.containsTweens(&celPowrotu_)) {
        j.removeTweens(&celPowrotu_);
        trwaReset = false;
    }
}

void Plansza::pokazDynamiczne() {
    for (const auto& [id, w] : przeszkody) {
        if (w->typ == "przeszkoda-dynamiczna") w->pokaz();
        if (ruchomy(*w)) w->setVisible(true);
    }
}

void Plansza::zatrzymajAnimacjeWszystkich() {
    for (const auto& [id, w] : przeszkody) w->zatrzymajAnimacje();
    for (Sila_Widok* s : postawioneSily) s->zatrzymajAnimacje();
}

double Plansza::normalizujKat(double kat) { return Katy::normalizuj(kat); }

double Plansza::katPowrotu(double obrot, double posRot) { return Katy::krotszaDroga(obrot, posRot); }

// ---------------------------------------------------------------- goal and score

bool Plansza::sprawdzDolek() {
    if (!pilka || !dolek) return false;
    const double dx = static_cast<double>(pilka->x()) - dolek->x();
    const double dy = static_cast<double>(pilka->y()) - dolek->y();
    // With a hole of scale 1 (limit 1225), a ball 20 and 25 pixels off gives 1025 and is in; 25
    // and 25 gives 1250 and is not. The ball's centre is what counts, not its edge.
    if (dx * dx + dy * dy >= promienDolka2) return false;
    // Observers are called before the score is counted and while planszaUkonczona is still false.
    NotificationCenter::pobierzInstancje().powiadom("Koniec");
    zakonczPlansze();
    return true;
}

void Plansza::zakonczPlansze() {
    ManagerZyc::instance().zatwierdzZebrane();
    planszaUkonczona = true;
    // Steps still on their way simulate past the win: the views stay as the winning frame left them.
    if (komunikator_) komunikator_->porzucZalegle();
    if (ekran_.startBtn) ekran_.startBtn->setVisible(false);
    if (ekran_.pauseBtn) ekran_.pauseBtn->setVisible(false);
    // Counted before the results window is told of the end, and after the collected batteries were
    // settled above.
    policzWynik();
    if (planszaWyniki) planszaWyniki->koniec(czyJestKolejna());
    usunHandlerKlatki();
    if (przeciaganie) przeciaganie->wylacz();
    if (ekran_.panelPrawy) ekran_.panelPrawy->ukryjUsunSileBtn();
    zatrzymajAnimacjeWszystkich();
    SoundManager::instance().muteAllFxSound();
}

void Plansza::policzWynik() {
    // Without the right-hand panel there are no coins to count and the score rests on the points.
    const double monety = ekran_.panelPrawy ? ekran_.panelPrawy->monety() : 0.0;
    const double dodatkowe = ekran_.panelPrawy ? ekran_.panelPrawy->dodatkoweMonety : 0.0;
    wynik = Punktacja::wynik(punkty, monety, dodatkowe);
    gwiazdki = Punktacja::gwiazdki(wynik, wynikMax);
    // The stored score is not negative: -50 is saved as 0. The stars were worked out from the
    // unclamped value.
    const unsigned zapis = static_cast<unsigned>(std::max(0, wynik));
    // The number is passed one lower here and in odblokujKolejna, so board 1 goes as 0.
    ManagerPlansz::ustawWynik(nrSetu, nrPlanszy - 1, zapis, gwiazdki);
    ManagerRozszerzen::instance().logEvent(
        "LEVEL_ACHIEVED", {{"_set", nrSetu}, {"level", nrPlanszy}, {"stars", gwiazdki}, {"prob", liczbaProb}});
    ManagerPlansz::odblokujKolejna(nrSetu, nrPlanszy - 1);
    // Saved after both the result and the unlocking, so the saved progress holds the two together.
    ZapisOdczyt::instance().zapiszPostep(ManagerPlansz::daneDoZapisu());
    if (planszaWyniki) {
        planszaWyniki->wynik = zapis;
        planszaWyniki->pokazGwiazdki(2 * gwiazdki);
    }
}

// In a set of 12, board 11 has a next one and board 12 has not.
bool Plansza::czyJestKolejna() const { return ManagerPlansz::ilePlansz(nrSetu) > nrPlanszy; }

void Plansza::onPokazPlansze() {
    wyczyscPlansze();
    if (ekran_.game) ekran_.game->zmienEkran(Game::WYBORPLANSZY_SCREEN);
}

void Plansza::onReplay() {
    wyczyscPlansze();
    wczytajPlansze(nrSetu, nrPlanszy);
}

void Plansza::onNext() {
    // The old views go first, because loading adds to the layers without emptying them.
    wyczyscPlansze();
    ++nrPlanszy;
    wczytajPlansze(nrSetu, nrPlanszy);
}

// ---------------------------------------------------------------- forces

std::uint32_t Plansza::wolneIdSily() const {
    // The lowest unused number: with 0, 1 and 3 placed the next force gets 2. Ids of removed
    // forces are used again.
    for (std::uint32_t id = 0;; ++id)
        if (!znajdzSile(id)) return id;
}

Sila_Widok* Plansza::znajdzSile(std::uint32_t id) const {
    for (Sila_Widok* s : postawioneSily)
        if (s->id == id) return s;
    return nullptr;
}

bool Plansza::dodajSile(const std::string& klasa, double x, double y) {
    const std::uint32_t id = wolneIdSily();
    std::unique_ptr<Sila_Widok> widok;
    try {
        widok = RejestrWidokow::instance().utworzSile(klasa, id);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: force not placed: %s\n", nazwa().c_str(), e.what());
        return false;
    }
    // The point comes in the coordinates of the board's parent, so the pan is taken off: x = 500
    // on a board panned to -300 lies at 800 on the board.
    widok->setPosition(static_cast<float>(x - this->x()), static_cast<float>(y - this->y()));
    widok->nazwaKlasy = klasa;
    Sila_Widok* s = warstwaSil->addChild(std::move(widok));
    postawioneSily.push_back(s);
    if (komunikator_) {
        // Sent as read back from the view, already rounded to float, so both sides hold the same
        // position.
        Rekordy::zapiszSile(komunikator_->positionBytes(), static_cast<std::int32_t>(id), klasa, s->x(), s->y());
        komunikator_->wyslijRekord(MessageType::ADD_FORCE);
    }
    // Goes after ADD_FORCE because it refers to the force by its id.
    if (klasa == KLASA_SPOWALNIACZA) wyslij(MessageType::CREATE_DEFORMERS, {static_cast<double>(id)});
    return true;
}

void Plansza::usunSile() {
    Sila_Widok* s = wybranaSila;
    if (!s) return;
    // Only a force still on the board is taken down and reported.
    auto it = std::find(postawioneSily.begin(), postawioneSily.end(), s);
    if (it == postawioneSily.end()) {
        wyczyscWybranaSile();
        return;
    }
    // Out of the list before it is destroyed, so no loop over the placed forces meets it
    // afterwards.
    postawioneSily.erase(it);
    s->destroy();
    if (komunikator_) {
        // Uses the id noted by chwycSile, since the view has just been destroyed and is not read
        // again.
        Rekordy::zapiszUsunSile(komunikator_->positionBytes(), static_cast<std::int32_t>(idWybranejSily));
        komunikator_->wyslijRekord(MessageType::REMOVE_FORCE);
    }
    wyczyscWybranaSile();
    if (przeciaganie) przeciaganie->setVisible(false);  // stays enabled
}

Sila_Widok* Plansza::wybranaPostawionaSila() const {
    // The selection is shared by the boards, so it counts here only if it is one of this board's
    // own forces.
    const bool postawiona = std::find(postawioneSily.begin(), postawioneSily.end(), wybranaSila) != postawioneSily.end();
    return postawiona ? wybranaSila : nullptr;
}



// Any of the pointers may be null; the code checks each before use, so a board can run without
// some or all of the controls.
void Plansza::ustawEkran(const Ekran& ekran) {
    ekran_ = ekran;
    if (przeciaganie && ekran.panelPrawy) przeciaganie->ustawPanelPrawy(*ekran.panelPrawy);
}

void Plansza::wyczyscWybranaSile() {
    wybranaSila = nullptr;
    if (przeciaganie) przeciaganie->ustawSile(nullptr);
}

void Plansza::chwycSile(Sila_Widok& sila) {
    if (przeciaganie) przeciaganie->wlacz();
    if (ekran_.panelPrawy) ekran_.panelPrawy->pokazUsunSileBtn();
    wybranaSila = &sila;
    // Noted next to the pointer so that usunSile can still name the force to the worker once the
    // view is gone.
    idWybranejSily = sila.id;
}

void Plansza::pokazPierscien(Sila_Widok& sila) {
    if (!przeciaganie) return;
    // The force's coordinates fit the ring unchanged, as both layers share the board's origin.
    przeciaganie->setPosition(sila.x(), sila.y());
    przeciaganie->ustawSile(&sila);
    przeciaganie->zapal();
}

void Plansza::przesunPierscien(double x, double y) {
    if (przeciaganie) przeciaganie->setPosition(static_cast<float>(x), static_cast<float>(y));
}

// ---------------------------------------------------------------- worker reports

void Plansza::ustawPrzeszkode(int id, double x, double y, double obrot, double skala) {
    auto it = przeszkody.find(id);
    // A report may name an element already destroyed and erased here; it is ignored.
    if (it == przeszkody.end()) return;
    Przeszkoda_Widok* w = it->second;
    w->setPosition(static_cast<float>(x), static_cast<float>(y));
    w->setRotation(static_cast<float>(normalizujKat(obrot)));
    w->setScale(static_cast<float>(skala));
}

void Plansza::ustawPredkoscPilki(double predkoscX, double predkoscY) {
    if (!pilka) return;
    pilka->predkoscX = predkoscX;
    pilka->predkoscY = predkoscY;
    pilka->update();
}

void Plansza::odswiezPrzeszkody() {
    for (const auto& [id, w] : przeszkody)
        if (w->typ == "przeszkoda-dynamiczna") w->update();
    odswiezWidocznoscDynamicznych();
}

// Takes the element out of play but keeps it for the next reset. Ropes let go of it first, while
// it is still whole. The view has to outlive destroy(), because its points are read afterwards and
// ManagerPrzeszkod holds on to it. Erasing the id means a repeated report finds nothing, so the
// points count once.
void Plansza::zniszczPrzeszkode(int id) {
    auto it = przeszkody.find(id);
    if (it == przeszkody.end()) return;
    Przeszkoda_Widok* w = it->second;
    for (const auto& para : przeszkody) {
        if (auto* liny = dynamic_cast<IWlascicielLin*>(para.second)) {
            for (Lina_Widok* lina : liny->linyWlasciciela()) lina->puscElement(*w);
        }
    }
    w->destroy();
    punkty += w->pktyZaZniszczenie;
    ManagerPrzeszkod::instance().oddaj(w);
    przeszkody.erase(it);
}

void Plansza::uderzPrzeszkode(int id, double sila) {
    auto it = przeszkody.find(id);
    if (it != przeszkody.end()) it->second->takeHit(sila);
}

void Plansza::usunJointsa(int wlasciciel, int a, int b) {
    auto it = przeszkody.find(wlasciciel);
    if (it == przeszkody.end()) return;
    // Ids that do not belong to a rope owner are ignored.
    if (auto* wlasciciel = dynamic_cast<IWlascicielLin*>(it->second)) wlasciciel->usunJointsa(a, b);
}

void Plansza::odbijSprezyne(int id) {
    // Without this check -1 would turn into 4294967295 in the cast and be looked up as a force id.
    if (id < 0) return;
    if (auto* sprezyna = dynamic_cast<IOdbijajacaSila*>(znajdzSile(static_cast<std::uint32_t>(id)))) sprezyna->odbij();
}

// ---------------------------------------------------------------- panning and culling

void Plansza::przygotujPrzesuwanie() {
    // Removes the area of the previous board, which had that board's size. The new one is fully
    // transparent and is there just to catch touches; when the board fits the window it is
    // switched off and touches pass through.
    warstwaPrzeciaganie->destroyChildren();
    auto obszar = std::make_unique<platform::Quad>(static_cast<float>(szer), static_cast<float>(wys), 0xFFFFFF);
    obszar->setAlpha(0.0f);
    obszarPrzesuwania_ = warstwaPrzeciaganie->addChild(std::move(obszar));
    obszarPrzesuwania_->setTouchable(wiekszaNizOkno());
}

void Plansza::pokazStrzalki() {
    // Only a board that pans has anything to scroll to.
    if (!wiekszaNizOkno()) {
        usunStrzalki();
        return;
    }
    // wyczyscPlansze leaves the arrows alone, so a set from the previous board is used again and
    // lit for the new size.
    if (!strzalki) strzalki = warstwaIkon->addChild(std::make_unique<StrzalkiZestaw>());
    strzalki->zapal(szer, wys);
}

void Plansza::usunStrzalki() {
    if (strzalki) strzalki->destroy();
    strzalki = nullptr;
}

void Plansza::onDotykPrzesuwania(platform::TouchEvent& e) {
    // While a force is being rotated, the same finger must not pan the board.
    if (trwaObracanie) return;
    const platform::Point p = e.location(this);
    switch (e.phase()) {
        case platform::TouchPhase::Began:
            if (strzalki && strzalki->alpha() >= 1.0f) strzalki->ukryj([this] { usunStrzalki(); });
            // onPrzesuwanie raises this counter each frame and stops when it equals the limit.
            // Starting at the limit, it is already past it on the first frame, so panning goes on
            // for as long as the finger is down. Lifting the finger sets it to 0, and the board
            // glides on for the full number of frames.
            licznikWygaszania = ileKlatekWygaszania;
            punktPoczatkowy_ = Wek2(p.x, p.y);
            if (!sluchaczPrzesuwania_)
                sluchaczPrzesuwania_ =
                    addEventListener(platform::events::enterFrame, [this](platform::Event&) { onPrzesuwanie(); });
            break;
        case platform::TouchPhase::Moved:
            // The drag counts 1.6 times: with the board at -100, a move of 50 to the left gives
            // the target -180. The target may lie outside the board; the clamp in onPrzesuwanie
            // takes care of that.
            celPrzesuniecia = Wek2(x() + 1.6 * (p.x - punktPoczatkowy_.x), y() + 1.6 * (p.y - punktPoczatkowy_.y));
            break;
        case platform::TouchPhase::Ended:
            licznikWygaszania = 0;
            break;
    }
}

void Plansza::onPrzesuwanie() {
    ++licznikWygaszania;
    const bool koniec = licznikWygaszania == ileKlatekWygaszania;
    const double W = Gizmaro::szerOkna, H = Gizmaro::wysOkna;
    if (szer > W) {
        // Covers a tenth of the remaining way per frame and lands on whole pixels: from -100
        // towards -180 the next position is -108. The clamp below is valid because this branch has
        // szer above W, so its lower bound is negative.
        double nx = std::ceil(x() - (x() - celPrzesuniecia.x) * 0.1);
        nx = std::clamp(nx, W - szer, 0.0);
        setX(static_cast<float>(nx));
        // The same ratios as in wysrodkujPlansze; changing one place alone would make the back
        // layers jump when the window is laid out again.
        warstwaTloPlanszy->setX(static_cast<float>(-nx / 1.5));
        warstwaMid->setX(static_cast<float>(-nx / 2));
    }
    if (wys > H) {
        double ny = std::ceil(y() - (y() - celPrzesuniecia.y) * 0.1);
        ny = std::clamp(ny, H - wys, 0.0);
        setY(static_cast<float>(ny));
        warstwaTloPlanszy->setY(static_cast<float>(-ny / 1.5));
        warstwaMid->setY(static_cast<float>(-ny / 2));
    }
    odswiezWidocznosc();
    // During play odswiezPrzeszkody does this as the worker's reports come in.
    if (!graTrwa) odswiezWidocznoscDynamicznych();
    if (koniec && sluchaczPrzesuwania_) {
        removeEventListener(sluchaczPrzesuwania_);
        sluchaczPrzesuwania_ = 0;
    }
}

void Plansza::odswiezWidocznosc() {
    const double W = Gizmaro::szerOkna, H = Gizmaro::wysOkna;
    const double bx = x(), by = y();
    const double sT = warstwaTloPlanszy->scaleY();
    for (PrzeciagalnyImage* g : grafiki) {
        // Other picture kinds keep the visibility they have.
        if (g->klasa() != "PrzeciagalnyImage") continue;
        const double px = g->x(), py = g->y(), w = g->szerokosc, h = g->wysokosc;
        bool ukryty;
        if (g->layer == "tlo") {
            // The layer's own shift is taken into the board's pan. On a panned axis with a window
            // of 800 and a pan of -300, the sky shows its range 100 to 900, the middle layer 150
            // to 950 and the front 300 to 1100. Heights of the sky are also multiplied by the
            // layer's stretch.
            ukryty = px >= W - bx + bx / 1.5 || px + w <= -bx + bx / 1.5 || (py + h) * sT <= -by + by / 1.5 ||
                     py * sT >= H - by + by / 1.5;
        } else if (g->layer == "mid") {
            ukryty = px >= W - bx + bx / 2 || px + w <= -bx + bx / 2 || py + h <= -by + by / 2 || py >= H - by + by / 2;
        } else if (g->layer == "front") {
            ukryty = px >= W - bx || px + w <= -bx || py + h <= -by || py >= H - by;
        } else {
            continue;
        }
        g->setVisible(!ukryty);
    }
    for (PrzeszkodaIkonka* i : przeszkodyIkonki) {
        const double ix = i->x(), iy = i->y(), w = i->szerokosc, h = i->wysokosc;
        // Tested with a full width and height on either side of the position, so a pick-up is
        // hidden only when it is well outside the window.
        i->setVisible(!(ix - w >= W - bx || ix + w <= -bx || iy + h <= -by || iy - h >= H - by));
    }
}

void Plansza::odswiezWidocznoscDynamicznych() {
    // The first pass shows the moving elements again, so that pokazUkryj decides from the same
    // starting point on every call and nothing stays hidden from the last one.
    for (const auto& [id, w] : przeszkody)
        if (ruchomy(*w)) w->setVisible(true);
    for (const auto& [id, w] : przeszkody)
        if (w->typ == "przeszkoda-dynamiczna") w->pokazUkryj();
}
