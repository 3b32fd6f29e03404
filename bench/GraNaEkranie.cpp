/*
 * Starts a headless application, computes the metrics and loads the assets for its renderer, in
 * that order, as the asset manager is created from the texture scale and the application's
 * renderer. Separately, it hands a simulation worker its board height, its records and the start
 * signal as three consecutive messages.
 */
#include "GraNaEkranie.h"

#include "Gizmaro.h"
#include "platform/assets/AssetFolders.h"
#include "platform/worker/ByteBuffer.h"
#include "platform/worker/Message.h"
#include "workerSystem/MessageType.h"
#include "workerSystem/SimulationWorker.h"

#include <SDL.h>

#include <filesystem>

namespace bench {

namespace {

std::filesystem::path folderAssetow() {
    std::filesystem::path root = platform::assetRoot();
    if (std::filesystem::is_directory(root)) return root;
    if (char* base = SDL_GetBasePath()) {
        // SDL returns the executable's folder, so /b/bench/ gives /b/bench/../assets. Without a
        // base path the original root is returned, existing or not.
        root = std::filesystem::path(base) / ".." / "assets";
        SDL_free(base);
    }
    return root;
}

}  // namespace

GraNaEkranie::GraNaEkranie(int szer, int wys) {
    platform::AppConfig config;
    config.headless = true;
    config.width = szer;
    config.height = wys;
    app = std::make_unique<platform::Application>(config);
    Gizmaro::obliczMetryki(szer, wys, 160);
    assets = platform::AssetManager::create(static_cast<float>(Gizmaro::skalaTekstur), folderAssetow(),
                                            app->renderer());
    if (!assets) return;
    assets->loadAll();
    platform::AssetManager::setCurrent(assets.get());
}

GraNaEkranie::~GraNaEkranie() {
    // This body runs before the members are destroyed, so the current pointer is cleared first;
    // assets then goes before app, being declared after it.
    if (assets) platform::AssetManager::setCurrent(nullptr);
}

void zbudujIUruchom(SimulationWorker& worker, const std::vector<RekordPrzeszkody>& rekordy, double wysokosc) {
    platform::ByteBuffer b;
    Rekordy::zapiszPrzeszkody(b, rekordy);
    platform::Message m;
    m.code = MessageType::BOARD_HEIGHT;
    m.values[0] = wysokosc;
    m.valueCount = 1;
    worker.onChannelMessage(m);
    m.code = MessageType::BUILD_BOARD;
    // The message object is reused, so the height's value count must be reset.
    m.valueCount = 0;
    m.bytes.assign(b.bytes().begin(), b.bytes().end());
    worker.onChannelMessage(m);
    m.code = MessageType::START;
    worker.onChannelMessage(m);
}

}  // namespace bench
