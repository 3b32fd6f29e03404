#pragma once

#include "core/ZasobyGry.h"
#include "elementy/Przeszkoda_Widok.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TouchEvent.h"

#include <cstdint>

// View of the ball: its picture, a touch area four times its size that kicks
// it upwards on a tap, and three speed streaks that trail a fast ball.
class Pilka_Widok : public Przeszkoda_Widok {
public:
    static constexpr double PROG_SMUG = 600.0;

    Pilka_Widok(std::int32_t id, double posX, double posY, double kat, double skala, std::uint32_t warstwa,
                std::int32_t idObiektPowiazany = -1);
    ~Pilka_Widok() override;
    // The asset names it asks for.
    static ZasobyGry zasoby();

    // One unit of energy when there is any, and the battery redrawn.
    void odbij();
    // The board sends BOUNCE_BALL.
    void wyslijOdbicie();
    // Streaks from predkoscX and predkoscY.
    void update() override;
    void ukryjSmugi();

    platform::MovieClip* animacja = nullptr;
    platform::MovieClip* smuga2 = nullptr;
    platform::MovieClip* smuga3 = nullptr;
    double szybkosc = 0.0;
    double rot = 0.0;
    double predkoscX = 0.0;
    double predkoscY = 0.0;
    int dotyk = -1;  // id of the touch being handled

private:
    void onTouch(platform::TouchEvent& event);
    platform::MovieClip* dodajSmuge(const char* prefiks);
};
