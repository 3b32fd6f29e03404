#pragma once

#include "interfaces/IScreen.h"
#include "platform/display/Button.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "platform/display/TouchEvent.h"
#include "screens/TloMenu.h"

class Game;

// The settings: music and effects volume sliders (applied at once, never
// saved), links to the product's page and the privacy policy, and the notch
// tick (saved in the store "privacypolicy"). The back button of Game leads back.
class SettingsScreen : public IScreen {
public:
    explicit SettingsScreen(Game& game);

    void ustawNotchTick(bool on);
    void saveNotch(bool on);
    void wstawTloMain();

    void onDragMusicSlider(platform::TouchEvent& e);
    void onDragSoundsSlider(platform::TouchEvent& e);
    void onClickTloMusic(platform::TouchEvent& e);
    void onClickTloSounds(platform::TouchEvent& e);
    void onVisit_www();
    void onVisit_privacy();
    void onTick();

    TloMenu* tlo = nullptr;
    platform::Image* tlo_vol_slider = nullptr;
    platform::Image* tlo_sounds_slider = nullptr;
    platform::Image* musicSlider = nullptr;
    platform::Image* soundsSlider = nullptr;
    platform::Button* visit_www_btn = nullptr;
    platform::Button* visit_privacy_btn = nullptr;
    platform::Button* notchTick = nullptr;
    platform::TextField* musicTxt = nullptr;
    platform::TextField* soundsTxt = nullptr;
    platform::TextField* wwwTxt = nullptr;
    platform::TextField* privacyTxt = nullptr;
    platform::TextField* notchTxt = nullptr;
    double sliderMin = 0;
    double sliderMax = 0;
    platform::Point punktDotyku;

private:
    // Puts `knob` at the touch's x (clamped) and returns the volume there.
    double przesun(platform::Image& knob, platform::TouchEvent& e);
    void ustawMuzyke(double vol);
    platform::TextField* etykieta(const char* tekst, float szer, float wys, float gora);
};
