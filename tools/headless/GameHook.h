#pragma once

#include "headless/HeadlessDriver.h"

#include "platform/worker/Worker.h"

#include <filesystem>
#include <memory>

class Game;
class Gizmaro;

// The game in the headless driver: built on the driver's application with
// the driver's store and asset folders; adds the report fields screen,
// energy and stores. --worker inline (the default) handles each message to
// the worker as it is sent; --worker thread runs the worker on its thread
// and gives it, as a real frame does, the time to handle everything sent
// in a frame before the next one, so both modes run the same.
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
    platform::Worker::Mode mode_ = platform::Worker::Mode::Inline;
    std::unique_ptr<Gizmaro> gizmaro_;
};
