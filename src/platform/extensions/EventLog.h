#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <string>

namespace platform {

// Appends one JSON object per line to a file, each with the wall time
// ("time", milliseconds since the epoch) first. A file that has grown past
// maxBytes is moved aside to NAME.1 (replacing the previous one) when the log
// is made, so it never grows without end. Write failures are reported once
// on stderr and otherwise ignored: a log never stops the program.
class EventLog {
public:
    static constexpr std::uintmax_t defaultMaxBytes = 1u << 20;

    explicit EventLog(std::filesystem::path file, std::uintmax_t maxBytes = defaultMaxBytes);

    const std::filesystem::path& file() const { return file_; }
    // `fields` must be an object; its keys follow "time".
    void write(const nlohmann::ordered_json& fields);
    // {"service": service, "event": name, "params": params or {}}.
    void writeEvent(const char* service, const std::string& name, const nlohmann::json& params);

private:
    std::filesystem::path file_;
    bool failed_ = false;
};

}  // namespace platform
