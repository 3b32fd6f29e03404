#pragma once

#include "platform/extensions/EventLog.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <optional>
#include <string>

namespace platform {

// A local stand-in for an analytics service (sessions and named events with
// parameters): nothing leaves the machine; every call that the service would
// send is written as one JSON line to a log file, so a run can be checked:
//   {"time":..,"service":"analytics","session":"start"}
//   {"time":..,"service":"analytics","event":"NAME","params":{...}}
// Before init() every call is ignored. The application key is never written.
class LocalAnalytics {
public:
    // Supported when a log file is named.
    explicit LocalAnalytics(std::filesystem::path logFile);

    bool isSupported() const { return log_.has_value(); }
    // False when not supported.
    bool init(const std::string& appKey);
    bool initialized() const { return initialized_; }
    void startSession();
    void endSession();
    // `params` is an object of named values (or null for none).
    void logEvent(const std::string& name, const nlohmann::json& params = nullptr);

private:
    std::optional<EventLog> log_;
    bool initialized_ = false;
};

}  // namespace platform
