#pragma once

#include "interfaces/IDodatek.h"
#include "platform/display/Button.h"
#include "platform/display/Handle.h"
#include "platform/display/Image.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/display/TouchEvent.h"
#include "platform/tween/Juggler.h"
#include "platform/tween/Tween.h"

#include <array>
#include <functional>
#include <memory>
#include <string>

class Plansza;
class PlayScreen;
class Sila_Widok;

// The tutorial of the first board: six speech bubbles that walk the player
// through one first move, each waiting for the player's own action (Next,
// Next, open the shop, take the first force, put it on the marked spot,
// press Start), with the shop's button hidden until the shop is asked for and
// the Start button hidden until the last step; at the end it shows what there
// is to collect and the hero's home, and stays so for the rest of the board.
// Throwing the watched force away takes it back to the step that asks for a
// force. Board coordinates; made by the board in its extras layer.
class Manual : public platform::Sprite, public IDodatek {
public:
    static constexpr const char* KLASA = "com.zembrikon.elementy.manual::Manual";
    static constexpr int kKoniec = 7;  // the step after the last
    static constexpr float szybkoscAnimacji = 12;
    // The drop zone, open bounds, board coordinates.
    static constexpr double kStrefaX0 = 250, kStrefaX1 = 315, kStrefaY0 = 330, kStrefaY1 = 450;

    Manual();

    void pokazPierwszyDymek();
    // The board stands elsewhere in a resized window: the marks of screen
    // controls follow them.
    void ulozPonownie() override;
    // 1 to 6, kKoniec once Start has been pressed.
    int krok() const { return krok_; }
    // The Next button of the bubble that waits for it, or null.
    platform::Button* czekajacyDalej() const;
    // The force step 5 waits for, or null.
    Sila_Widok* obserwowanaSila() const { return obserwowana_.get(); }
    static bool naMiejscu(double x, double y);

    double przesuniecieX = 0, przesuniecieY = 0;
    std::array<platform::Sprite*, 6> kroki{};  // krok1 .. krok6
    platform::Button* dalejBtn = nullptr;
    platform::Button* dalejBtn2 = nullptr;
    platform::Image* napisZbierz = nullptr;
    platform::Image* punkty500 = nullptr;
    platform::Image* punkty2000 = nullptr;
    platform::Image* domBohatera = nullptr;
    platform::MovieClip* zaznaczenie = nullptr;
    platform::MovieClip* wielkaStrzala = nullptr;
    platform::MovieClip* miejsceZrzutu = nullptr;
    platform::Tween* tweenPulsu = nullptr;

protected:
    void onDestroy() override;

private:
    // One listener on a control of the play screen, dropped with the tutorial.
    struct Sluchacz {
        platform::Handle<platform::DisplayObject> cel;
        platform::ListenerId id = 0;
        void przestan();
    };

    void onDodany();
    void zbudujGrafiki();
    platform::Sprite* zbudujDymek(const std::string& tlo, const std::string& tekst, float tx, float ty);
    void sluchaj(Sluchacz& s, platform::DisplayObject* cel, const char* typ,
                 std::function<void(Manual&, platform::Event&)> fn);
    void wsunDymek(int nr, std::function<void()> poWsunieciu = {});
    void wysunDymek(int nr, double opoznienie = 0);
    void pulsuj(platform::MovieClip& klip, float skala, double czas);
    void zatrzymajPuls();
    void dodajNaWierzch(platform::MovieClip& klip);
    void zdejmijZaznaczenie();

    void onNext();
    void onNext2();
    void pokazZaznaczenie();
    void ustawZaznaczenie();
    void onPokazUkryjPanel();
    void doKroku4(int zKroku);
    void pokazWielkaStrzale();
    void pokazMiejsceZrzutu();
    void wystawMiejsceZrzutu();
    void pulsujMiejsceZrzutu();
    void onDotykIkonki(platform::TouchEvent& e);
    void przejdzDoKroku5();
    void obserwuj(Sila_Widok* sila);
    void onDotykSily(platform::TouchEvent& e);
    void onSilaNaMiejscu();
    void pokazZaznaczenieStartu();
    void onKosz();
    void onStartGry();
    void pokazZbieranie();

    Plansza* plansza() const;
    PlayScreen* ekran() const;

    int krok_ = 1;
    bool maly_ = false;
    std::array<std::unique_ptr<platform::Sprite>, 6> czekajace_;  // bubbles not yet shown
    std::unique_ptr<platform::MovieClip> zaznaczenieZdjete_;       // the marker while off the tutorial
    platform::Handle<Sila_Widok> obserwowana_;
    Sluchacz sluchaczPanelu_, sluchaczIkonki_, sluchaczSily_, sluchaczKosza_, sluchaczStartu_;
    platform::DelayedCallId strzalaPo_ = 0;
};
