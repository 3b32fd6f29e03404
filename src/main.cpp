#include "demo/DemoScene.h"
#include "platform/app/Application.h"

#include <SDL.h>

#include <cstdlib>
#include <string>

int main(int, char**) {
    platform::AppConfig config;
    if (const char* assets = std::getenv("GIZMARO_ASSETS")) {
        config.fontFolder = std::string(assets) + "/fonts";
    } else if (char* base = SDL_GetBasePath()) {
        config.fontFolder = std::string(base) + "assets/fonts";
        SDL_free(base);
    }
    platform::Application app(config);
    if (!app.ok()) return 1;
    demo::build(app);
    app.run();
    return 0;
}
