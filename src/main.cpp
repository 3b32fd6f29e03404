#include "Gizmaro.h"
#include "platform/app/Application.h"
#include "platform/assets/AssetFolders.h"

int main(int, char**) {
    platform::AppConfig config;
    config.width = 960;
    config.height = 540;
    config.fontFolder = (platform::assetRoot() / "fonts").string();
    platform::Application app(config);
    if (!app.ok()) return 1;
    Gizmaro gizmaro(app, Gizmaro::Ustawienia{});
    app.run();
    return 0;
}
