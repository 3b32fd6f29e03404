#pragma once

#include "platform/extensions/LocalSocialEvents.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <string>

// The social network's app events: "fb_mobile_activate_app" when it starts,
// then the game's events with their parameters. Here the service is the
// local stand-in, writing "social.jsonl" in the preferences folder.
class ManagerFBEvents {
public:
    static constexpr const char* kDziennik = "social.jsonl";

    static ManagerFBEvents& instance();

    static bool _initialized;
    std::string appId;

    // Starts the extension with the vendor's key and the app with its id;
    // failures leave it off.
    void init(const std::string& kluczRozszerzen);
    // Every named value of params becomes a parameter of the same name.
    void logEvent(const std::string& name, const nlohmann::json& params = nullptr);

    // As a new process would find it. Tests only.
    void zapomnij();

private:
    ManagerFBEvents();

    std::unique_ptr<platform::LocalSocialEvents> usluga_;
};
