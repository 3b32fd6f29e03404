#pragma once

#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"

// The crack that marks where a rope or chain joint broke: every "pekniecie_"
// frame once, at 20 frames a second, centred on the container. When it has
// played it leaves the juggler and is disposed, and so it is with the board's
// rope layer when the board is cleared.
class PekniecieLiny : public platform::Sprite {
public:
    static constexpr const char* PREFIKS = "pekniecie_";

    PekniecieLiny();

    void animuj();

    platform::MovieClip* animacja = nullptr;
    double szybkoscAnimacji = 20.0;
};
