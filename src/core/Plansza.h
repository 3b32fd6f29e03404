#pragma once

#include "interfaces/IOdbiorcaWorkera.h"
#include "interfaces/IPlanszaPaneli.h"
#include "interfaces/IPlanszaWidokow.h"
#include "interfaces/IWczytywaniePlanszy.h"
#include "managers/DanePlansz.h"
#include "math/Wek2.h"
#include "platform/display/EventDispatcher.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/display/TouchEvent.h"
#include "platform/tween/Juggler.h"
#include "workerSystem/Rekordy.h"
#include "math/Katy.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

class Dolek;
class Game;
class Pilka_Widok;
class PanelLewy;
class PanelPrawy;
class PauseButton;
class Przeciaganie;
class PrzeciagalnyImage;
class PrzeszkodaIkonka;
class Przeszkoda_Widok;
class Sila_Widok;
class StartButton;
class StrzalkiZestaw;
class WorkerKomunikator;
class Bateria;
class PlanszaWyniki;
class IDodatek;

// The play board: twelve layers holding every view of the board being played,
// the main side's partner of the simulation worker (it sends the build, the
// forces and the run commands; the worker link hands it the reports), the
// attempt (start, frame, stop, reset), the goal and the score, panning and
// culling. Board pixels, y down. Main thread only.
class Plansza : public platform::Sprite,
                public IOdbiorcaWorkera,
                public IPlanszaWidokow,
                public IWczytywaniePlanszy,
                public IPlanszaPaneli {
public:
    static constexpr const char* KLASA_PILKI = "com.zembrikon.elementy.dynamiczne::Pilka";
    static constexpr const char* KLASA_SPOWALNIACZA = "com.zembrikon.elementy.sily.Spowalniacz";
    static constexpr double kCzasPowrotu = 0.8;
    static constexpr double kCzasBlokadyStartu = 0.9;
    static constexpr double kPromienIkonki2 = 729.0;  // 27 px, squared
    static constexpr std::uint32_t kIleKlatekWygaszania = 30;

    // What the board reaches of its play screen; any may be null.
    struct Ekran {
        StartButton* startBtn = nullptr;
        PauseButton* pauseBtn = nullptr;
        PanelPrawy* panelPrawy = nullptr;
        PanelLewy* panelLewy = nullptr;
        Bateria* bateria = nullptr;
        Game* game = nullptr;
    };

    // Process-wide state shared by every board object.
    static Przeciaganie* przeciaganie;
    static Sila_Widok* wybranaSila;
    static std::uint32_t idWybranejSily;
    static bool trwaReset;
    static bool trwaObracanie;
    static bool graTrwa;
    static bool planszaUkonczona;

    // The sizes are kept and have no further effect.
    Plansza(unsigned wysEkranu, unsigned szerEkranu);
    ~Plansza() override;

    // The ring hides the shop's trash when it is switched off.
    void ustawEkran(const Ekran& ekran);
    void ustawKomunikator(WorkerKomunikator* komunikator) { komunikator_ = komunikator; }

    // Loading and clearing.
    void wczytajPlansze(unsigned set, unsigned plansza) override;  // plansza 1-based
    // A record without a layer goes to index (number of element records - 1).
    void utworzPrzeszkode(const DanePrzeszkody& rekord, bool bezWarstwy = false);
    void utworzPrzeszkodeBezWarstwy(const DanePrzeszkody& rekord) override { utworzPrzeszkode(rekord, true); }
    void wyczyscPlansze();
    void usunStrzalki();
    // The window has new metrics: centred or panned again within them, the
    // attempt and the placed forces as they are.
    void ulozPonownie();

    // The attempt.
    void startGry();
    void stopGry() override;
    void odbijPilke() override;

    // Placed forces.
    bool dodajSile(const std::string& klasa, double x, double y) override;
    void usunSile() override;
    Sila_Widok* znajdzSile(std::uint32_t id) const;
    Sila_Widok* pierwszaSila() const { return postawioneSily.empty() ? nullptr : postawioneSily.front(); }

    // The results overlay's choices.
    void onPokazPlansze();
    void onReplay();
    void onNext();
    bool czyJestKolejna() const;

    // Worker reports.
    void ustawPrzeszkode(int id, double x, double y, double obrot, double skala) override;
    void ustawPredkoscPilki(double predkoscX, double predkoscY) override;
    void odswiezPrzeszkody() override;
    void zniszczPrzeszkode(int id) override;
    void uderzPrzeszkode(int id, double sila) override;
    void usunJointsa(int wlasciciel, int a, int b) override;
    void odbijSprezyne(int id) override;
    void resetujPlansze() override;

    // What the views ask of the board.
    bool czyTrwaReset() const override { return trwaReset; }
    void chwycSile(Sila_Widok& sila) override;
    void pokazPierscien(Sila_Widok& sila) override;
    void przesunPierscien(double x, double y) override;
    WorkerKomunikator* komunikator() override { return komunikator_; }
    void odswiezBaterie() override;
    platform::Sprite& warstwaLinPlanszy() override { return *warstwaLin; }
    void sprawdzIdOgniwa(std::int32_t id) const override;
    void dodajOgniwo(std::int32_t id, Przeszkoda_Widok& oczko) override;
    Wek2 polozeniePlanszy() const override { return Wek2(x(), y()); }
    void zdejmijZniszczony(Przeszkoda_Widok& widok) override;

    // What the panels ask of the board.
    bool czyGraTrwa() const override { return graTrwa; }
    Sila_Widok* wybranaPostawionaSila() const override;
    unsigned numerSetu() const override { return nrSetu; }
    unsigned numerPlanszy() const override { return nrPlanszy; }
    void ustawTrwaObracanie(bool trwa) override { trwaObracanie = trwa; }

    // The board is wider or taller than the window: it pans.
    bool wiekszaNizOkno() const;
    // Culling and the pass over moving elements.
    void odswiezWidocznosc();
    void odswiezWidocznoscDynamicznych();

    // The rotation a returning view tweens to: the rest rotation, by the short way.
    static double katPowrotu(double obrot, double posRot);
    static double normalizujKat(double kat);
    static double deg2rad(double stopnie) { return Katy::naRadiany(stopnie); }

    Pilka_Widok* bohater() const { return pilka; }
    platform::Sprite* warstwaTlo() const { return warstwaTloPlanszy; }

    // Layers, bottom to top.
    platform::Sprite* warstwaTloPlanszy = nullptr;
    platform::Sprite* warstwaMid = nullptr;
    platform::Sprite* warstwaFront = nullptr;
    platform::Sprite* warstwaLin = nullptr;
    platform::Sprite* warstwaPrzeszkod = nullptr;
    platform::Sprite* warstwaIkon = nullptr;
    platform::Sprite* warstwaPrzeciaganie = nullptr;
    platform::Sprite* warstwaDodatkow = nullptr;
    platform::Sprite* warstwaPilki = nullptr;
    platform::Sprite* warstwaSil = nullptr;
    platform::Sprite* warstwaDolka = nullptr;
    platform::Sprite* warstwaObracania = nullptr;

    unsigned nrSetu = 0;
    unsigned nrPlanszy = 0;  // 1-based
    DanePlanszy* dane = nullptr;
    double wys = 0.0, szer = 0.0;
    std::uint32_t wynikMax = 0;
    std::int32_t wynik = 0;
    unsigned gwiazdki = 0;          // of the last win
    std::uint32_t liczbaPodejsc = 0;  // attempts started since the load
    double punkty = 0.0;
    std::int32_t liczbaProb = 0;
    Wek2 startPilki;
    std::int32_t promienDolka2 = 0;
    std::map<std::int32_t, Przeszkoda_Widok*> przeszkody;
    std::map<std::int32_t, Przeszkoda_Widok*> ogniwa;
    std::vector<DanePrzeszkody> danePrzeszkod;
    std::vector<PrzeciagalnyImage*> grafiki;
    std::vector<PrzeszkodaIkonka*> przeszkodyIkonki;
    std::vector<Sila_Widok*> postawioneSily;
    std::vector<platform::Handle<platform::DisplayObject>> dodatki;  // an extra may take itself off
    StrzalkiZestaw* strzalki = nullptr;
    Wek2 celPrzesuniecia;
    std::uint32_t ileKlatekWygaszania = kIleKlatekWygaszania;
    std::uint32_t licznikWygaszania = 0;
    PlanszaWyniki* planszaWyniki = nullptr;
    Pilka_Widok* pilka = nullptr;
    Dolek* dolek = nullptr;

    // The BUILD_BOARD records of a board's elements, in its order.
    static std::vector<RekordPrzeszkody> rekordyPrzeszkod(const DanePlanszy& plansza);

private:
    void wyslij(int kod, std::initializer_list<double> wartosci = {});
    void wyslijPrzeszkody();
    void utworzElementy();
    void ustawWarstwy();
    void utworzGrafiki();
    void wysrodkujPlansze();
    // Ties every element to its partner; what a tie refused, or empty.
    std::string powiazPrzeszkody();
    void dodajOgniwa();
    void utworzDodatki();
    void utworzDolek();
    void utworzIkonki();
    void usunIkonki();
    void pokazStrzalki();
    void przygotujPrzesuwanie();
    void onDotykPrzesuwania(platform::TouchEvent& e);
    void onPrzesuwanie();

    void update();
    void zbierzBaterie(unsigned plansza, unsigned set, double x, double y);
    bool sprawdzDolek();
    void zakonczPlansze();
    void policzWynik();
    void przywrocZniszczone();
    bool zdjety(const Przeszkoda_Widok* widok) const;
    // A chimney whose smoke id would not fit, named on stderr; none: false.
    // One line naming the board and why, then an empty board without Start.
    void odrzucPlansze(unsigned set, unsigned numer, const std::string& powod);
    // "set S board B" of the board loaded, for messages.
    std::string nazwa() const override;
    void cofnijPrzeszkody();
    void poCofnieciu();
    void pokazDynamiczne();
    void wlaczStartJesliZycie();
    void zatrzymajAnimacjeWszystkich();
    void usunHandlerKlatki();
    void anulujPowrot();
    std::uint32_t wolneIdSily() const;
    void dlaDodatkow(void (IDodatek::*operacja)());
    void wyczyscWybranaSile();

    Ekran ekran_;
    WorkerKomunikator* komunikator_ = nullptr;
    unsigned wysEkranu_, szerEkranu_;
    platform::Quad* obszarPrzesuwania_ = nullptr;
    platform::ListenerId sluchaczKlatki_ = 0;
    platform::ListenerId sluchaczPrzesuwania_ = 0;
    platform::ListenerId sluchaczDotyku_ = 0;
    platform::DelayedCallId wlaczenieStartu_ = 0;
    Wek2 punktPoczatkowy_;
    char celPowrotu_ = 0;  // target of the empty return tween
    // Destroyed views their kind took off the element layer; the board keeps
    // them until a reset puts them back or the board is cleared.
    std::vector<std::unique_ptr<platform::DisplayObject>> zdjete_;
};
