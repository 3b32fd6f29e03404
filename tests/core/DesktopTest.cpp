#include "managers/ManagerPlansz.h"
#include "screens/ObstaclesScreen.h"
#include "screens/PlayScreen.h"
#include "screens/SettingsScreen.h"
#include "screens/TloMenu.h"
#include "screens/WelcomeScreen.h"
#include "screens/WyborPlanszyScreen.h"
#include "screens/WyborSetuScreen.h"
#include "support/DesktopGame.h"
#include "support/MenuApp.h"
#include "ui/BackButton.h"
#include "ui/OknoKomunikatu.h"
#include "ui/PanelLewy.h"
#include "ui/PanelPrawy.h"
#include "ui/PlanszowyButton.h"
#include "ui/SilaKontener.h"
#include "ui/PauseButton.h"
#include "ui/StartButton.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

using platform::Button;
using platform::DisplayObject;
using platform::Rectangle;

class Desktop : public testsupport::DesktopGame {
protected:
    // The visible part of the stage, in stage units.
    static Rectangle window() {
        return {0, 0, static_cast<float>(Gizmaro::szerOknaStage), static_cast<float>(Gizmaro::wysOknaStage)};
    }
    static bool shown(const DisplayObject* o) {
        for (; o; o = o->parent())
            if (!o->visible() || o->alpha() <= 0) return false;
        return true;
    }
    static bool inside(const Rectangle& b, const Rectangle& w, float slack = 0.5f) {
        return b.x >= w.x - slack && b.y >= w.y - slack && b.x + b.width <= w.x + w.width + slack &&
               b.y + b.height <= w.y + w.height + slack;
    }
    static bool covers(const Rectangle& b, const Rectangle& w) { return inside(w, b); }
    // The paged strip of cards of the screen shown, if it has one.
    platform::Sprite* strip() const {
        if (auto* s = screen<EkranZKartami>()) return s->kontenerButtonow;
        return nullptr;
    }
    // Every shown button under `o`, but the cards of the strip's other pages.
    void buttons(DisplayObject* o, std::vector<Button*>& out) const {
        if (!shown(o)) return;
        if (auto* b = dynamic_cast<Button*>(o)) out.push_back(b);
        auto* s = dynamic_cast<platform::Sprite*>(o);
        if (!s) return;
        for (int i = 0; i < s->numChildren(); ++i) {
            DisplayObject* c = s->childAt(i);
            if (s == strip() && !onPage(c)) continue;
            buttons(c, out);
        }
    }
    static bool onPage(const DisplayObject* card) {
        const Rectangle b = card->bounds(nullptr);
        return b.x < window().width && b.x + b.width > 0;
    }
    void expectLaidOut(const std::string& where) {
        SCOPED_TRACE(where);
        std::vector<Button*> all;
        buttons(game(), all);
        EXPECT_FALSE(all.empty());
        for (Button* b : all) {
            EXPECT_TRUE(inside(b->bounds(nullptr), window()))
                << "a button at " << b->bounds(nullptr).x << "," << b->bounds(nullptr).y << " "
                << b->bounds(nullptr).width << "x" << b->bounds(nullptr).height << " in a window of "
                << window().width << "x" << window().height;
        }
        const DisplayObject* tlo = nullptr;
        if (auto* play = screen<PlayScreen>()) tlo = play->planszaGry->warstwaTlo();
        else
            for (int i = 0; i < game()->aktualnyEkran()->numChildren() && !tlo; ++i)
                tlo = dynamic_cast<TloMenu*>(game()->aktualnyEkran()->childAt(i));
        ASSERT_NE(tlo, nullptr);
        EXPECT_TRUE(covers(tlo->bounds(nullptr), window())) << "the background covers the window";
    }
};

// Escape and the device back key with no window manager: nothing asks the
// window to go away, so nothing stops; a click is applied and drawn. Where
// the back button shows, the key walks back as the button does.
TEST_F(Desktop, TheBackKeyWithoutAWindowManagerNeverActsUnseen) {
    start();
    ASSERT_NE(screen<WelcomeScreen>(), nullptr);
    key(SDL_SCANCODE_ESCAPE);  // the device back key: the window is asked to go, and stays
    frames(3);
    EXPECT_TRUE(app->drawing());
    EXPECT_EQ(sesjeZakonczone(), 0);
    long drawn = app->framesDrawn();
    click(screen<WelcomeScreen>()->playBtn);
    ASSERT_NE(screen<WyborSetuScreen>(), nullptr) << "the click was applied";
    EXPECT_GT(app->framesDrawn(), drawn) << "and drawn";
    EXPECT_TRUE(SoundManager::instance().soundIsPlaying(Game::kMuzyka));

    // The back button shows: the key is that button.
    click(screen<WyborSetuScreen>()->karty.at(0));
    ASSERT_NE(screen<WyborPlanszyScreen>(), nullptr);
    key(SDL_SCANCODE_AC_BACK);
    EXPECT_NE(screen<WyborSetuScreen>(), nullptr);
    key(SDL_SCANCODE_ESCAPE);
    ASSERT_NE(screen<WelcomeScreen>(), nullptr);
    EXPECT_FALSE(game()->backButton()->visible());

    // Left for real: the window reports it is minimised. Nothing is drawn and
    // no click is applied until it is back.
    key(SDL_SCANCODE_ESCAPE);
    windowEvent(SDL_WINDOWEVENT_MINIMIZED);
    EXPECT_FALSE(app->rendering());
    EXPECT_EQ(sesjeZakonczone(), 1);
    EXPECT_FALSE(SoundManager::instance().soundIsPlaying(Game::kMuzyka));
    drawn = app->framesDrawn();
    click(screen<WelcomeScreen>()->playBtn);
    frames(3);
    EXPECT_NE(screen<WelcomeScreen>(), nullptr) << "nothing applied unseen";
    EXPECT_EQ(app->framesDrawn(), drawn);
    windowEvent(SDL_WINDOWEVENT_RESTORED);
    EXPECT_TRUE(app->drawing());
    click(screen<WelcomeScreen>()->playBtn);
    EXPECT_NE(screen<WyborSetuScreen>(), nullptr);
}

// Each screen built at 960 x 540, then the window resized: every button stays
// inside the visible stage, the background covers the window, and the screen
// keeps what the player had: the page, the board with its force, the pan.
TEST_F(Desktop, AResizeLaysTheScreenOutAgainKeepingItsState) {
    start();
    struct Screen {
        const char* name;
        std::function<void()> open;
        std::function<void()> check;  // after each resize
    };
    unsigned firstBoard = 0;
    int firstCard = 0;
    double pan = 0;
    const Screen screens[] = {
        {"welcome", [&] { game()->zmienEkran(Game::WELCOME_SCREEN); }, [] {}},
        {"settings", [&] { game()->zmienEkran(Game::SETTINGS_SCREEN); }, [] {}},
        {"sets", [&] { game()->zmienEkran(Game::WYBORSETU_SCREEN); }, [] {}},
        {"boards, page 2",
         [&] {
             // Forty boards: more than one page at every size here.
             ASSERT_TRUE(ManagerPlansz::wczytajKatalog(testsupport::catalogueXml({40, 4}, 40)));
             Game::_set = 0;
             game()->zmienEkran(Game::WYBORPLANSZY_SCREEN);
             frames(1);
             click(screen<WyborPlanszyScreen>()->prawaStrzalka);
             firstBoard = screen<WyborPlanszyScreen>()->planszoweButtony.front()->nrPlanszy;
             ASSERT_GT(firstBoard, 1u);
         },
         [&] {
             const auto& shownNow = screen<WyborPlanszyScreen>()->planszoweButtony;
             bool seen = false;
             for (PlanszowyButton* b : shownNow) seen |= b->nrPlanszy == firstBoard;
             EXPECT_TRUE(seen) << "board " << firstBoard << ", first on the page before, is still shown";
             firstBoard = shownNow.front()->nrPlanszy;
         }},
        {"obstacles, page 2",
         [&] {
             game()->zmienEkran(Game::OBSTACLES_SCREEN);
             frames(1);
             click(screen<ObstaclesScreen>()->prawaStrzalka);
             platform::Sprite& cards = *screen<ObstaclesScreen>()->kontenerButtonow;
             firstCard = 0;
             while (firstCard < cards.numChildren() && !onPage(cards.childAt(firstCard))) ++firstCard;
             ASSERT_GT(firstCard, 0);
         },
         [&] {
             platform::Sprite& cards = *screen<ObstaclesScreen>()->kontenerButtonow;
             EXPECT_TRUE(onPage(cards.childAt(firstCard))) << "card " << firstCard << ", first before, is still shown";
             firstCard = 0;
             while (firstCard < cards.numChildren() && !onPage(cards.childAt(firstCard))) ++firstCard;
         }},
        {"a board, the shop open and a spring placed",
         [&] {
             game()->zmienEkran(Game::PLAY_SCREEN);
             ASSERT_TRUE(ManagerPlansz::wczytajDane());  // the shipped boards again
             auto* play = screen<PlayScreen>();
             play->planszaGry->wczytajPlansze(0, 1);
             frames(2);
             play->panelPrawy->pokaz();
             ASSERT_TRUE(play->planszaGry->dodajSile(PanelPrawy::klasySil[0], 400, 250));
             frames(30);
         },
         [&] {
             auto* play = screen<PlayScreen>();
             ASSERT_NE(play, nullptr) << "the same play screen";
             ASSERT_EQ(play->planszaGry->postawioneSily.size(), 1u);
             EXPECT_FALSE(play->panelPrawy->ukryty);
             EXPECT_NEAR(play->panelPrawy->x(), Gizmaro::szerOkna - play->panelPrawy->szer, 0.5);
             // Not larger than the window: centred as a load centres it.
             const Plansza& p = *play->planszaGry;
             EXPECT_NEAR(p.x(), std::max(0.0, (Gizmaro::szerOkna - p.szer) / 2), 0.5);
             EXPECT_NEAR(p.y(), std::max(0.0, (Gizmaro::wysOkna - p.wys) / 2), 0.5);
         }},
        {"a wide board panned, both panels closed",
         [&] {
             game()->zmienEkran(Game::PLAY_SCREEN);
             Plansza& p = *screen<PlayScreen>()->planszaGry;
             p.wczytajPlansze(0, 12);
             ASSERT_GT(p.szer, 1200);
             p.setX(-300);  // as a pan leaves it
             pan = -300;
             frames(2);
         },
         [&] {
             const Plansza& p = *screen<PlayScreen>()->planszaGry;
             pan = std::max<double>(pan, Gizmaro::szerOkna - p.szer);
             EXPECT_NEAR(p.x(), pan, 0.5) << "the pan kept, within the board";
             EXPECT_NEAR(p.warstwaTlo()->x(), -p.x() / 1.5, 0.5);
         }},
    };
    for (const Screen& s : screens) {
        resize(960, 540);
        s.open();
        if (HasFatalFailure()) return;
        frames(2);
        expectLaidOut(std::string(s.name) + " at 960x540");
        for (auto [W, H] : {std::pair{800, 600}, std::pair{1200, 500}, std::pair{1280, 701}}) {
            resize(W, H);
            const std::string where = std::string(s.name) + " at " + std::to_string(W) + "x" + std::to_string(H);
            expectLaidOut(where);
            SCOPED_TRACE(where);
            s.check();
        }
    }
}

}  // namespace

namespace {

// The left panel opened on a board: its Boards and Settings buttons, pressed
// with the mouse, leave for their screens; back from the settings is the
// board choice.
TEST_F(Desktop, TheLeftPanelsButtonsReachTheirScreens) {
    start();
    auto toTheBoard = [this] {
        click(screen<WelcomeScreen>() ? screen<WelcomeScreen>()->playBtn : nullptr);
        if (auto* sets = screen<WyborSetuScreen>()) click(sets->karty.at(0));
        ASSERT_NE(screen<WyborPlanszyScreen>(), nullptr);
        click(screen<WyborPlanszyScreen>()->planszoweButtony.at(0));
        ASSERT_NE(screen<PlayScreen>(), nullptr);
        click(screen<PlayScreen>()->panelLewy->pokazUkryj);
        frames(25);  // the slide
        ASSERT_FALSE(screen<PlayScreen>()->panelLewy->ukryty);
    };
    toTheBoard();
    if (HasFatalFailure()) return;
    click(screen<PlayScreen>()->panelLewy->planszeBtn);
    ASSERT_NE(screen<WyborPlanszyScreen>(), nullptr);

    click(screen<WyborPlanszyScreen>()->planszoweButtony.at(0));
    click(screen<PlayScreen>()->panelLewy->pokazUkryj);
    frames(25);
    click(screen<PlayScreen>()->panelLewy->ustawieniaBtn);
    ASSERT_NE(screen<SettingsScreen>(), nullptr);
    key(SDL_SCANCODE_ESCAPE);
    EXPECT_NE(screen<WyborPlanszyScreen>(), nullptr) << "back from the settings: the board choice";
}

// The Start button keeps its face while pressed, with the Play face of a
// load and the Replay face of a reset alike.
TEST_F(Desktop, TheStartButtonHasItsDownFace) {
    start();
    game()->zmienEkran(Game::PLAY_SCREEN);
    auto* play = screen<PlayScreen>();
    play->planszaGry->wczytajPlansze(1, 1);  // no tutorial holding Start back
    frames(1);
    StartButton& start = *play->Start_btn;
    ASSERT_NE(start.upTexture(), nullptr);
    EXPECT_EQ(start.downTexture(), start.upTexture()) << "Play";
    click(&start);
    frames(10);
    ASSERT_TRUE(Plansza::graTrwa);
    click(play->Pause_btn);
    frames(3);
    ASSERT_TRUE(start.visible());
    ASSERT_NE(start.upTexture(), nullptr);
    EXPECT_EQ(start.downTexture(), start.upTexture()) << "Replay";
}

// The music slider: a drag that begins on the track moves nothing until it
// ends, then sets the volume where it ended; a tap on the knob off its
// centre changes nothing; a drag of the knob moves it with the mouse.
TEST_F(Desktop, TheSettingsSliderAnswersTheMouse) {
    SoundManager::musicVOL = 0.5;
    start();
    click(screen<WelcomeScreen>()->btnSettings);
    auto* settings = screen<SettingsScreen>();
    ASSERT_NE(settings, nullptr);
    const float s = static_cast<float>(Gizmaro::skalaEkranu);
    const platform::Point knob = centre(settings->musicSlider);
    const float knobX = settings->musicSlider->x();

    click({knob.x + 8 / s, knob.y});
    EXPECT_EQ(SoundManager::musicVOL, 0.5) << "a tap on the knob off its centre";
    EXPECT_EQ(settings->musicSlider->x(), knobX);

    // From the track's left end to its right end, the knob not touched on the way.
    const platform::Rectangle track = settings->tlo_vol_slider->bounds(nullptr);
    const platform::Point from{track.x + 4 / s, track.y + track.height - 3 / s};
    const platform::Point to{track.x + track.width - 4 / s, from.y};
    auto mouse = [this](Uint32 type, platform::Point p) {
        const platform::Point px = app->stage().stageToWindow().apply(p);
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = static_cast<int>(px.x);
            e.motion.y = static_cast<int>(px.y);
        } else {
            e.button.x = static_cast<int>(px.x);
            e.button.y = static_cast<int>(px.y);
        }
        push(e);
        frames(1);
    };
    mouse(SDL_MOUSEBUTTONDOWN, from);
    mouse(SDL_MOUSEMOTION, {(from.x + to.x) / 2, from.y});
    mouse(SDL_MOUSEMOTION, to);
    EXPECT_EQ(SoundManager::musicVOL, 0.5) << "nothing while the drag on the track goes on";
    mouse(SDL_MOUSEBUTTONUP, to);
    EXPECT_EQ(SoundManager::musicVOL, 1.0) << "the track's right end is past the slider's range";

    drag(centre(settings->musicSlider), {centre(settings->musicSlider).x - 47.5f / s, knob.y});
    EXPECT_NEAR(SoundManager::musicVOL, 0.5, 0.02);
    SoundManager::musicVOL = 0.5;
}

// Scaled by 1 / skalaEkranu, the back button sits 4 layout units in from the
// corner, more with the notch margins, and clears the first set card.
TEST_F(Desktop, TheBackButtonClearsTheFirstSetCardAtAScreenScaleAboveOne) {
    start(2160, 1080);
    ASSERT_GT(Gizmaro::skalaEkranu, 1.1);
    const double s = Gizmaro::skalaEkranu;
    for (bool notch : {false, true}) {
        SCOPED_TRACE(notch ? "notch" : "no notch");
        if (notch) {
            click(screen<WelcomeScreen>()->btnSettings);
            click(screen<SettingsScreen>()->notchTick);
            ASSERT_TRUE(Gizmaro::notch);
            key(SDL_SCANCODE_ESCAPE);
        }
        click(screen<WelcomeScreen>()->playBtn);
        ASSERT_NE(screen<WyborSetuScreen>(), nullptr);
        const Rectangle back = game()->backButton()->bounds(nullptr);
        const double margin = 4 + (notch ? 8 : 0);
        EXPECT_NEAR(back.x * s, margin, 0.01);
        EXPECT_NEAR(back.y * s, margin, 0.01);
        const Rectangle card = screen<WyborSetuScreen>()->karty.at(0)->bounds(nullptr);
        EXPECT_LT(back.x + back.width, card.x) << "clear of the first card";
        key(SDL_SCANCODE_ESCAPE);
    }
}

}  // namespace

namespace {

// A store that cannot be written: tried twice, then one notice on screen for
// the whole run, above every screen, gone after a few seconds.
TEST_F(Desktop, ASaveThatFailsShowsOneNotice) {
    std::filesystem::create_directory(dir / "lifes.json.tmp");  // the first-run energy cannot be saved
    testing::internal::CaptureStderr();
    start();
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("store lifes"), std::string::npos) << said;
    OknoKomunikatu* notice = game()->komunikat();
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->tekstTxt->text(), Game::kNieZapisano);
    EXPECT_EQ(game()->childIndex(notice), game()->numChildren() - 1) << "above the screens and the back button";
    EXPECT_TRUE(inside(notice->bounds(nullptr), window()));

    testing::internal::CaptureStderr();
    ManagerZyc::instance().aktualizujZycia();  // fails again
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(game()->komunikat(), notice) << "once per run";
    frames(static_cast<int>((OknoKomunikatu::kCzasPokazu + OknoKomunikatu::kCzasZnikania) * 60) + 5);
    EXPECT_EQ(game()->komunikat(), nullptr);
}

// Progress that cannot be read at start and energy that cannot be read a
// second later: one notice for the run, above the screens, naming where the
// first file was kept.
TEST_F(Desktop, AnUnreadableSaveShowsOneNoticeAboveTheScreens) {
    std::ofstream(dir / "planszeDane.json") << "{\"planszeDane\": [";
    std::ofstream(dir / "lifes.json") << "not json";
    testing::internal::CaptureStderr();
    start();
    frames(90);
    testing::internal::GetCapturedStderr();
    std::vector<std::string> kept;
    for (const auto& e : std::filesystem::directory_iterator(dir))
        if (e.path().extension() == ".corrupt") kept.push_back(e.path().filename().string());
    std::sort(kept.begin(), kept.end());
    ASSERT_EQ(kept.size(), 2u);
    ASSERT_TRUE(kept[1].starts_with("planszeDane."));
    OknoKomunikatu* notice = game()->komunikat();
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->tekstTxt->text(), "Saved progress could not be read. Old file kept as\n" + kept[1]);
    EXPECT_EQ(game()->pokazaneKomunikaty().size(), 1u) << "once per run";
    EXPECT_EQ(game()->childIndex(notice), game()->numChildren() - 1) << "above the screens and the back button";
}

TEST_F(Desktop, NoPreferenceFolderIsSaidAndNothingIsSaved) {
    platform::Store::setDirectory({});
    const std::filesystem::path working = std::filesystem::current_path();
    std::filesystem::current_path(dir);
    start(960, 540, true);
    frames(90);
    ASSERT_NE(game()->komunikat(), nullptr);
    EXPECT_EQ(game()->komunikat()->tekstTxt->text(), Game::kBezFolderu);
    EXPECT_TRUE(std::filesystem::is_empty(dir)) << "never the working folder";
    std::filesystem::current_path(working);
}

}  // namespace

namespace {

// A small screen (6 inches or less: the larger tabs) in notch mode: the tabs
// and every other button stay inside the window, the shop open or closed.
TEST_F(Desktop, TheTabsStayInsideOnASmallScreenInNotchMode) {
    start(2160, 1080, false, 400, true);
    ASSERT_LE(Gizmaro::przekatnaCale, 6);
    ASSERT_TRUE(Gizmaro::notch);
    game()->zmienEkran(Game::PLAY_SCREEN);
    auto* play = screen<PlayScreen>();
    play->planszaGry->wczytajPlansze(0, 1);
    frames(2);
    expectLaidOut("closed");
    click(play->panelPrawy->pokazUkryjBtn());
    frames(25);
    expectLaidOut("the shop open");
    // The price coins of every holder are clear of the shop's tab.
    const Rectangle tab = play->panelPrawy->pokazUkryjBtn()->bounds(nullptr);
    for (SilaKontener* k : play->panelPrawy->sily)
        EXPECT_LE(tab.x + tab.width, k->stosMonet->bounds(nullptr).x + 0.01f) << k->nazwaKlasy;
}

}  // namespace
