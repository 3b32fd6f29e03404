#pragma once

#include "interfaces/IDzwiek.h"

#include <memory>
#include <string>

// A sound with its type: effects may overlap when requested again, music
// never restarts while it plays.
struct GameSound {
    static constexpr const char* FX_SOUND = "fxSound";
    static constexpr const char* BACKGROUND_SOUND = "backgroundSound";

    explicit GameSound(std::shared_ptr<IDzwiek> sound_, std::string type_ = FX_SOUND)
        : sound(std::move(sound_)), type(std::move(type_)) {}

    std::shared_ptr<IDzwiek> sound;
    std::string type;
};
