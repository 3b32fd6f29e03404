// assetgen: builds the game's asset folders from content/.
//   assetgen --content DIR --out DIR [--jobs N]
// The catalogue key text comes from the environment (GIZMARO_CATALOGUE_KEY)
// or, when that is unset, from the build setting. It is never printed.
#include "BuildSettings.h"
#include "assetgen/AssetBuild.h"
#include "assetgen/AssetError.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>
#include <thread>

namespace {

// Status 2 marks a wrong command line, while a failed build ends with 1.
int usage() {
    std::cerr << "usage: assetgen --content DIR --out DIR [--jobs N]\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    assetgen::AssetBuild::Options options;
    // hardware_concurrency may return 0 when the count is unknown, which becomes 1 job; 16 threads
    // are cut to 8.
    options.jobs = std::max(1u, std::min(8u, std::thread::hardware_concurrency()));
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Every option takes a value, so none may stand last. This check also keeps each argv[++i]
        // below within range.
        if (i + 1 >= argc) return usage();
        // The increment consumes the value, so the loop resumes at the next option, and a repeated
        // option replaces the earlier one. For --jobs, atoi gives 0 for text that is no number,
        // which is raised to 1.
        if (arg == "--content") options.content = argv[++i];
        else if (arg == "--out") options.out = argv[++i];
        else if (arg == "--jobs") options.jobs = static_cast<unsigned>(std::max(1, std::atoi(argv[++i])));
        else return usage();
    }
    if (options.content.empty() || options.out.empty()) return usage();
    const char* key = std::getenv("GIZMARO_CATALOGUE_KEY");
    // getenv returns null only for an unset variable, so one set to empty text still takes the
    // place of the build setting.
    options.catalogueKey = key ? key : build_settings::catalogueKey;

    // A steady clock keeps the reported time right when the system time is changed during a build.
    const auto start = std::chrono::steady_clock::now();
    try {
        const assetgen::AssetBuild::Summary s = assetgen::AssetBuild::run(options);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        std::string pages;
        // Joins the counts with slashes, as in 2/3/5 for three scales.
        for (std::size_t p : s.pagesPerScale) pages += (pages.empty() ? "" : "/") + std::to_string(p);
        std::printf("assetgen: %zu pictures from %zu SVG files (pages per scale %s), %zu sounds, %zu particles, "
                    "%zu fonts in %.1f s\n",
                    s.pictures, s.sources, pages.c_str(), s.sounds, s.particles, s.fonts, seconds);
    } catch (const assetgen::AssetError& e) {
        std::cerr << "assetgen: error: " << e.what() << "\n";
        return 1;
    } catch (const std::exception& e) {
        // Other standard exceptions, such as running out of memory, also end in a message and
        // status 1 instead of terminating the program.
        std::cerr << "assetgen: error: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
