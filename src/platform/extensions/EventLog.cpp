/*
 * Opens the file anew for each line, appends and flushes it, so a line does not wait in a buffer
 * for later ones. Rotation happens only in the constructor.
 */
#include "platform/extensions/EventLog.h"

#include "platform/clock/Clock.h"

#include <cstdio>
#include <fstream>
#include <system_error>

namespace platform {

EventLog::EventLog(std::filesystem::path file, std::uintmax_t maxBytes) : file_(std::move(file)) {
    std::error_code ec;
    // On an error, such as a missing file, file_size returns the largest uintmax_t, which passes
    // the comparison; the ec test then prevents the rename.
    if (std::filesystem::file_size(file_, ec) > maxBytes && !ec) {
        std::filesystem::path old = file_;
        old += ".1";
        std::filesystem::rename(file_, old, ec);
    }
}

void EventLog::write(const nlohmann::ordered_json& fields) {
    nlohmann::ordered_json line;
    line["time"] = Clock::current().wallMillis();
    if (fields.is_object())
        for (const auto& [key, value] : fields.items()) line[key] = value;
    std::ofstream out(file_, std::ios::app | std::ios::binary);
    // Invalid UTF-8 is replaced, as dump would otherwise throw.
    out << line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
    out.flush();
    if (!out && !failed_) {
        failed_ = true;
        std::fprintf(stderr, "event log %s cannot be written\n", file_.string().c_str());
    }
}

void EventLog::writeEvent(const char* service, const std::string& name, const nlohmann::json& params) {
    nlohmann::ordered_json line{{"service", service}, {"event", name}};
    line["params"] = params.is_object() ? params : nlohmann::json::object();
    write(line);
}

}  // namespace platform
