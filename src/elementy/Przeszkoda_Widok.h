#pragma once

#include "elementy/PunktyZaczepu.h"
#include "math/Wek2.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "math/Katy.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

// Main-side base of every element view on the board: rest pose, scale, layer,
// kind text, partner link and hook points; the picture and the hook pictures;
// hit and destroy sounds; the hooks the board calls after frames, culling,
// hits, destruction and reset. Board pixels, rotation in radians.
class Przeszkoda_Widok : public platform::Sprite {
public:
    Przeszkoda_Widok(std::int32_t id, double x, double y, double rotation, double skala);
    ~Przeszkoda_Widok() override;

    virtual void usun() {}
    virtual void update() {}
    virtual void naprawSznurek() {}
    virtual void grajDzwiekUderzenia(double sila);
    virtual void grajDzwiekZniszczenia();
    virtual void takeHit(double sila);
    // The element was destroyed in the simulation: stops the animation, hides
    // the hook picture, plays the destroy sound. Hides the display tree's
    // destroy(); zwolnij() disposes the view.
    virtual void destroy();
    void zwolnij() { platform::DisplayObject::destroy(); }
    virtual void reset();
    virtual void zatrzymajAnimacje();
    virtual void wznowAnimacje();
    // A new hook picture at pktZaczepu[nrPktZaczepu1] + przesuniecieDlaGrafiki;
    // "brazowy" and "niebieski" change the hook texture for good.
    virtual void wlaczZaczep(std::size_t nrPktZaczepu1 = 0, const std::string& kolor = "zolty");
    virtual void ukryjZaczep();
    virtual void zapalZaczep();
    virtual void obrocZaczep(double kat);
    // grafika := an image of the texture, pivot at its centre; promien := half
    // its diagonal.
    virtual void _grafika(const std::string& nazwaTekstury);
    virtual void ukryjGrafike();
    // Back as the topmost child.
    virtual void pokazGrafike();
    virtual void pokazUkryj() {}
    virtual void pokaz() {}
    virtual void resetElementowPowiazanych() {}
    virtual void powiazObiekty(Przeszkoda_Widok* partner) { obiektPowiazany = partner; }
    // Hook point `nr`; throws std::out_of_range naming the element when it
    // has no such point.
    Wek2 punktZaczepu(std::size_t nr) const;
    // A point of the view's own frame on the board, at its display pose (its
    // scale takes no part).
    Wek2 naPlanszy(Wek2 lokalny) const;
    static double deg2rad(double degrees) { return Katy::naRadiany(degrees); }

    double getSkala() const { return skala; }
    void setSkala(double v) { skala = v; }
    std::int32_t getIdObiektPowiazany() const { return idObiektPowiazany; }
    // NaN (a record without a partner) reads back as 0.
    void setIdObiektPowiazany(double v);
    std::uint32_t getWarstwa() const { return _warstwa; }
    void setWarstwa(std::uint32_t v) { _warstwa = v; }

    std::int32_t id = 0;
    double posX = 0.0, posY = 0.0, posRot = 0.0;
    double skala = 1.0;
    std::uint32_t _warstwa = 0;
    std::int32_t idObiektPowiazany = 0;
    Przeszkoda_Widok* obiektPowiazany = nullptr;
    std::vector<Wek2> pktZaczepu{PunktyZaczepu::DOMYSLNY};
    std::uint32_t pktyZaZniszczenie = 150;
    std::string typ;
    // The picture (a frame clip for animated kinds); a child unless hidden.
    platform::Image* grafika = nullptr;
    double promien = std::numeric_limits<double>::quiet_NaN();
    bool animowana = false;
    platform::Image* zaczepImg = nullptr;
    std::string teksturaZaczepu = "zaczep";
    double katZaczepu = 0.0;
    Wek2 przesuniecieDlaGrafiki;
    std::vector<std::string> dzwiekiUderzen;
    std::string dzwiekUderzenia;
    std::string dzwiekZniszczenia;
    bool usunPoAnimacji = true;

protected:
    // Registers `id` as an effect from the asset sound of that name (an id
    // already registered stays as it is) and plays it once.
    static void grajEfekt(const std::string& id, double glosnosc);
    // One of `ile` indices, each equally likely (0 when ile is 0).
    static std::size_t losujIndeks(std::size_t ile);
    // A uniform real in [0, 1), from the game's one random source.
    static double losuj();

private:
    std::unique_ptr<platform::DisplayObject> grafikaPoza_;  // the picture while hidden
};
