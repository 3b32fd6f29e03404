/*
 * Creates the game on the driver's application, gives it a store folder and lets the driver's
 * report read its state. The constructor only registers an option and callbacks, as no game exists
 * yet; start() builds it from the parsed settings and stop() destroys it. Callbacks that reach
 * through gizmaro_ therefore check for null first.
 */
#include "headless/GameHook.h"

#include "Gizmaro.h"
#include "core/WorkerKomunikator.h"
#include "managers/ManagerZyc.h"
#include "platform/store/Store.h"

#include <cstdlib>

namespace fs = std::filesystem;

GameHook::GameHook(HeadlessDriver& driver) : driver_(driver) {
    driver_.addOption("worker", 1, "inline|thread", [this](const HeadlessDriver::Args& a) -> std::string {
        if (a[0] == "inline") mode_ = platform::Worker::Mode::Inline;
        else if (a[0] == "thread") mode_ = platform::Worker::Mode::Thread;
        else return "--worker is inline or thread";
        return {};
    });
    driver_.afterEachFrame([this] {
        Game* g = game();
        if (g && g->workerKomunikator()) g->workerKomunikator()->czekajNaWorkera();
    });
    driver_.setReportField("screen", [this]() -> nlohmann::json {
        Game* game = gizmaro_ ? gizmaro_->game() : nullptr;
        if (!game || game->idBiezacegoEkranu() < 0) return nullptr;
        return game->idBiezacegoEkranu();
    });
    driver_.setReportField("energy", []() -> nlohmann::json {
        const auto& life = ManagerZyc::instance().life;
        return life ? nlohmann::json(*life) : nlohmann::json(nullptr);
    });
    driver_.setReportField("stores", [this] {
        // Each store as its file holds it now.
        nlohmann::json stores = nlohmann::json::object();
        std::error_code ec;
        // With the error code, a folder that cannot be opened gives an empty loop, and the field
        // stays an empty object.
        for (const auto& entry : fs::directory_iterator(storeDir_, ec)) {
            if (entry.path().extension() != ".json") continue;
            // Read as the game reads it: a FIFO, a huge or a deep file is no hang or crash here either.
            platform::Store::FileContents contents = platform::Store::readFile(entry.path());
            // The key is the file name without .json; a store that cannot be read still appears,
            // as a marker object.
            stores[entry.path().stem().string()] =
                contents.data ? std::move(*contents.data) : nlohmann::json{{"unreadable", true}};
        }
        return stores;
    });
    driver_.setReportField("notices", [this]() -> nlohmann::json {
        Game* game = gizmaro_ ? gizmaro_->game() : nullptr;
        return game ? nlohmann::json(game->pokazaneKomunikaty()) : nlohmann::json::array();
    });
}

GameHook::~GameHook() {
    // The game is destroyed before the folder its stores live in is deleted.
    stop();
    std::error_code ec;
    // Only a folder made by start() is removed; one given with --store-dir stays.
    if (!tempStoreDir_.empty()) fs::remove_all(tempStoreDir_, ec);
}

void GameHook::start(platform::Application& app) {
    if (!driver_.storeDir().empty()) {
        storeDir_ = driver_.storeDir();
    } else {
        // Never the player's own stores.
        std::string pattern = (fs::temp_directory_path() / "gizmaro-headless-stores-XXXXXX").string();
        // mkdtemp replaces the X's in place, so pattern then holds the real folder name.
        if (mkdtemp(pattern.data())) tempStoreDir_ = storeDir_ = pattern;
    }
    // Set before Gizmaro is constructed, so its constructor already works in this folder.
    platform::Store::setDirectory(storeDir_);
    Gizmaro::Ustawienia ustawienia;
    ustawienia.katalogAssetow = driver_.assetsDir();
    ustawienia.trybWorkera = mode_;
    gizmaro_ = std::make_unique<Gizmaro>(app, std::move(ustawienia));
    if (!gizmaro_->dziala()) driver_.fail(1);  // another run holds these stores
}

Game* GameHook::game() const { return gizmaro_ ? gizmaro_->game() : nullptr; }

void GameHook::stop() { gizmaro_.reset(); }
