#pragma once

#include "platform/extensions/EventLog.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <optional>
#include <string>

namespace platform {

// A local stand-in for a social network's app-events service: nothing leaves
// the machine; each event is written as one JSON line to a log file:
//   {"time":..,"service":"social","event":"NAME","params":{...}}
// init() takes the extension vendor's key, initApp() the application id
// (neither is written); events before initApp() are ignored.
class LocalSocialEvents {
public:
    // Supported when a log file is named.
    explicit LocalSocialEvents(std::filesystem::path logFile);

    // False when not supported.
    bool init(const std::string& vendorKey);
    bool isSupported() const { return log_.has_value(); }
    void initApp(const std::string& appId);
    bool initialized() const { return appInitialized_; }
    // `params` is an object of named values (or null for none).
    void logEvent(const std::string& name, const nlohmann::json& params = nullptr);

private:
    std::optional<EventLog> log_;
    bool appInitialized_ = false;
};

}  // namespace platform
