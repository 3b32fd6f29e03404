#pragma once

#include "core/ZasobyGry.h"
#include "elementy/Sila_Widok.h"
#include "elementy/grafiki/StrzalkaWiatraka.h"
#include "managers/ManagerObiektow.h"
#include "math/Losowanie.h"
#include "platform/display/EventDispatcher.h"
#include "platform/display/MovieClip.h"

#include <cstdint>

// View of the fan: the turning blades and their blur spin up with a start
// sound and a looping hum when an attempt starts and spin down when it stops;
// while it runs, one wind arrow a frame flies in the blowing direction.
class Wiatrak_Widok : public Sila_Widok {
public:
    static constexpr const char* KLASA = "com.zembrikon.elementy.sily.Wiatrak";
    static constexpr const char* DZWIEK_STARTU = "Fan_start2";
    static constexpr const char* DZWIEK_PETLI = "Fan_looped2";
    static constexpr unsigned FPS_MAKS = 50;
    static constexpr std::size_t PULA = 30;

    explicit Wiatrak_Widok(std::uint32_t id);
    // The asset names it asks for.
    static ZasobyGry zasoby();

    // One wind arrow.
    void update() override;
    void wznowAnimacje() override;
    void zatrzymajAnimacje() override;

    unsigned fps = 30;
    platform::MovieClip* obrot = nullptr;  // also grafika
    platform::MovieClip* rozmycie = nullptr;
    Losowanie losuj;
    ManagerObiektow<StrzalkaWiatraka> pulaStrzalek;
    StrzalkaWiatraka* strzalka = nullptr;

private:
    void onRozpedzanie();
    void onHamowanie();
    void ustawFps(unsigned nowe);
    void przestan(platform::ListenerId& sluchacz);

    platform::ListenerId rozpedzanie_ = 0;
    platform::ListenerId hamowanie_ = 0;
};
