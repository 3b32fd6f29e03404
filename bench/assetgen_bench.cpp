#include "assetgen/AtlasPacker.h"
#include "platform/crypto/TextCipher.h"

#include <benchmark/benchmark.h>

#include <string>

// Deciphering the level catalogue at start-up: a catalogue of about 300 KB.
static void BM_DecipherCatalogue(benchmark::State& state) {
    std::string plain;
    while (plain.size() < 300000)
        plain += "<p k=\"dynamiczne::Box\" id=\"" + std::to_string(plain.size()) + "\" x=\"120\" y=\"300\" r=\"0\" s=\"1\" w=\"2\"/>\n";
    const platform::TextCipher cipher("DuvenPalk");
    const std::string hex = cipher.encipher(plain);
    for (auto _ : state) benchmark::DoNotOptimize(cipher.decipher(hex));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * plain.size()));
}
BENCHMARK(BM_DecipherCatalogue)->Unit(benchmark::kMillisecond);

// Packing 400 pictures of mixed sizes, as the asset tool does for one scale.
static void BM_PackAtlas(benchmark::State& state) {
    std::vector<assetgen::AtlasEntry> entries;
    for (int i = 0; i < 400; ++i) {
        assetgen::Picture p(10 + (i * 37) % 150, 10 + (i * 53) % 120);
        p.rgba.assign(p.rgba.size(), 255);
        entries.push_back({"t" + std::to_string(i), assetgen::TrimmedPicture::trim(p)});
    }
    for (auto _ : state) benchmark::DoNotOptimize(assetgen::AtlasPacker::pack(entries));
}
BENCHMARK(BM_PackAtlas)->Unit(benchmark::kMillisecond);
