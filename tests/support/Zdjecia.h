#pragma once

#include "platform/app/Application.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace testsupport {

// Where a test's pictures go: $GIZMARO_SHOTS_DIR, else `folder` in the build folder.
inline std::filesystem::path folderZdjec(const std::string& folder) {
    const char* env = std::getenv("GIZMARO_SHOTS_DIR");
    std::filesystem::path dir = env && *env ? std::filesystem::path(env) : std::filesystem::path(GIZMARO_BUILD_DIR) / folder;
    std::filesystem::create_directories(dir);
    return dir;
}

// Runs one frame and writes what the window shows as a PNG; false when it could not be read or written.
inline bool zdjecieKlatki(platform::Application& app, const std::filesystem::path& png) {
    bool ok = false;
    app.setAfterDraw([&] {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(app.renderer(), &w, &h);
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        ok = s && SDL_RenderReadPixels(app.renderer(), nullptr, SDL_PIXELFORMAT_RGBA32, s->pixels, s->pitch) == 0 &&
             IMG_SavePNG(s, png.string().c_str()) == 0;
        SDL_FreeSurface(s);
        app.setAfterDraw(nullptr);
    });
    app.runFrame();
    return ok;
}

}  // namespace testsupport
