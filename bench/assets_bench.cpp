/*
 * Times loading a whole asset folder and looking up one frame sequence by name prefix. Both
 * benchmarks read the same synthetic folder, which is written to the temporary directory on first
 * use and deleted when the process exits. Its process id in the name keeps parallel runs apart.
 */
#include <benchmark/benchmark.h>

#include "platform/assets/AssetManager.h"

#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

// One 1024 x 1024 atlas page cut into 400 pictures of 48 x 48 pixels, named
// like frame sequences ("frame017_0003").
struct AtlasFolder {
    AtlasFolder() {
        root = fs::temp_directory_path() / ("gizmaro-bench-assets-" + std::to_string(::getpid()));
        for (const char* sub : {"x1", "xmls", "particles", "sounds", "fonts"}) fs::create_directories(root / sub);
        SDL_Surface* page = SDL_CreateRGBSurfaceWithFormat(0, 1024, 1024, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(page, nullptr, SDL_MapRGBA(page->format, 200, 120, 40, 255));
        IMG_SavePNG(page, (root / "x1" / "atlas0.png").c_str());
        SDL_FreeSurface(page);
        std::ofstream xml(root / "x1" / "atlas0.xml");
        xml << "<TextureAtlas imagePath=\"atlas0.png\">";
        // Eight frames per sequence make 50 sequences: picture 203 is named frame025_0003 and sits
        // in column 3, row 10, at x 150, y 500. The 50-pixel cells leave two pixels between
        // pictures and use 1000 of the page's 1024.
        for (int i = 0; i < 400; ++i) {
            char name[32];
            std::snprintf(name, sizeof name, "frame%03d_%04d", i / 8, i % 8);
            xml << "<SubTexture name=\"" << name << "\" x=\"" << (i % 20) * 50 << "\" y=\"" << (i / 20) * 50
                << "\" width=\"48\" height=\"48\" frameX=\"-1\" frameY=\"-1\" frameWidth=\"50\" frameHeight=\"50\"/>";
        }
        xml << "</TextureAtlas>";
    }
    ~AtlasFolder() { fs::remove_all(root); }
    fs::path root;
};

AtlasFolder& folder() {
    static AtlasFolder f;
    return f;
}

void BM_LoadAtlasPage(benchmark::State& state) {
    for (auto _ : state) {
        // The manager is created and destroyed inside the loop, so both costs are part of the
        // measured time.
        auto assets = platform::AssetManager::create(1.0f, folder().root, nullptr);
        assets->loadAll();
        benchmark::DoNotOptimize(assets->texture("frame000_0000"));
    }
}
BENCHMARK(BM_LoadAtlasPage)->Unit(benchmark::kMillisecond);

void BM_SequenceByPrefix(benchmark::State& state) {
    auto assets = platform::AssetManager::create(1.0f, folder().root, nullptr);
    assets->loadAll();
    // The prefix matches eight names, frame025_0000 to frame025_0007.
    for (auto _ : state) benchmark::DoNotOptimize(assets->textures("frame025_"));
}
BENCHMARK(BM_SequenceByPrefix);

}  // namespace
