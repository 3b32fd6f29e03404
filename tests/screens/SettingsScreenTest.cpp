/*
 * Drives the settings screen by touch and checks what each control changes: the static volumes and
 * the playing music, the notch mode and its stored flag, and the links. The volumes and the notch
 * mode are static, so they outlive a MenuApp, and the slider rows therefore renew the fixture
 * before each run.
 */
#include "BuildSettings.h"
#include "screens/SettingsScreen.h"
#include "support/MenuApp.h"
#include "support/TempStoreDir.h"
#include "core/Tekstury.h"

#include <gtest/gtest.h>

namespace {

using testsupport::MenuApp;

class Settings : public testsupport::TempStoreDir {
protected:
    // Opened at once, while the music still fades in.
    SettingsScreen* open(MenuApp& m) {
        m.start();
        m.show(Game::SETTINGS_SCREEN);
        return m.screen<SettingsScreen>();
    }
};

// W = 800: sliderMin 440, sliderMax 535.
TEST_F(Settings, SlidersSetTheVolumes) {
    // The range is 95 units wide: 463.75 is 440 + 23.75, a quarter, and 487.5 is the middle. 425
    // lies on the track but left of the range, so it gives 0. For TapKnob toX is unused and the
    // expected volume is the starting one, 0.5 for music and 0.8 for effects.
    enum Gesture { DragKnob, TapKnob, TapTrack };
    const struct {
        const char* what;
        bool music;
        Gesture gesture;
        double toX;  // layout units
        double volume;
    } cases[] = {
        {"music knob past the right end", true, DragKnob, 700, 1},
        {"music knob past the left end", true, DragKnob, 100, 0},
        {"music knob to the middle", true, DragKnob, 487.5, 0.5},
        {"music knob tapped", true, TapKnob, 0, 0.5},
        {"music track left of the range", true, TapTrack, 425, 0},
        {"effects knob past the right end", false, DragKnob, 900, 1},
        {"effects track at a quarter", false, TapTrack, 463.75, 0.25},
        {"effects knob tapped", false, TapKnob, 0, 0.8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each row gets a clean store inside one test; the MenuApp of the row before is already
        // destroyed, as it is local to the loop.
        TearDown();
        SetUp();
        MenuApp m(800, 480);
        SettingsScreen* s = open(m);
        ASSERT_NE(s, nullptr);
        ASSERT_NE(m.music->channel, nullptr);
        const double fading = m.music->channel->vol;
        // The fade must still be below the music volume of 0.5, or the check for a fade still
        // rising would prove nothing.
        ASSERT_LT(fading, 0.5);
        platform::Image* knob = c.music ? s->musicSlider : s->soundsSlider;
        platform::Image* track = c.music ? s->tlo_vol_slider : s->tlo_sounds_slider;
        const platform::Point knobAt = MenuApp::centre(knob);
        const platform::Point to = MenuApp::stagePoint(c.toX, knobAt.y);
        switch (c.gesture) {
            case DragKnob: m.drag(knobAt, to); break;
            case TapKnob: m.tapAt(knobAt); break;
            // Only x comes from the row; the height is the track's own.
            case TapTrack: m.tapAt({to.x, MenuApp::centre(track).y}); break;
        }
        const double vol = c.music ? SoundManager::musicVOL : SoundManager::soundsVOL;
        EXPECT_DOUBLE_EQ(vol, c.volume);
        EXPECT_NEAR(knob->x(), 440 + 95 * c.volume, 1e-4);
        EXPECT_DOUBLE_EQ(c.music ? SoundManager::soundsVOL : SoundManager::musicVOL, c.music ? 0.8 : 0.5)
            << "the other slider is untouched";
        // The music starts at 0.5, so dragging its knob to the middle leaves musicVOL as it was.
        // Only the channel tells that drag from a mere tap: the drag ends the fade at 0.5, the tap
        // lets it go on.
        if (c.music && c.gesture != TapKnob) {
            m.seconds(1);
            EXPECT_DOUBLE_EQ(m.music->channel->vol, c.volume) << "set at once, and the fade-in does not undo it";
        } else {
            EXPECT_GT(m.music->channel->vol, fading) << "still fading in: the music's volume was not set";
        }
    }
}

TEST_F(Settings, TheNotchTickFlipsTheModeAndSavesIt) {
    MenuApp m(800, 480);
    SettingsScreen* s = open(m);
    EXPECT_EQ(s->notchTick->localBounds().width, tekstura("notch_tick_NO")->width());
    m.tap(s->notchTick);
    EXPECT_TRUE(Gizmaro::notch);
    EXPECT_EQ(Gizmaro::marginesNotchBok, 38u);
    // Reopens the store, so the next line sees what reached the file and not what is held in
    // memory. The game keeps running and s stays valid.
    restart();
    // The whole object is compared: the tick must not write a privacy answer along with its own
    // flag.
    EXPECT_EQ(platform::Store::open("privacypolicy").data(), (nlohmann::json{{"notchYES", true}}));
    m.tap(s->notchTick);
    EXPECT_FALSE(Gizmaro::notch);
    EXPECT_EQ(Gizmaro::marginesNotchX, 0u);
    restart();
    EXPECT_EQ(platform::Store::open("privacypolicy").data(), (nlohmann::json{{"notchYES", false}}));
    EXPECT_FLOAT_EQ(m.game->backButton()->x(), 4) << "nothing placed moves";
}

TEST_F(Settings, LinksOpenTheirPagesAndTheScreenStays) {
    MenuApp m(800, 480);
    SettingsScreen* s = open(m);
    m.tap(s->visit_www_btn);
    m.tap(s->visit_privacy_btn);
    EXPECT_EQ(m.links, (std::vector<std::string>{build_settings::facebookUrl, build_settings::privacyUrl}));
    // The same object must still be current, so a screen closed and opened again would not pass.
    EXPECT_EQ(m.screen<SettingsScreen>(), s);
}

}  // namespace
