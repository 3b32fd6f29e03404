/*
 * Fills the stage with coloured shapes, a moving disc, a title and a button that flashes the
 * screen. makeDisc paints the textures pixel by pixel; build adds the objects to the stage and
 * leaves the motion to the main Juggler, which carries on after build returns.
 */
#pragma once

// A small scene that shows the display stack working until the game's own
// screens exist. Delete this file (and its two users) when they do.

#include "platform/app/Application.h"
#include "platform/display/Button.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/TextField.h"
#include "platform/tween/Juggler.h"

#include <SDL.h>

#include <cmath>
#include <memory>

namespace demo {

// A disc of `rgb` on a transparent square, made in memory.
inline platform::TextureRef makeDisc(SDL_Renderer* renderer, int size, Uint32 rgb, const char* name) {
    // RGBA32 means the bytes lie in the order R, G, B, A on any machine, which the px writes below
    // rely on.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return nullptr;
    const float r = size / 2.0f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // The half pixel measures from pixel centres and keeps the disc symmetric: at size 64,
            // x 0 gives -31.5 and x 63 gives 31.5.
            const float dx = x + 0.5f - r, dy = y + 0.5f - r;
            const bool in = dx * dx + dy * dy <= r * r;
            // Rows are stepped by pitch, since SDL may pad a row beyond size * 4 bytes.
            auto* px = static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4;
            px[0] = static_cast<Uint8>(rgb >> 16);
            px[1] = static_cast<Uint8>(rgb >> 8);
            px[2] = static_cast<Uint8>(rgb);
            // Pixels outside keep the colour and lose only their alpha, so smoothing at the rim
            // does not mix in another colour.
            px[3] = in ? 255 : 0;
        }
    auto page = platform::TexturePage::fromSurface(renderer, s, 1.0f, name);
    // Freed before the page is checked, so a failed page does not leak the surface.
    SDL_FreeSurface(s);
    return page ? platform::Texture::whole(page, name) : nullptr;
}

inline void build(platform::Application& app) {
    using namespace platform;
    Stage& stage = app.stage();
    stage.setColor(0x2A3B4C);
    auto* ground = stage.addChild(std::make_unique<Quad>(800.0f, 80.0f, 0x3C8C3C));
    ground->setY(400);

    const TextureRef disc = makeDisc(app.renderer(), 64, 0xFFFFFF, "disc");
    const Uint32 tints[] = {0xFF5050, 0x50FF50, 0x5050FF, 0xFFD040};
    for (int i = 0; i < 4; ++i) {
        auto* img = stage.addChild(std::make_unique<Image>(disc));
        img->setColor(tints[i]);
        // Half of the 64 pixel texture, so the disc turns about its centre. The last one, i = 3,
        // stands at x 390 with rotation 0.9.
        img->setPivot(32, 32);
        img->setPosition(120.0f + i * 90.0f, 120.0f);
        img->setRotation(0.3f * i);
    }

    auto* bouncer = stage.addChild(std::make_unique<Image>(disc));
    bouncer->setPivot(32, 32);
    bouncer->setPosition(600, 100);
    Juggler::main().tween(*bouncer, 1.2, Ease::BounceOut).y(360).repeatCount(0).reverse();

    auto* title = stage.addChild(std::make_unique<TextField>(800.0f, 60.0f, "Gizmaro", "DejaVuSans", 40.0f, 0xFFFFFF));
    title->setY(200);

    auto* button = stage.addChild(std::make_unique<Button>(makeDisc(app.renderer(), 96, 0xF0A020, "button")));
    button->setName("demoButton");
    button->setPosition(352, 280);
    auto* flash = stage.addChild(std::make_unique<Quad>(800.0f, 480.0f, 0xFFFFFF));
    flash->setAlpha(0);
    // The flash covers the whole 800 x 480 area, button included, and must let touches through to
    // it.
    flash->setTouchable(false);
    // The listener holds a handle, not a raw pointer: if the flash is gone when the button fires,
    // the test below ends the call.
    button->addEventListener(events::triggered, [flash = flash->handle()](Event&) {
        if (!flash) return;
        flash->setAlpha(0.8f);
        Juggler::main().tween(*flash.get(), 0.5).alpha(0);
    });
}

}  // namespace demo
