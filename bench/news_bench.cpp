// The news window against a loopback server that sends N pictures of
// 2048 x 2048 (10 a news): the driver's peak resident size, beside the same
// run without news, and its frame times while the pictures arrive. Then ten
// pictures as wide as the area that all fit, each of them drawn. And the
// two halves of a picture's way in: decoding its shown columns (off the main
// thread) and making its texture (on it).

#include "GraNaEkranie.h"
#include "platform/display/PngDecoder.h"
#include "platform/display/Texture.h"
#include "support/HeadlessRun.h"
#include "support/NewsFeed.h"
#include "support/PngBytes.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

constexpr int kFrames = 600;

nlohmann::json runOnce(const fs::path& dir, const std::string& server) {
    fs::remove_all(dir / "stores");
    fs::create_directories(dir / "stores");
    std::ofstream(dir / "stores" / "privacypolicy.json") << R"({"privacypolicyYES": true, "notchYES": false})";
    std::string args = "--store-dir stores --frame-ms 8 --frames " + std::to_string(kFrames) + " --report r.json";
    if (!server.empty()) args += " --news-server " + server;
    const testsupport::DriverRun r = testsupport::runDriver(dir, args);
    if (r.exitCode != 0) return nullptr;
    return testsupport::readJson(dir / "r.json");
}

void runNews(benchmark::State& state, int pictures, const std::string& png) {
    ::setenv("no_proxy", "127.0.0.1", 1);
    const testsupport::TempDir temp("news-bench");
    testsupport::LoopbackHttpServer server;
    testsupport::serveNews(server, pictures / 10, 10, png);
    nlohmann::json base, news;
    for (auto _ : state) {
        base = runOnce(temp.path, {});
        news = runOnce(temp.path, server.base());
    }
    if (!base.is_object() || !news.is_object()) {
        state.SkipWithError("the headless driver failed");
        return;
    }
    const double peak = news["peak_rss_kb"].get<double>() / 1024, basePeak = base["peak_rss_kb"].get<double>() / 1024;
    state.counters["peak_rss_MB"] = peak;
    state.counters["base_peak_rss_MB"] = basePeak;
    state.counters["over_base_MB"] = peak - basePeak;
    state.counters["frame_p99_ms"] = news["frame_ms_p99"].get<double>();
    state.counters["base_frame_p99_ms"] = base["frame_ms_p99"].get<double>();
    state.counters["requests"] = static_cast<double>(server.paths().size());
    state.counters["shown"] = news["news"].value("pictures", 0);
}

void NewsPictures2048(benchmark::State& state) {
    runNews(state, static_cast<int>(state.range(0)), testsupport::pngBytes(2048, 2048, {0x2B84B8, 0xFFC36B}));
}
BENCHMARK(NewsPictures2048)->Arg(10)->Arg(30)->Arg(200)->Iterations(1)->Unit(benchmark::kSecond);

void NewsPicturesThatFit(benchmark::State& state) {
    runNews(state, 10, testsupport::pngBytes(323, 1250, {0x2B84B8, 0xFFC36B}));
}
BENCHMARK(NewsPicturesThatFit)->Iterations(1)->Unit(benchmark::kSecond);

// A 2048 x 2048 picture's middle columns at texture scale 1.6 (518 of them).
void NewsPictureDecode(benchmark::State& state) {
    const std::string png = testsupport::pngBytes(2048, 2048, {0x2B84B8, 0xFFC36B});
    std::string error;
    for (auto _ : state)
        benchmark::DoNotOptimize(platform::decodePng(png, 2048, platform::middleColumns(2048, 517), error));
}
BENCHMARK(NewsPictureDecode)->Unit(benchmark::kMillisecond);

// The largest texture the window makes, 518 x 2048 pixels: made and freed.
void NewsPictureTexture(benchmark::State& state) {
    bench::GraNaEkranie screen(800, 480);
    std::string error;
    const std::optional<platform::Pixels> pixels =
        platform::decodePng(testsupport::pngBytes(2048, 2048), 2048, platform::middleColumns(2048, 517), error);
    for (auto _ : state) {
        platform::TextureRef t = platform::textureFromPixels(screen.app->renderer(), *pixels, 1.6f, "news");
        benchmark::DoNotOptimize(t);
    }
}
BENCHMARK(NewsPictureTexture)->Unit(benchmark::kMillisecond);

}  // namespace
