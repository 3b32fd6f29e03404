/*
 * Starts the extensions in two stages, init and then init2, and passes each event to both
 * receivers, ManagerFBEvents before ManagerFlurry.
 */
#include "managers/ManagerRozszerzen.h"

#include "BuildSettings.h"
#include "core/Game.h"
#include "managers/ManagerFBEvents.h"
#include "managers/ManagerFlurry.h"
#include "managers/ManagerReklam.h"
#include "platform/store/Store.h"

std::string ManagerRozszerzen::rozszerzenia_APPLICATION_KEY = build_settings::fbVendorKey;

ManagerRozszerzen& ManagerRozszerzen::instance() {
    static ManagerRozszerzen manager;
    return manager;
}

bool ManagerRozszerzen::zgodaNaPrywatnosc() {
    const nlohmann::json zgoda = platform::Store::open("privacypolicy").get("privacypolicyYES");
    // A missing entry or one of another type counts as not accepted; the type is tested first
    // because get<bool> throws on a value that is not a boolean.
    return zgoda.is_boolean() && zgoda.get<bool>();
}

void ManagerRozszerzen::init() {
    // The local stand-ins need no extension core of their own.
    ManagerFBEvents::instance().init(rozszerzenia_APPLICATION_KEY);
}

void ManagerRozszerzen::init2(Game& game) {
    ManagerReklam::instance().init(game);
    ManagerFlurry::instance().init();
}

void ManagerRozszerzen::logEvent(const std::string& name, const nlohmann::json& params) {
    ManagerFBEvents::instance().logEvent(name, params);
    ManagerFlurry::instance().logEvent(name, params);
}
