/*
 * Shows two volume sliders, two links and the notch switch, and applies each change at once. Drags
 * on a knob and taps on a track go through the same mapping from touch position to a volume
 * between 0 and 1. Music volume is also pushed to the sound manager, while the effects volume is
 * only stored in its shared value. The notch choice is the one setting written to the local store
 * here.
 */
#include "screens/SettingsScreen.h"

#include "BuildSettings.h"
#include "Gizmaro.h"
#include "core/Game.h"
#include "managers/SoundManager.h"
#include "platform/app/Links.h"
#include "platform/store/Store.h"
#include "core/Tekstury.h"

#include <algorithm>

namespace {

constexpr double kZakres = 95;

}  // namespace

SettingsScreen::SettingsScreen(Game&) {
    const float W = static_cast<float>(Gizmaro::szerOkna);
    // The range lies right of the centre: a window 800 wide gives 440 to 535.
    sliderMin = W / 2.0 + 40;
    sliderMax = sliderMin + kZakres;
    setScale(static_cast<float>(1.0 / Gizmaro::skalaEkranu));
    wstawTloMain();

    // Fills the pointers passed by reference, so it must run for both sliders before their
    // listeners are attached below.
    auto suwak = [&](float gora, platform::Image*& tor, platform::Image*& knob, double vol) {
        tor = addChild(std::make_unique<platform::Image>(tekstura("tlo_vol_slider")));
        tor->setPosition(W / 2 + 20, gora);
        knob = addChild(std::make_unique<platform::Image>(tekstura("vol_slider_btn")));
        // With the pivot at half width, the knob's x is its centre and maps straight to the
        // volume: 0.5 in the 800 wide window is 440 + 47.5 = 487.5.
        knob->setPivotX(knob->width() / 2);
        knob->setPosition(static_cast<float>(sliderMin + kZakres * vol), gora + 4);
    };
    suwak(110, tlo_vol_slider, musicSlider, SoundManager::musicVOL);
    suwak(171, tlo_sounds_slider, soundsSlider, SoundManager::soundsVOL);
    musicSlider->on<platform::TouchEvent>(platform::events::touch,
                                          [this](platform::TouchEvent& e) { onDragMusicSlider(e); });
    soundsSlider->on<platform::TouchEvent>(platform::events::touch,
                                           [this](platform::TouchEvent& e) { onDragSoundsSlider(e); });
    tlo_vol_slider->on<platform::TouchEvent>(platform::events::touch,
                                             [this](platform::TouchEvent& e) { onClickTloMusic(e); });
    tlo_sounds_slider->on<platform::TouchEvent>(platform::events::touch,
                                                [this](platform::TouchEvent& e) { onClickTloSounds(e); });

    visit_www_btn = addChild(std::make_unique<platform::Button>(tekstura("visit_www_btn")));
    visit_www_btn->setPosition(W / 2 + 20, 215);
    visit_www_btn->addEventListener(platform::events::triggered, [this](platform::Event&) { onVisit_www(); });
    visit_privacy_btn = addChild(std::make_unique<platform::Button>(tekstura("visit_www_btn")));
    visit_privacy_btn->setPosition(W / 2 + 20, 280);
    visit_privacy_btn->addEventListener(platform::events::triggered, [this](platform::Event&) { onVisit_privacy(); });

    musicTxt = etykieta("music", 200, 94, 75);
    soundsTxt = etykieta("sounds", 200, 94, 135);
    wwwTxt = etykieta("visit website", 460, 94, 195);
    privacyTxt = etykieta("privacy policy", 460, 94, 255);
    notchTxt = etykieta("notch", 460, 94, 315);

    notchTick = addChild(std::make_unique<platform::Button>(tekstura("notch_tick_NO")));
    notchTick->setPosition(W / 2 + 30, 350);
    notchTick->addEventListener(platform::events::triggered, [this](platform::Event&) { onTick(); });
    // The button is made with the NO texture, so the stored mode is applied to it here.
    ustawNotchTick(Gizmaro::notch);
}

void SettingsScreen::wstawTloMain() { tlo = addChild(std::make_unique<TloMenu>()); }

platform::TextField* SettingsScreen::etykieta(const char* tekst, float szer, float wys, float gora) {
    auto t = std::make_unique<platform::TextField>(szer, wys, tekst, "Niagara_abc", 52.0f, 0x1B3A57);
    t->setHAlign(platform::HAlign::Right);
    // Right-aligned text in a box that ends at the centre line keeps the labels flush whatever
    // their box width.
    t->setPosition(static_cast<float>(Gizmaro::szerOkna / 2) - szer, gora);
    t->setTouchable(false);
    return addChild(std::move(t));
}

// Moves the knob to the touch and returns the volume. The touch is read in this screen's own
// units, the same as the slider limits. With limits 440 and 535, x = 463.75 gives 23.75 / 95 =
// 0.25, and x = 600 is clamped to 535 and gives 1.
double SettingsScreen::przesun(platform::Image& knob, platform::TouchEvent& e) {
    punktDotyku = e.location(this);
    const double x = std::clamp(static_cast<double>(punktDotyku.x), sliderMin, sliderMax);
    knob.setX(static_cast<float>(x));
    return (x - sliderMin) / kZakres;
}

void SettingsScreen::ustawMuzyke(double vol) {
    SoundManager::musicVOL = vol;
    // The player's choice ends the start-up fade-in, which would undo it.
    SoundManager::instance().stopTween(Game::kMuzyka);
    SoundManager::instance().setVolume(Game::kMuzyka, vol);
}

void SettingsScreen::onDragMusicSlider(platform::TouchEvent& e) {
    // Only movement counts, so pressing the knob without moving leaves the volume as it was.
    if (e.phase() != platform::TouchPhase::Moved) return;
    ustawMuzyke(przesun(*musicSlider, e));
}

void SettingsScreen::onDragSoundsSlider(platform::TouchEvent& e) {
    if (e.phase() != platform::TouchPhase::Moved) return;
    SoundManager::soundsVOL = przesun(*soundsSlider, e);
}

void SettingsScreen::onClickTloMusic(platform::TouchEvent& e) {
    // A tap on the track acts on release and makes the knob jump there; the earlier phases are
    // ignored.
    if (e.phase() != platform::TouchPhase::Ended || e.target() != tlo_vol_slider) return;
    ustawMuzyke(przesun(*musicSlider, e));
}

void SettingsScreen::onClickTloSounds(platform::TouchEvent& e) {
    if (e.phase() != platform::TouchPhase::Ended || e.target() != tlo_sounds_slider) return;
    SoundManager::soundsVOL = przesun(*soundsSlider, e);
}

void SettingsScreen::onVisit_www() { platform::openLink(build_settings::facebookUrl); }

void SettingsScreen::onVisit_privacy() { platform::openLink(build_settings::privacyUrl); }

void SettingsScreen::onTick() {
    // The mode is flipped first, and the two calls after it read the new value, so the stored
    // choice and the tick agree with it.
    Gizmaro::ustawNotch(!Gizmaro::notch);
    saveNotch(Gizmaro::notch);
    ustawNotchTick(Gizmaro::notch);
}

void SettingsScreen::saveNotch(bool on) {
    platform::Store& zapisLokalny = platform::Store::open("privacypolicy");
    zapisLokalny.set("notchYES", on);
    // Flushed right after the change, without waiting for a later write.
    zapisLokalny.flush();
}

void SettingsScreen::ustawNotchTick(bool on) {
    notchTick->setUpTexture(tekstura(on ? "notch_tick_YES" : "notch_tick_NO"));
}
