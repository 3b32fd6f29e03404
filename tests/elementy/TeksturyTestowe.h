/*
 * Writes grey PNG files into a new temporary folder, loads them through its own AssetManager and
 * makes that manager current. The destructor puts the earlier manager back and deletes the folder,
 * so objects whose lives overlap must end in reverse order of creation.
 */
#pragma once

#include "platform/assets/AssetManager.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

// A throw-away asset folder of plain opaque pictures of given sizes (scale
// 1), loaded into the current asset manager for the life of the object.
class TeksturyTestowe {
public:
    struct Obraz {
        std::string nazwa;
        int w, h;
    };

    explicit TeksturyTestowe(const std::vector<Obraz>& obrazy) {
        static int licznik = 0;
        // The process id keeps parallel test runs apart and the counter keeps objects within one
        // run apart: process 812 gets gizmaro-widoki-812-0, then gizmaro-widoki-812-1.
        folder_ = std::filesystem::temp_directory_path() /
                  ("gizmaro-widoki-" + std::to_string(::getpid()) + "-" + std::to_string(licznik++));
        // Process ids get reused, so a run that ended early may have left pictures under this
        // name.
        std::filesystem::remove_all(folder_);
        for (const char* podfolder : {"x1", "xmls", "particles", "sounds", "fonts"}) {
            std::filesystem::create_directories(folder_ / podfolder);
        }
        for (const Obraz& o : obrazy) {
            SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, o.w, o.h, 32, SDL_PIXELFORMAT_RGBA32);
            SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 200, 200, 200, 255));
            // A failed save is recorded without leaving the constructor, so the surface is still
            // freed.
            EXPECT_EQ(IMG_SavePNG(s, (folder_ / "x1" / (o.nazwa + ".png")).c_str()), 0) << IMG_GetError();
            SDL_FreeSurface(s);
        }
        assets_ = platform::AssetManager::create(1.0f, folder_, nullptr);
        assets_->loadAll();
        // Must be read before setCurrent replaces it, or the destructor would have nothing to
        // restore.
        poprzedni_ = platform::AssetManager::current();
        platform::AssetManager::setCurrent(assets_.get());
    }
    ~TeksturyTestowe() {
        // Runs before assets_ is destroyed as a member, so the current pointer does not outlive
        // its manager.
        platform::AssetManager::setCurrent(poprzedni_);
        std::filesystem::remove_all(folder_);
    }
    TeksturyTestowe(const TeksturyTestowe&) = delete;
    TeksturyTestowe& operator=(const TeksturyTestowe&) = delete;

    platform::AssetManager& assets() { return *assets_; }

private:
    std::filesystem::path folder_;
    std::unique_ptr<platform::AssetManager> assets_;
    // Borrowed, not owned.
    platform::AssetManager* poprzedni_ = nullptr;
};
