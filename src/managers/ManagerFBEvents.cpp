/*
 * Wraps an event service that exists only after a successful init; until then, events are silently
 * dropped.
 */
#include "managers/ManagerFBEvents.h"

#include "BuildSettings.h"
#include "platform/store/Store.h"

#include <exception>

bool ManagerFBEvents::_initialized = false;

ManagerFBEvents& ManagerFBEvents::instance() {
    static ManagerFBEvents manager;
    return manager;
}

ManagerFBEvents::ManagerFBEvents() { zapomnij(); }

void ManagerFBEvents::zapomnij() {
    usluga_.reset();
    _initialized = false;
    appId = build_settings::fbAppId;
}

void ManagerFBEvents::init(const std::string& kluczRozszerzen) {
    if (_initialized) return;
    try {
        auto usluga = std::make_unique<platform::LocalSocialEvents>(platform::Store::fileBeside(kDziennik));
        // Returning here destroys the local service and leaves the flag false, so a later init can
        // try again.
        if (!usluga->init(kluczRozszerzen) || !usluga->isSupported()) return;
        usluga_ = std::move(usluga);
        // Set before the first event, because logEvent ignores calls while the flag is false.
        _initialized = true;
        usluga_->initApp(appId);
        logEvent("fb_mobile_activate_app");
    } catch (const std::exception&) {
        // An exception from initApp or the first event arrives with the service already stored, so
        // both the pointer and the flag are rolled back.
        usluga_.reset();
        _initialized = false;
    }
}

void ManagerFBEvents::logEvent(const std::string& name, const nlohmann::json& params) {
    if (_initialized && usluga_) usluga_->logEvent(name, params);
}
