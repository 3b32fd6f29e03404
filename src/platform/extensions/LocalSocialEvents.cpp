/*
 * Writes events to an EventLog after initApp(); init() merely reports support and changes no
 * state.
 */
#include "platform/extensions/LocalSocialEvents.h"

namespace platform {

LocalSocialEvents::LocalSocialEvents(std::filesystem::path logFile) {
    if (!logFile.empty()) log_.emplace(std::move(logFile));
}

bool LocalSocialEvents::init(const std::string&) { return isSupported(); }

void LocalSocialEvents::initApp(const std::string&) {
    // Without a log the flag stays false, which protects the dereference in logEvent().
    if (log_) appInitialized_ = true;
}

void LocalSocialEvents::logEvent(const std::string& name, const nlohmann::json& params) {
    if (!appInitialized_) return;
    log_->writeEvent("social", name, params);
}

}  // namespace platform
