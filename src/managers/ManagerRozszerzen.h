#pragma once

#include <nlohmann/json.hpp>

#include <string>

class Game;

// Starts the native extensions and is the one entry for the game's events,
// which go to the social network's app events and then to analytics, the
// same name and parameters to both. Nothing starts, and so nothing is sent,
// before the player has accepted the privacy policy.
class ManagerRozszerzen {
public:
    static ManagerRozszerzen& instance();

    // The extension vendor's key (a build setting).
    static std::string rozszerzenia_APPLICATION_KEY;

    // The extension core, then the social-network events.
    void init();
    // Adverts (shown above everything on `game`), then analytics.
    void init2(Game& game);
    void logEvent(const std::string& name, const nlohmann::json& params = nullptr);

    // The player has accepted the privacy policy (store "privacypolicy").
    static bool zgodaNaPrywatnosc();

private:
    ManagerRozszerzen() = default;
};
