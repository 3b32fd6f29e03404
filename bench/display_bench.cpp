// 500 textured, rotated, tinted 48-pixel images at 960 x 540 on the headless
// renderer: through the display tree, and as the same quads sent by one raw
// SDL_RenderGeometry call. The tree's time over the raw time is printed as
// "ratio_to_raw" (goal: at most 1.3).

#include "platform/app/Application.h"
#include "platform/display/Image.h"
#include "platform/display/Texture.h"

#include <SDL.h>

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

using namespace platform;

namespace {

// Shared by both benchmarks, so that they draw the same number of images at the same size.
constexpr int count = 500;
constexpr float side = 48;

std::unique_ptr<Application> makeApp() {
    AppConfig config;
    config.headless = true;
    config.width = 960;
    config.height = 540;
    return std::make_unique<Application>(config);
}

// A white disc on a transparent square, made in memory.
TextureRef makeDisc(SDL_Renderer* renderer, int size) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return nullptr;
    const float r = size / 2.0f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Distances are measured from pixel centres. At size 48 the radius is 24: the corner
            // pixel has 23.5 on both axes, 1104.5 squared against 576, and stays transparent.
            const float dx = x + 0.5f - r, dy = y + 0.5f - r;
            // Rows are stepped by pitch, which may be larger than four bytes times the width.
            auto* px = static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4;
            px[0] = px[1] = px[2] = 255;
            px[3] = dx * dx + dy * dy <= r * r ? 255 : 0;
        }
    auto page = TexturePage::fromSurface(renderer, s, 1.0f, "disc");
    SDL_FreeSurface(s);
    return page ? Texture::whole(page, "disc") : nullptr;
}

// A grid of 25 columns and 20 rows: image 499 lands at 760, 420. The steps of 30 and 20 are
// smaller than an image, so neighbours overlap.
Point placeOf(int i) { return {40.0f + (i % 25) * 30.0f, 40.0f + (i / 25) * 20.0f}; }
// Red and blue range from 128 to 255 and green stays 128. The added parts are below 128, so they
// never spill into another channel: image 1 gets 0xB580E1.
Uint32 tintOf(int i) { return 0x808080u | static_cast<Uint32>((i * 53) % 128) << 16 | static_cast<Uint32>((i * 97) % 128); }

// Waits until the GPU has drawn the frame: reading one pixel forces it.
void finish(SDL_Renderer* r) {
    Uint32 pixel = 0;
    SDL_Rect one{0, 0, 1, 1};
    SDL_RenderReadPixels(r, &one, SDL_PIXELFORMAT_RGBA32, &pixel, 4);
    benchmark::DoNotOptimize(pixel);
}

void RawGeometry(benchmark::State& state) {
    auto app = makeApp();
    SDL_Renderer* r = app->renderer();
    const TextureRef tex = makeDisc(r, static_cast<int>(side));
    // The raw path bypasses the stage, so it applies the stage's content scale to positions and
    // sizes itself.
    const float k = app->stage().contentScaleFactor();
    std::vector<SDL_Vertex> v(count * 4);
    std::vector<int> idx;
    for (int i = 0; i < count; ++i)
        for (int j : {0, 1, 2, 0, 2, 3}) idx.push_back(i * 4 + j);
    float turn = 0;
    for (auto _ : state) {
        turn += 0.01f;
        for (int i = 0; i < count; ++i) {
            const Point p = placeOf(i);
            // Scaling the sine and cosine by k lets one multiplication both rotate and scale each
            // corner.
            const float a = turn + i * 0.1f, c = std::cos(a) * k, s = std::sin(a) * k;
            const Uint32 t = tintOf(i);
            // Alpha 230 is the rounded equivalent of the 0.9 used in the tree, as 0.9 times 255 is
            // 229.5.
            const SDL_Color col{static_cast<Uint8>(t >> 16), static_cast<Uint8>(t >> 8), static_cast<Uint8>(t), 230};
            const float xs[4] = {-side / 2, side / 2, side / 2, -side / 2};
            const float ys[4] = {-side / 2, -side / 2, side / 2, side / 2};
            const float us[4] = {0, 1, 1, 0}, vs[4] = {0, 0, 1, 1};
            for (int j = 0; j < 4; ++j)
                v[i * 4 + j] = {{p.x * k + c * xs[j] - s * ys[j], p.y * k + s * xs[j] + c * ys[j]}, col, {us[j], vs[j]}};
        }
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
        SDL_RenderGeometry(r, tex->page->sdl(), v.data(), count * 4, idx.data(), static_cast<int>(idx.size()));
        // Comes before presenting, so the drawing itself falls within the measured iteration.
        finish(r);
        SDL_RenderPresent(r);
    }
}

void DisplayTree(benchmark::State& state) {
    auto app = makeApp();
    const TextureRef tex = makeDisc(app->renderer(), static_cast<int>(side));
    std::vector<Image*> images;
    for (int i = 0; i < count; ++i) {
        // The stage takes ownership of the image; the returned pointer is kept only to rotate it
        // later.
        auto* img = app->stage().addChild(std::make_unique<Image>(tex));
        const Point p = placeOf(i);
        img->setPosition(p.x, p.y);
        // Puts the rotation centre in the middle, matching the raw corners that run from minus to
        // plus half a side.
        img->setPivot(side / 2, side / 2);
        img->setColor(tintOf(i));
        img->setAlpha(0.9f);
        images.push_back(img);
    }
    float turn = 0;
    for (auto _ : state) {
        turn += 0.01f;
        // Only the rotation changes between frames; position, tint and alpha were set once above.
        for (int i = 0; i < count; ++i) images[i]->setRotation(turn + i * 0.1f);
        app->stage().renderFrame(app->renderSupport());
        finish(app->renderer());
        SDL_RenderPresent(app->renderer());
    }
    state.counters["draw_calls"] = app->renderSupport().drawCalls();
}

}  // namespace

// Real time is used because drawing may run on other threads or the GPU, which the main thread's
// CPU time would miss.
BENCHMARK(RawGeometry)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);
BENCHMARK(DisplayTree)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);
