/*
 * Works out where assets are found: the folder name for a texture scale and the root folder.
 */
#include "platform/assets/AssetFolders.h"

#include <SDL.h>

#include <array>
#include <charconv>
#include <cstdlib>

namespace platform {

std::string textureFolderName(float scale) {
    std::array<char, 32> buffer{};
    // to_chars ignores the locale, so the decimal sign stays a point.
    auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), scale);
    if (ec != std::errc()) return "x1";
    return "x" + std::string(buffer.data(), end);
}

std::filesystem::path assetRoot(const std::filesystem::path& explicitRoot) {
    if (!explicitRoot.empty()) return explicitRoot;
    if (const char* env = std::getenv("GIZMARO_ASSETS"); env && *env) return env;
    std::filesystem::path base;
    // SDL allocates this string; without one the result is the relative path "assets".
    if (char* sdlBase = SDL_GetBasePath()) {
        base = sdlBase;
        SDL_free(sdlBase);
    }
    return base / "assets";
}

}  // namespace platform
