#pragma once

#include "platform/extensions/LocalAnalytics.h"

#include <nlohmann/json.hpp>

#include <array>
#include <memory>
#include <string>

// The analytics service: one session per run, from its start one second
// after the game's start until the back key, and the game's events with
// their parameters. Here the service is the local stand-in, writing
// "analytics.jsonl" in the preferences folder.
class ManagerFlurry {
public:
    static constexpr const char* kDziennik = "analytics.jsonl";
    static const std::array<const char*, 7> dzienTygodnia;  // Sunday first

    static ManagerFlurry& instance();

    static bool _initialized;
    std::string app_flurry_key;
    // The local day's name when the singleton was made.
    std::string dzien;

    // Starts the service and its session and logs "START_GAME"; failures leave analytics off.
    void init();
    // Only once initialised; otherwise nothing.
    void logEvent(const std::string& name, const nlohmann::json& params = nullptr);
    void startSession();
    void endSession();

    // The day name of a moment (milliseconds since the epoch), local time.
    static std::string nazwaDnia(std::int64_t wallMillis);
    // As a new process would find it. Tests only.
    void zapomnij();

private:
    ManagerFlurry();

    std::unique_ptr<platform::LocalAnalytics> usluga_;
};
