#pragma once

#include <string>

// What the board does with the worker's reports. The board implements it and
// attaches itself to the link while it is shown.
class IOdbiorcaWorkera {
public:
    virtual ~IOdbiorcaWorkera() = default;

    // One record of a positions frame.
    virtual void ustawPrzeszkode(int id, double x, double y, double obrot, double skala) = 0;
    // The ball's velocity of the frame: the ball view's predkoscX and
    // predkoscY, then its update.
    virtual void ustawPredkoscPilki(double predkoscX, double predkoscY) = 0;
    virtual void odswiezPrzeszkody() = 0;
    virtual void zniszczPrzeszkode(int id) = 0;
    virtual void uderzPrzeszkode(int id, double sila) = 0;
    virtual void usunJointsa(int wlasciciel, int a, int b) = 0;
    // znajdzSile (id) and, when it finds a spring, its odbij.
    virtual void odbijSprezyne(int id) = 0;
    virtual void resetujPlansze() = 0;
    // How messages about its reports name it ("set S board B").
    virtual std::string nazwa() const = 0;
};
