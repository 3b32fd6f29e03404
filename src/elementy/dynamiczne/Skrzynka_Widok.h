#pragma once

#include "elementy/Przeszkoda_Widok.h"
#include "elementy/dynamiczne/Skrzynki.h"
#include "platform/display/EventDispatcher.h"
#include "platform/display/MovieClip.h"

#include <cstdint>

// View of a box, the pallet or an explosive: the kind's picture, its hit
// sounds, a destroy sound drawn once for the view's life, its points and
// hook picture. A kind with a break clip breaks by hiding its picture and
// playing a clip drawn anew at every break; some then leave the board until
// the next reset.
class Skrzynka_Widok : public Przeszkoda_Widok {
public:
    Skrzynka_Widok(const OpisSkrzynki& opis, std::int32_t id, double posX, double posY, double kat, double skala,
                   std::uint32_t warstwa, std::int32_t idObiektPowiazany = -1);

    // The break (or explosion) routine of kinds with a clip; the base's
    // otherwise.
    void destroy() override;

    const OpisSkrzynki& opis;
    // The break clip while it plays.
    platform::MovieClip* animacja = nullptr;

private:
    int losujWariant() const;
    void onKoniecAnimacji();
    // The clip back to the pool, off the clock and off the view.
    void oddajAnimacje();

    platform::ListenerId sluchaczAnimacji_ = 0;
};
