#pragma once

#include "interfaces/IDodatek.h"
#include "platform/display/Handle.h"
#include "platform/display/Image.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"

#include <memory>

// The hint of the first board larger than the window: a speech bubble and a
// dragging hand until the player first touches the board's pan layer; then
// the bubble swings out, the hand fades and the hint takes itself off the
// board. On a board that fits the window there is nothing to drag, and the
// hint leaves at once. Board coordinates; made by the board in its extras layer.
class Manual_SzerokiePlansze : public platform::Sprite, public IDodatek {
public:
    static constexpr const char* KLASA = "com.zembrikon.elementy.manual::Manual_SzerokiePlansze";
    static constexpr float szybkoscAnimacji = 22;

    Manual_SzerokiePlansze();

    void stop() override;
    // True from the first touch on the pan layer.
    bool konczy() const { return konczy_; }

    platform::Sprite* krok1 = nullptr;
    platform::Image* dymekTlo = nullptr;
    platform::Image* manual_tekst_1 = nullptr;
    platform::MovieClip* rekaDrag = nullptr;
    platform::Handle<platform::Sprite> warstwaPrzeciaganie;

private:
    void pokazPierwszyDymek();
    void pokazReke();
    void onDodany();
    void zakonczManual();
    void usunSie();

    std::unique_ptr<platform::MovieClip> reka_;  // the hand until it is shown
    platform::ListenerId sluchacz_ = 0;
    bool konczy_ = false;
};
