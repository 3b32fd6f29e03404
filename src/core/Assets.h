#pragma once

#include "platform/assets/AssetManager.h"

#include <SDL.h>

#include <filesystem>
#include <memory>

// The one asset manager of the game, made for the texture scale of the
// screen (Gizmaro::skalaTekstur) over the asset folders.
class Assets {
public:
    // Null before init, or when the asset folder is missing.
    static platform::AssetManager* assetManager() { return manager_.get(); }
    // False (and a line on stderr) when the asset folder is missing.
    static bool init(const std::filesystem::path& root, SDL_Renderer* renderer);
    // Loads files for `budzet` seconds of work (0: the next file alone); the
    // share loaded so far, 0..1.
    static double krok(double budzet = 0);
    static bool zaladowane();
    static void zwolnij();

private:
    static std::unique_ptr<platform::AssetManager> manager_;
};
