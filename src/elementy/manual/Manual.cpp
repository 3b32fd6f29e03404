/*
 * Runs a tutorial as a state machine: krok_ holds the step, and the handlers of the player's
 * actions check it before they act, so late or repeated input falls through. A step change usually
 * swings the old bubble out, swings the new one in and moves a listener to the next control.
 * Control then returns through button and touch events, tween completions and one delayed call.
 * Bubbles and the marker belong to a unique_ptr while off the display list and to this sprite once
 * added; raw pointers name them in both states.
 */
#include "elementy/manual/Manual.h"

#include "Gizmaro.h"
#include "core/Plansza.h"
#include "elementy/Sila_Widok.h"
#include "platform/display/Event.h"
#include "platform/display/TouchEvent.h"
#include "platform/tween/Juggler.h"
#include "screens/PlayScreen.h"
#include "core/Tekstury.h"
#include "ui/PanelPrawy.h"
#include "ui/SilaKontener.h"
#include "ui/StartButton.h"
#include "elementy/manual/MiejscaTekstow.h"

#include <algorithm>
#include <numbers>

namespace {

constexpr float kDymekX = 300, kDymekY = 260;
constexpr float kObrotWsuwania = static_cast<float>(-std::numbers::pi / 6);
constexpr float kObrotWysuwania = 0.52f;
constexpr double kCzasDymka = 1.0, kOpoznienieWsuwania = 0.5;
constexpr double kOpoznieniePulsu = 1.5;
constexpr double kStrzalaPo = 0.4;

using platform::Ease;
platform::Juggler& juggler() { return platform::Juggler::main(); }

// The caller owns the clip. With srodek the pivot sits in the middle, so a scaling pulse grows
// evenly around the clip's position instead of from its corner.
std::unique_ptr<platform::MovieClip> klip(const char* prefiks, float fps, bool srodek) {
    auto k = std::make_unique<platform::MovieClip>(klatki(prefiks), fps);
    k->setLoop(false);  // plays through once and holds its last frame
    if (srodek) k->setPivot(k->width() / 2, k->height() / 2);
    return k;
}

}  // namespace

// The control may be destroyed before the tutorial; its handle is then empty and just the slot is
// cleared. A second call finds an empty slot and does nothing.
void Manual::Sluchacz::przestan() {
    if (platform::DisplayObject* o = cel.get()) o->removeEventListener(id);
    cel = {};
    id = 0;
}

Manual::Manual() {
    addEventListener(platform::events::addedToStage, [this](platform::Event&) {
        // addedToStage can come again if the sprite is put back on the stage. A filled kroki[0]
        // shows that the graphics exist, so they are built once.
        if (!kroki[0]) onDodany();
    });
}

// These listeners sit on objects outside this sprite, so tearing down its own children would leave
// them registered.
void Manual::onDestroy() {
    for (Sluchacz* s : {&sluchaczPanelu_, &sluchaczIkonki_, &sluchaczSily_, &sluchaczKosza_, &sluchaczStartu_})
        s->przestan();
    platform::Sprite::onDestroy();
}

// Null when no board is found or when it is not a Plansza; callers have to test for it. The cast
// is there because the lookup takes a non-const object.
Plansza* Manual::plansza() const { return dynamic_cast<Plansza*>(IPlanszaWidokow::dla(*const_cast<Manual*>(this))); }

// Relies on the board being a direct child of the play screen; with any other parent the result is
// null.
PlayScreen* Manual::ekran() const {
    Plansza* p = plansza();
    return p ? dynamic_cast<PlayScreen*>(p->parent()) : nullptr;
}

// The comparisons are strict: x = 250 or y = 450 is outside, while (280, 400), where the drop mark
// is placed, is inside.
bool Manual::naMiejscu(double x, double y) {
    return x > kStrefaX0 && x < kStrefaX1 && y > kStrefaY0 && y < kStrefaY1;
}

platform::Button* Manual::czekajacyDalej() const {
    if (krok_ == 1) return dalejBtn;
    if (krok_ == 2) return dalejBtn2;
    return nullptr;
}

void Manual::sluchaj(Sluchacz& s, platform::DisplayObject* cel, const char* typ,
                     std::function<void(Manual&, platform::Event&)> fn) {
    // Freeing the slot first means a slot holds one listener at most, and that a null cel simply
    // empties it.
    s.przestan();
    if (!cel) return;
    s.cel = cel->handle();
    // The closure keeps a handle instead of this, so an event that arrives after the tutorial has
    // been destroyed finds null and is ignored.
    s.id = cel->addEventListener(typ, [ja = handle<Manual>(), fn = std::move(fn)](platform::Event& e) {
        if (Manual* m = ja.get()) fn(*m, e);
    });
}

// ---------------------------------------------------------------- set-up

void Manual::onDodany() {
    PlayScreen* e = ekran();
    if (e && e->Start_btn) e->Start_btn->setVisible(false);
    if (e && e->panelPrawy) e->panelPrawy->pokazUkryjBtn()->setVisible(false);
    // The board's offset is kept because ustawZaznaczenie turns screen positions into board
    // positions with it.
    if (const Plansza* p = plansza()) {
        przesuniecieX = p->x();
        przesuniecieY = p->y();
    }
    // The graphics come first: showing the first bubble reads kroki[0], which is filled here.
    zbudujGrafiki();
    pokazPierwszyDymek();
}

// Builds one bubble, invisible, and keeps it off the display list until wsunDymek adds it. The
// pivot in the middle of the left edge makes the bubble swing about that edge. An empty tekst
// gives a bubble without a caption image.
platform::Sprite* Manual::zbudujDymek(const std::string& tlo, const std::string& tekst, float tx, float ty) {
    auto dymek = std::make_unique<platform::Sprite>();
    platform::Image* t = dymek->addChild(std::make_unique<platform::Image>(tekstura(tlo)));
    dymek->setPivot(0, t->height() / 2);
    dymek->setPosition(kDymekX, kDymekY);
    dymek->setAlpha(0);
    if (!tekst.empty()) {
        platform::Image* napis = dymek->addChild(std::make_unique<platform::Image>(tekstura(tekst)));
        napis->setPosition(tx, ty);
        napis->setTouchable(false);
    }
    platform::Sprite* d = dymek.get();
    // The first free slot decides the bubble's number, so the order of calls is the order of
    // steps: the first call fills index 0, which is step 1. There are six slots, and a seventh
    // call would index past the end.
    const auto nr = static_cast<std::size_t>(std::find(kroki.begin(), kroki.end(), nullptr) - kroki.begin());
    kroki[nr] = d;
    czekajace_[nr] = std::move(dymek);
    return d;
}

void Manual::zbudujGrafiki() {
    maly_ = Gizmaro::przekatnaCale <= 6;
    const std::string big = maly_ ? "_big" : "";
    auto dalej = [&](platform::Sprite& dymek, void (Manual::*akcja)()) {
        auto b = std::make_unique<platform::Button>(tekstura("btn_next" + big));
        b->setPivot(b->width() / 2, b->height() / 2);
        b->setPosition(maly_ ? 290.0f : 240.0f, maly_ ? 215.0f : 172.0f);
        // The inner closure copies akcja, since it outlives this function and its locals.
        b->addEventListener(platform::events::triggered, [this, akcja](platform::Event&) { (this->*akcja)(); });
        return dymek.addChild(std::move(b));
    };
    // Together these calls fill all six slots: Dymek1 is step 1, Dymek3 is step 2, and the four
    // entries of the text table are steps 3 to 6. A reordered table would attach the texts to
    // other steps.
    dalejBtn = dalej(*zbudujDymek("Dymek1" + big, "", 0, 0), &Manual::onNext);
    dalejBtn2 = dalej(*zbudujDymek("Dymek3" + big, "", 0, 0), &Manual::onNext2);
    for (const MiejsceTekstu& t : MIEJSCA_TEKSTOW)
        zbudujDymek("dymek2" + big, t.nazwa + big, maly_ ? t.xBig : t.x, maly_ ? t.yBig : t.y);

    // The first bubble joins the display list at once, still at alpha 0, so wsunDymek(1) finds its
    // waiting slot empty and just raises it above the images added below.
    addChild(std::move(czekajace_[0]));
    // These images stay transparent until pokazZbieranie fades them in. They ignore touches, so
    // meanwhile they do not block what lies under them.
    auto obraz = [this](const char* nazwa, float x, float y) {
        platform::Image* o = addChild(std::make_unique<platform::Image>(tekstura(nazwa)));
        o->setPosition(x, y);
        o->setAlpha(0);
        o->setTouchable(false);
        return o;
    };
    domBohatera = obraz("quarrosHome", 480, 400);
    napisZbierz = obraz("collect_these", 506, 154);
    punkty500 = obraz("500pts", 476, 230);
    punkty2000 = obraz("2000pts", 574, 230);

    zaznaczenieZdjete_ = klip("manual__zaznaczenie_", szybkoscAnimacji, true);
    zaznaczenie = zaznaczenieZdjete_.get();
    zaznaczenie->setTouchable(false);
}

// ---------------------------------------------------------------- bubbles and pulses

void Manual::wsunDymek(int nr, std::function<void()> poWsunieciu) {
    // nr runs from 1 to 6 and is one above the array index. A first showing moves the bubble out
    // of its waiting slot into this sprite; a later one, after a return to an earlier step, finds
    // the slot empty and raises the existing child.
    platform::Sprite* d = kroki[static_cast<std::size_t>(nr - 1)];
    if (auto& czeka = czekajace_[static_cast<std::size_t>(nr - 1)]) addChild(std::move(czeka));
    else setChildIndex(d, numChildren() - 1);
    // Undoes what wysunDymek left behind: a bubble that was swung out is untouchable and turned to
    // the far side, so it has to start again from the near one.
    d->setTouchable(true);
    d->setRotation(kObrotWsuwania);
    platform::Tween& t = juggler()
                             .tween(*d, kCzasDymka, Ease::BackInOut)
                             .rotation(0)
                             .alpha(1)
                             .delay(kOpoznienieWsuwania);
    if (poWsunieciu) t.onComplete(std::move(poWsunieciu));
}

void Manual::wysunDymek(int nr, double opoznienie) {
    platform::Sprite* d = kroki[static_cast<std::size_t>(nr - 1)];
    // A bubble that has not been shown yet still waits outside the display list and has nothing to
    // swing out.
    if (d->parent() != this) return;
    // Gone from the player's view, so a second tap meets what lies below.
    d->setTouchable(false);
    juggler().tween(*d, kCzasDymka, Ease::BackInOut).rotation(kObrotWysuwania).alpha(0).delay(opoznienie);
}

void Manual::pulsuj(platform::MovieClip& k, float skala, double czas) {
    // tweenPulsu can name one tween, so starting a pulse ends the former one, whether that was on
    // the marker or on the drop mark.
    zatrzymajPuls();
    // Swells, shrinks back, swells again; the delay only before the first.
    tweenPulsu = &juggler()
                      .tween(k, czas, Ease::SineInOut)
                      .scaleTo(skala)
                      .delay(kOpoznieniePulsu)
                      .repeatCount(0)
                      .reverse();
}

void Manual::zatrzymajPuls() {
    if (tweenPulsu) juggler().remove(*tweenPulsu);
    tweenPulsu = nullptr;
}

// The marker may be off the display list, in which case ownership passes to this sprite; other
// clips must already be children, since they are just moved to the top.
void Manual::dodajNaWierzch(platform::MovieClip& k) {
    if (zaznaczenieZdjete_.get() == &k) addChild(std::move(zaznaczenieZdjete_));
    else setChildIndex(&k, numChildren() - 1);
    juggler().add(k);
}

void Manual::zdejmijZaznaczenie() {
    if (zaznaczenie->parent() != this) return;
    // The running pulse may belong to the drop mark, which must go on pulsing, hence the look at
    // the target.
    if (tweenPulsu && tweenPulsu->target() == zaznaczenie) zatrzymajPuls();
    juggler().remove(*zaznaczenie);
    std::unique_ptr<platform::DisplayObject> zdjete = removeChild(zaznaczenie);
    // removeChild returns the base type, so ownership is released and taken again as a MovieClip.
    // The cast holds because the removed object is zaznaczenie itself.
    zaznaczenieZdjete_.reset(static_cast<platform::MovieClip*>(zdjete.release()));
}

// ---------------------------------------------------------------- the steps

void Manual::pokazPierwszyDymek() { wsunDymek(1); }

void Manual::onNext() {
    // A second tap during the swing finds krok_ already at 2 and does nothing.
    if (krok_ != 1) return;
    krok_ = 2;
    wysunDymek(1);
    wsunDymek(2);
}

void Manual::onNext2() {
    if (krok_ != 2) return;
    krok_ = 3;
    wysunDymek(2);
    // The marker is shown from the completion callback, so it appears after the bubble has
    // finished swinging in.
    wsunDymek(3, [this] { pokazZaznaczenie(); });
    PlayScreen* e = ekran();
    platform::Button* przycisk = e && e->panelPrawy ? e->panelPrawy->pokazUkryjBtn() : nullptr;
    if (!przycisk) return;
    przycisk->setVisible(true);
    przycisk->setAlpha(0);
    juggler().tween(*przycisk, 1.0, Ease::BackInOut).alpha(1).delay(1.0);
    sluchaj(sluchaczPanelu_, przycisk, platform::events::triggered,
            [](Manual& m, platform::Event&) { m.onPokazUkryjPanel(); });
}

void Manual::ustawZaznaczenie() {
    // Step 3: the shop's button, the middle of the screen's right edge; step
    // 6: the Start button; both screen controls, so the board's offset comes off.
    if (krok_ >= 6)
        zaznaczenie->setPosition(static_cast<float>(40 + Gizmaro::marginesNotchX - przesuniecieX),
                                 static_cast<float>(40 + Gizmaro::marginesNotchY - przesuniecieY));
    else
        zaznaczenie->setPosition(static_cast<float>(Gizmaro::szerOkna - przesuniecieX),
                                 static_cast<float>(Gizmaro::wysOkna / 2 - przesuniecieY));
}

// Bubbles and the drop mark lie in board coordinates and move with the board; the marker follows
// screen controls and needs a new position. Before the graphics are built there is no marker to
// place.
void Manual::ulozPonownie() {
    const Plansza* p = plansza();
    if (!p || !kroki[0]) return;
    przesuniecieX = p->x();
    przesuniecieY = p->y();
    ustawZaznaczenie();
}

void Manual::pokazZaznaczenie() {
    ustawZaznaczenie();
    zaznaczenie->setScale(maly_ ? 1.5f : 1.0f);
    dodajNaWierzch(*zaznaczenie);
    pulsuj(*zaznaczenie, 1.2f, 0.3);
}

void Manual::onPokazUkryjPanel() {
    if (krok_ != 3) return;
    zdejmijZaznaczenie();
    sluchaczPanelu_.przestan();
    wysunDymek(3);
    doKroku4(3);
}

// Entered from step 3 when the shop is opened, and from step 5 or 6 when no placed force is left.
// Coming from 4 itself, the bubble must not be swung out just before it is swung in.
void Manual::doKroku4(int zKroku) {
    krok_ = 4;
    if (zKroku != 4) wysunDymek(zKroku);
    wsunDymek(4);
    // Cancels a call still pending from an earlier entry, so the arrow is started once.
    juggler().removeDelayedCall(strzalaPo_);
    strzalaPo_ = juggler().delayedCall(kStrzalaPo, [this] { pokazWielkaStrzale(); }, *this);
}

void Manual::pokazWielkaStrzale() {
    strzalaPo_ = 0;
    // The player may have moved on during the 0.4 seconds of delay.
    if (krok_ != 4) return;
    if (!wielkaStrzala) {
        auto k = klip("manual_wielkaStrzala_", 60, false);
        k->setPosition(320, 300);
        k->setRotation(static_cast<float>(-std::numbers::pi / 6));
        k->setTouchable(false);
        wielkaStrzala = addChild(std::move(k));
        wielkaStrzala->addEventListener(platform::events::complete, [this](platform::Event&) { pokazMiejsceZrzutu(); });
    } else {
        // On a return to this step the clip already exists. A fade left from the last run would
        // pull alpha down again, so it goes before alpha is restored.
        juggler().removeTweens(wielkaStrzala);
        wielkaStrzala->setAlpha(1);
        wielkaStrzala->stop();
        wielkaStrzala->play();
    }
    dodajNaWierzch(*wielkaStrzala);
    PlayScreen* e = ekran();
    SilaKontener* kontener = e && e->panelPrawy ? e->panelPrawy->pierwszyKontener() : nullptr;
    sluchaj(sluchaczIkonki_, kontener ? kontener->ikonka() : nullptr, platform::events::touch,
            [](Manual& m, platform::Event& ev) {
                if (auto* t = dynamic_cast<platform::TouchEvent*>(&ev)) m.onDotykIkonki(*t);
            });
}

// Reached when the arrow has played to its end. The drop mark appears at once, and its pulse waits
// for the arrow's one-second fade.
void Manual::pokazMiejsceZrzutu() {
    juggler().tween(*wielkaStrzala, 1.0, Ease::SineInOut).alpha(0).onComplete([this] { pulsujMiejsceZrzutu(); });
    wystawMiejsceZrzutu();
}

void Manual::wystawMiejsceZrzutu() {
    // Once the force is on the spot there is nothing left to point at.
    if (krok_ > 5) return;
    if (!miejsceZrzutu) {
        auto k = klip("miejsceZrzutu_", 22, true);
        k->setPosition(280, 400);
        k->setTouchable(false);
        miejsceZrzutu = addChild(std::move(k));
    }
    juggler().removeTweens(miejsceZrzutu);
    // onSilaNaMiejscu fades the mark to 0 and can stop its pulse halfway, so alpha and scale are
    // both put back.
    miejsceZrzutu->setAlpha(1);
    miejsceZrzutu->setScale(1);
    miejsceZrzutu->stop();
    miejsceZrzutu->play();
    dodajNaWierzch(*miejsceZrzutu);
}

void Manual::pulsujMiejsceZrzutu() {
    // The step is tested again because the force may have reached its spot while the arrow was
    // fading; a pulse started then would take over from the marker's.
    if (miejsceZrzutu && krok_ <= 5) pulsuj(*miejsceZrzutu, 1.1f, 0.5);
}

void Manual::onDotykIkonki(platform::TouchEvent& e) {
    if (krok_ != 4 || e.phase() != platform::TouchPhase::Ended) return;
    // The holder has put its force on the board by now, unless it could not.
    Plansza* p = plansza();
    if (!p || !p->pierwszaSila()) return;
    sluchaczIkonki_.przestan();
    przejdzDoKroku5();
}

// Needs a board with a force on it, which onDotykIkonki has just checked.
void Manual::przejdzDoKroku5() {
    krok_ = 5;
    wysunDymek(4);
    wsunDymek(5);
    obserwuj(plansza()->pierwszaSila());
    PlayScreen* e = ekran();
    sluchaj(sluchaczKosza_, e && e->panelPrawy ? e->panelPrawy->koszBtn : nullptr, platform::events::triggered,
            [](Manual& m, platform::Event&) { m.onKosz(); });
}

// The handle empties when the force is destroyed, which is how onKosz learns that it was thrown
// away. Watching another force moves the listener to it.
void Manual::obserwuj(Sila_Widok* sila) {
    obserwowana_ = sila ? sila->handle<Sila_Widok>() : platform::Handle<Sila_Widok>();
    sluchaj(sluchaczSily_, sila, platform::events::touch,
            [](Manual& m, platform::Event& ev) {
                if (auto* t = dynamic_cast<platform::TouchEvent*>(&ev)) m.onDotykSily(*t);
            });
}

void Manual::onDotykSily(platform::TouchEvent& e) {
    Sila_Widok* sila = obserwowana_.get();
    if (krok_ != 5 || !sila || e.phase() != platform::TouchPhase::Ended || !parent() || !sila->parent()) return;
    // The force's own centre, turned or not, in the layer this tutorial lies in.
    const platform::Point p = parent()->globalToLocal(sila->parent()->localToGlobal({sila->x(), sila->y()}));
    if (naMiejscu(p.x, p.y)) onSilaNaMiejscu();
}

void Manual::onSilaNaMiejscu() {
    krok_ = 6;
    // Moving the force later no longer changes the step, but obserwowana_ is kept so that onKosz
    // can still notice its loss.
    sluchaczSily_.przestan();
    if (miejsceZrzutu) {
        zatrzymajPuls();
        juggler().tween(*miejsceZrzutu, 0.5, Ease::SineInOut).alpha(0);
    }
    wysunDymek(5);
    wsunDymek(6, [this] { pokazZaznaczenieStartu(); });
}

void Manual::pokazZaznaczenieStartu() {
    PlayScreen* e = ekran();
    if (e && e->Start_btn) {
        e->Start_btn->setVisible(true);
        sluchaj(sluchaczStartu_, e->Start_btn, platform::events::triggered,
                [](Manual& m, platform::Event&) { m.onStartGry(); });
    }
    ustawZaznaczenie();
    zaznaczenie->setScale(1.5f);
    zaznaczenie->setAlpha(1);
    dodajNaWierzch(*zaznaczenie);  // goes on from the frame where it stopped
    pulsuj(*zaznaczenie, 1.6f, 0.3);
}

void Manual::onKosz() {
    // As long as the watched force exists, a press on the trash changes nothing here.
    if ((krok_ != 5 && krok_ != 6) || obserwowana_) return;
    // The watched force went to the trash: another placed force takes its
    // place, else the tutorial asks for a force again.
    if (krok_ == 6) {
        sluchaczStartu_.przestan();
        PlayScreen* e = ekran();
        if (e && e->Start_btn) e->Start_btn->setVisible(false);
        zdejmijZaznaczenie();
    }
    Plansza* p = plansza();
    if (Sila_Widok* inna = p ? p->pierwszaSila() : nullptr) {
        obserwuj(inna);
        // In step 5 changing the watched force is enough. From step 6 the tutorial goes back to 5,
        // because the other force has yet to be brought to the spot; no arrow plays, so the mark
        // pulses straight away.
        if (krok_ == 6) {
            krok_ = 5;
            wysunDymek(6);
            wsunDymek(5);
            wystawMiejsceZrzutu();
            pulsujMiejsceZrzutu();
        }
        return;
    }
    sluchaczSily_.przestan();
    sluchaczKosza_.przestan();
    // krok_ is passed by value before doKroku4 sets it to 4, so the bubble of the step being left,
    // 5 or 6, is the one that swings out.
    doKroku4(krok_);
}

void Manual::onStartGry() {
    if (krok_ != 6) return;
    krok_ = kKoniec;
    // The panel, icon and force listeners were dropped in earlier steps; these two are the ones
    // left.
    sluchaczStartu_.przestan();
    sluchaczKosza_.przestan();
    wysunDymek(6, 0.2);
    zatrzymajPuls();
    juggler().tween(*zaznaczenie, 1.0, Ease::BackInOut).alpha(0);
    pokazZbieranie();
}

// The delays stagger the one-second fades: the caption starts at 0.2 s and the home comes last,
// fully visible at 2 s.
void Manual::pokazZbieranie() {
    const std::pair<platform::Image*, double> obrazy[] = {
        {napisZbierz, 0.2}, {punkty500, 0.4}, {punkty2000, 0.6}, {domBohatera, 1.0}};
    for (const auto& [obraz, opoznienie] : obrazy)
        juggler().tween(*obraz, 1.0, Ease::BackInOut).alpha(1).delay(opoznienie);
}
