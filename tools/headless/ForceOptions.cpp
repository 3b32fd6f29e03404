#include "headless/ForceOptions.h"

#include "core/Game.h"
#include "headless/GraczSil.h"
#include "screens/PlayScreen.h"

#include <cmath>

ForceOptions::ForceOptions(HeadlessDriver& driver, std::function<Game*()> gra)
    : driver_(driver), game_(std::move(gra)) {
    driver_.addOption("force", 5, "F CLASS X Y ROT", [this](const HeadlessDriver::Args& a) -> std::string {
        long frame = 0;
        float x = 0, y = 0, rot = 0;
        if (!HeadlessDriver::toLong(a[0], frame) || frame < 1) return "--force needs a frame from 1";
        const std::string klasa = GraczSil::klasa(a[1]);
        if (klasa.empty()) return "--force: the shop sells no force " + a[1];
        if (!HeadlessDriver::toFloat(a[2], x) || !HeadlessDriver::toFloat(a[3], y) ||
            !HeadlessDriver::toFloat(a[4], rot) || !std::isfinite(x) || !std::isfinite(y) || !std::isfinite(rot))
            return "--force needs a board point X Y and a rotation ROT";
        for (long k = 0; k < GraczSil::KLATKI; ++k) {
            driver_.at(frame + k, [this, k, klasa, x, y, rot](platform::Application& app) {
                Game* g = game_ ? game_() : nullptr;
                auto* ekran = g ? dynamic_cast<PlayScreen*>(g->aktualnyEkran()) : nullptr;
                if (ekran) GraczSil::klatkaRuchu(k, klasa, x, y, rot, app.stage(), *ekran);
            });
        }
        return {};
    });
}
