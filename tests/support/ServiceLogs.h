#pragma once

#include "platform/store/Store.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace testsupport {

// The player has accepted the privacy policy, as the welcome screen stores it.
inline void acceptPrivacy() {
    platform::Store& store = platform::Store::open("privacypolicy");
    store.set("privacypolicyYES", true);
    store.set("notchYES", false);
    store.flush();
}

// Every line of a JSON-lines log (none when the file is missing).
inline std::vector<nlohmann::json> logLines(const std::filesystem::path& file) {
    std::vector<nlohmann::json> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) lines.push_back(nlohmann::json::parse(line, nullptr, false));
    return lines;
}

// The lines of a log that carry `key` (e.g. "event", "session", "call"),
// as "value" or, with params, "value {params}".
inline std::vector<std::string> logged(const std::filesystem::path& file, const std::string& key = "event",
                                       bool withParams = false) {
    std::vector<std::string> out;
    for (const nlohmann::json& l : logLines(file)) {
        if (!l.is_object() || !l.contains(key)) continue;
        std::string s = l[key].get<std::string>();
        if (withParams && l.contains("params") && !l["params"].empty()) s += " " + l["params"].dump();
        out.push_back(s);
    }
    return out;
}

// The logs of the stand-ins, in the store folder.
inline std::filesystem::path analyticsLog() { return platform::Store::directory() / "analytics.jsonl"; }
inline std::filesystem::path socialLog() { return platform::Store::directory() / "social.jsonl"; }
inline std::filesystem::path advertsLog() { return platform::Store::directory() / "adverts.jsonl"; }

}  // namespace testsupport
