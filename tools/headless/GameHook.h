#pragma once

#include "headless/HeadlessDriver.h"

#include <filesystem>
#include <memory>

class Game;
class Gizmaro;

// The game in the headless driver: built on the driver's application with
// the driver's store and asset folders, the worker inline so that a run is
// the same every time; adds the report fields screen, energy and stores.
class GameHook {
public:
    explicit GameHook(HeadlessDriver& driver);
    ~GameHook();

    void start(platform::Application& app);
    void stop();
    // The root of the running game, or null.
    Game* game() const;

private:
    HeadlessDriver& driver_;
    std::filesystem::path storeDir_;
    std::filesystem::path tempStoreDir_;  // made when no store folder was given
    std::unique_ptr<Gizmaro> gizmaro_;
};
