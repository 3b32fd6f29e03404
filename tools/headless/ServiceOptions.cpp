/*
 * Registers two options and two report fields with the driver. The option handlers write straight
 * into the ManagerNewsow and ManagerReklam singletons while the command line is parsed; the report
 * callbacks read the state at the moment they are called. The news callback holds `this`, so the
 * object must live for as long as the driver may call it.
 */
#include "headless/ServiceOptions.h"

#include "core/Game.h"
#include "managers/ManagerNewsow.h"
#include "managers/ManagerReklam.h"
#include "platform/app/Links.h"
#include "ui/OknoNewsy.h"

ServiceOptions::ServiceOptions(HeadlessDriver& driver, std::function<Game*()> game) : game_(std::move(game)) {
    driver.addOption("news-server", 1, "URL", [](const HeadlessDriver::Args& a) -> std::string {
        if (!platform::isWebLink(a[0])) return "--news-server needs an http or https address: " + a[0];
        ManagerNewsow::instance().adresSerwera = a[0];
        return {};
    });
    driver.addOption("adverts", 1, "fill|none", [](const HeadlessDriver::Args& a) -> std::string {
        if (a[0] != "fill" && a[0] != "none") return "--adverts is fill or none: " + a[0];
        ManagerReklam::instance().opcjeUslugi.fill = a[0] == "fill";
        return {};
    });
    driver.setReportField("news", [this]() -> nlohmann::json {
        Game* g = game_();
        const OknoNewsy* okno = g ? g->oknoNewsy() : nullptr;
        // Without a game or its news window the field holds only "window": false; the other keys
        // are absent, not zero, so a reader must test "window" first.
        if (!okno) return {{"window", false}};
        return {{"window", true},
                {"visible", okno->visible()},
                {"pictures", okno->obrazki().size()},
                {"bytes", okno->bajtyObrazkow()}};
    });
    driver.setReportField("adverts", []() -> nlohmann::json {
        const ManagerReklam& reklamy = ManagerReklam::instance();
        const platform::LocalAdverts* usluga = reklamy.usluga();
        return {{"started", usluga != nullptr},
                {"rewarded_ready", reklamy.rewardedAD_Ready},
                {"showing", usluga && usluga->showing()}};
    });
}
