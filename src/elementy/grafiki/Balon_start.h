#pragma once

#include "interfaces/IDodatek.h"
#include "platform/display/Image.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/tween/Tween.h"

class Plansza;

// The intro balloon of the first board: the hero waits in the basket of a
// bobbing balloon, waving and blinking; when an attempt starts he falls out
// as a drawn clip, and at the clip's drop frame the board's ball is shown and
// the worker drops it (DROP_BALL) where the drawing leaves it. Every reset
// puts him back in the basket. Board coordinates.
class Balon_start : public platform::Sprite, public IDodatek {
public:
    static constexpr const char* KLASA = "com.zembrikon.elementy.grafiki::Balon_start";
    static constexpr int kKlatkaZrzutu = 65;
    static constexpr double kWysokoscZrzutu = 316;  // the drop height below the balloon's y
    static constexpr float kStartX = 170, kStartY = -40;
    // The hero's centre in the fall clip at the drop frame; with the clip's
    // place and the balloon's x it lands on the worker's drop point (258, y).
    static constexpr float kBohaterNaKlatceZrzutu[2] = {181.4f, 156.0f};

    Balon_start();

    void start() override;
    void restart() override;
    void stop() override;

    // The frame the ball drops at: the drop frame, or the clip's last one when
    // the clip is shorter.
    int klatkaZrzutu() const;
    bool sprawdzanie() const { return sprawdzanie_; }

    double docelowyY = 0;
    platform::Image* balonImg = nullptr;
    platform::MovieClip* klipWypadania = nullptr;
    platform::MovieClip* rekaMachanie = nullptr;
    platform::MovieClip* mruganie = nullptr;
    platform::Tween* tweenKolysania = nullptr;
    static constexpr float szybkoscAnimacji = 22;

private:
    void kolysz();
    void uzbroj();
    void onUpdate();
    Plansza* plansza();
    void pokazPilke(bool widoczna);

    bool sprawdzanie_ = false;
    platform::ListenerId sluchaczKlatki_ = 0;
};
