/*
 * Repeats attempts on a loaded board from one enterFrame listener. In each frame it either counts
 * down running_ for the attempt under way, or starts the next one when the board is ready. done_
 * goes up when a countdown reaches zero, and the run quits once it equals attempts_.
 */
#include "headless/SoakOptions.h"

#include "core/Game.h"
#include "core/Plansza.h"
#include "managers/ManagerZyc.h"
#include "screens/PlayScreen.h"
#include "ui/PauseButton.h"
#include "ui/StartButton.h"

#include <algorithm>

SoakOptions::SoakOptions(HeadlessDriver& driver, std::function<Game*()> gra)
    : driver_(driver), game_(std::move(gra)) {
    driver_.addOption("attempts", 2, "N FRAMES", [this](const HeadlessDriver::Args& a) -> std::string {
        if (!HeadlessDriver::toLong(a[0], attempts_) || attempts_ < 1 || !HeadlessDriver::toLong(a[1], runFrames_) ||
            runFrames_ < 1)
            return "--attempts needs a count and a frame count from 1";
        // Enough frames for every attempt and its reset; the run ends itself after the last.
        driver_.setFrames(120 + attempts_ * (runFrames_ + 120));
        driver_.at(1, [this](platform::Application& app) { everyFrame(app); });
        return {};
    });
    driver_.setReportField("attempts_done", [this] { return done_; });
    driver_.setReportField("peak_rss_kb_start", [this] { return peakAtStart_; });
}

void SoakOptions::everyFrame(platform::Application& app) {
    app.stage().addEventListener(platform::events::enterFrame, [this, &app](platform::Event&) {
        Game* g = game();
        auto* screen = g ? dynamic_cast<PlayScreen*>(g->aktualnyEkran()) : nullptr;
        if (!screen || !screen->planszaGry || !screen->Start_btn || !screen->Pause_btn) return;
        if (Plansza::graTrwa && running_ > 0) {
            if (--running_ == 0) {
                screen->Pause_btn->stopGry();
                // With 25 attempts the peak is taken when done_ becomes 10; with 4 attempts, when
                // it becomes 4.
                if (++done_ == std::min(10L, attempts_)) peakAtStart_ = HeadlessDriver::peakResidentKb();
                if (done_ == attempts_) app.quit();
            }
            return;
        }
        if (!Plansza::graTrwa && !Plansza::trwaReset && screen->Start_btn->aktywny && done_ < attempts_) {
            ManagerZyc::instance().dodajZycia(ManagerZyc::kMaksZycia);
            screen->Start_btn->startGry();
            // The countdown is set only if the game really started. Otherwise running_ stays as it
            // was and the next frame tries Start again.
            if (Plansza::graTrwa) running_ = runFrames_;
        }
    });
}
