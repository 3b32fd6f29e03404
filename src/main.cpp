#include "Gizmaro.h"
#include "platform/app/Application.h"
#include "platform/assets/AssetFolders.h"

int main(int, char**) {
    platform::AppConfig config;
    config.width = 960;
    config.height = 540;
    // The smallest window that still draws the 800 x 480 stage at full size.
    config.minWidth = 800;
    config.minHeight = 480;
    config.fontFolder = (platform::assetRoot() / "fonts").string();
    platform::Application app(config);
    if (!app.ok()) return 1;
    Gizmaro gizmaro(app, Gizmaro::Ustawienia{});
    if (!gizmaro.dziala()) return 1;
    app.run();
    return 0;
}
