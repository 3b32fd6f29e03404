/*
 * Passes sessions and events to an EventLog once init() has succeeded, which takes a log file.
 */
#include "platform/extensions/LocalAnalytics.h"

namespace platform {

LocalAnalytics::LocalAnalytics(std::filesystem::path logFile) {
    if (!logFile.empty()) log_.emplace(std::move(logFile));
}

bool LocalAnalytics::init(const std::string&) {
    if (!log_) return false;
    initialized_ = true;
    return true;
}

void LocalAnalytics::startSession() {
    // initialized_ is set only when log_ holds a value, so log_ needs no check of its own here.
    if (initialized_) log_->write({{"service", "analytics"}, {"session", "start"}});
}

void LocalAnalytics::endSession() {
    if (initialized_) log_->write({{"service", "analytics"}, {"session", "end"}});
}

void LocalAnalytics::logEvent(const std::string& name, const nlohmann::json& params) {
    if (!initialized_) return;
    log_->writeEvent("analytics", name, params);
}

}  // namespace platform
