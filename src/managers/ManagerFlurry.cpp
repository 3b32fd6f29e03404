/*
 * Starts an analytics service once, opens a session and logs the start event with the weekday. The
 * other calls pass through to the service and do nothing while it is off.
 */
#include "managers/ManagerFlurry.h"

#include "BuildSettings.h"
#include "platform/clock/Clock.h"
#include "platform/store/Store.h"

#include <ctime>
#include <exception>

bool ManagerFlurry::_initialized = false;
// Indexed by tm_wday, which counts from Sunday as 0, so the order must not change.
const std::array<const char*, 7> ManagerFlurry::dzienTygodnia = {
    "NIEDZIELA", "PONIEDZIALEK", "WTOREK", "SRODA", "CZWARTEK", "PIATEK", "SOBOTA"};

ManagerFlurry& ManagerFlurry::instance() {
    static ManagerFlurry manager;
    return manager;
}

ManagerFlurry::ManagerFlurry() { zapomnij(); }

// Milliseconds are cut to whole seconds and read in the local time zone: 0 is Thursday 1 January
// 1970 in UTC, tm_wday 4, hence "CZWARTEK". A failed conversion gives the Sunday entry.
std::string ManagerFlurry::nazwaDnia(std::int64_t wallMillis) {
    const std::time_t t = static_cast<std::time_t>(wallMillis / 1000);
    std::tm local{};
    if (!localtime_r(&t, &local) || local.tm_wday < 0 || local.tm_wday > 6) return dzienTygodnia[0];
    return dzienTygodnia[static_cast<std::size_t>(local.tm_wday)];
}

void ManagerFlurry::zapomnij() {
    usluga_.reset();
    _initialized = false;
    app_flurry_key = build_settings::flurryKey;
    // The weekday is fixed here, not when the event is sent, so it stays the same if midnight
    // passes before init.
    dzien = nazwaDnia(platform::Clock::current().wallMillis());
}

void ManagerFlurry::init() {
    if (_initialized) return;
    try {
        auto usluga = std::make_unique<platform::LocalAnalytics>(platform::Store::fileBeside(kDziennik));
        if (!usluga->isSupported() || !usluga->init(app_flurry_key)) return;
        usluga_ = std::move(usluga);
        _initialized = true;
        // The session opens before the start event is logged, and both calls need the flag set
        // above.
        startSession();
        logEvent("START_GAME", {{"DZIEN", dzien}});
    } catch (const std::exception&) {
        usluga_.reset();
        _initialized = false;
    }
}

void ManagerFlurry::logEvent(const std::string& name, const nlohmann::json& params) {
    if (_initialized && usluga_) usluga_->logEvent(name, params);
}

void ManagerFlurry::startSession() {
    if (_initialized && usluga_) usluga_->startSession();
}

void ManagerFlurry::endSession() {
    if (_initialized && usluga_) usluga_->endSession();
}
