/*
 * Checks that a touch hits a picture only where its alpha map is opaque enough. A small generated
 * surface has opaque, clear and marked blocks, and a helper wraps it as an image at a given
 * texture scale. The tests probe points around block borders, the threshold and the edges, then
 * cover hidden and untouchable images, scaled textures and a ring with its own map size and
 * threshold.
 */
#include "ui/SmartImage.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

// 20 x 14 pixels in solid 2 x 2 blocks: the left half opaque, the right half
// clear, except for a few marked blocks.
Surface picture() {
    Surface s(SDL_CreateRGBSurfaceWithFormat(0, 20, 14, 32, SDL_PIXELFORMAT_RGBA32));
    // One block covers one pixel of the half-size map. RGBA32 keeps alpha in the fourth byte on
    // any byte order, and rows are stepped by pitch because they may be padded.
    auto block = [&](int bx, int by, std::uint8_t alpha) {
        for (int y = by * 2; y < by * 2 + 2; ++y)
            for (int x = bx * 2; x < bx * 2 + 2; ++x)
                static_cast<std::uint8_t*>(s->pixels)[y * s->pitch + x * 4 + 3] = alpha;
    };
    for (int by = 0; by < 7; ++by)
        for (int bx = 0; bx < 10; ++bx) block(bx, by, bx < 5 ? 255 : 0);
    block(0, 6, 32);   // exactly the threshold
    block(1, 6, 33);   // one above
    block(5, 3, 200);  // the block of (10, 7)
    block(9, 0, 255);  // top-right corner
    return s;
}

std::unique_ptr<SmartImage> image(float textureScale) {
    Surface src = picture();
    // The source surface is freed on return, so the page gets its own duplicate and the image
    // cannot rely on src after construction.
    auto page = std::make_shared<platform::TexturePage>(nullptr, SDL_DuplicateSurface(src.get()), textureScale);
    return std::make_unique<SmartImage>(src.get(), platform::Texture::whole(page, "fixture"));
}

TEST(SmartImage, HitsFollowTheAlphaOfTheMap) {
    auto img = image(1.0f);
    EXPECT_EQ(img->szerMapy(), 10);
    EXPECT_EQ(img->wysMapy(), 7);
    struct Case {
        const char* what;
        float x, y;
        bool hit;
    };
    // Coordinates are halved and cut to whole map pixels: (11.9, 7.9) gives (5, 3), whose alpha is
    // 200, while (12, 7) gives (6, 3), which is clear. Alpha has to exceed the threshold, so 32
    // misses and 33 hits.
    const Case cases[] = {
        {"opaque", 5, 5, true},
        {"transparent inside the bounds", 15, 5, false},
        {"alpha equal to the threshold", 1, 13, false},
        {"one above the threshold", 3, 13, true},
        {"(10, 7) reads map pixel (5, 3)", 10, 7, true},
        {"(11.9, 7.9) still map pixel (5, 3)", 11.9f, 7.9f, true},
        {"(12, 7) is map pixel (6, 3)", 12, 7, false},
        {"left and top edges are inside", 0, 0, true},
        {"just inside the right edge", 19.9f, 0.5f, true},
        {"the right edge is outside", 20, 0.5f, false},
        {"just inside the bottom edge", 5, 13.9f, true},
        {"the bottom edge is outside", 5, 14, false},
        {"left of the picture", -0.01f, 5, false},
    };
    for (const Case& c : cases) EXPECT_EQ(img->hitTest({c.x, c.y}) == img.get(), c.hit) << c.what;
}

TEST(SmartImage, VisibilityAndTouchability) {
    auto img = image(1.0f);
    struct Case {
        bool visible, touchable, hit;
    };
    // Touchable alone decides the hit; the hidden but touchable case still answers.
    for (const Case c : {Case{true, true, true}, Case{false, true, true}, Case{true, false, true},
                         Case{false, false, false}}) {
        img->setVisible(c.visible);
        img->setTouchable(c.touchable);
        EXPECT_EQ(img->hitTest({5, 5}) == img.get(), c.hit) << c.visible << c.touchable;
    }
    img->setVisible(false);
    EXPECT_TRUE(img->askedWhenHidden()) << "an invisible hit area still takes touches";
}

TEST(SmartImage, LargerTextureScalesReadTheSamePixels) {
    // The same picture from the 1.6 folder is 12.5 x 8.75 stage units.
    for (float scale : {1.2f, 1.6f}) {
        SCOPED_TRACE(scale);
        auto img = image(scale);
        EXPECT_EQ(img->hitTest({10 / scale, 7 / scale}), img.get()) << "map pixel (5, 3)";
        EXPECT_EQ(img->hitTest({12 / scale, 7 / scale}), nullptr) << "map pixel (6, 3)";
        EXPECT_EQ(img->hitTest({19.9f / scale, 0.5f / scale}), img.get()) << "top-right corner";
        EXPECT_EQ(img->hitTest({15 / scale, 5 / scale}), nullptr);
        // At scale 1.6 the width is 12.5 units, so x = 12.51 falls just past the edge.
        EXPECT_EQ(img->hitTest({20 / scale + 0.01f, 1}), nullptr) << "outside";
    }
}

TEST(SmartImage, TheRotationRingsMapAndThreshold) {
    Surface src = picture();
    auto page = std::make_shared<platform::TexturePage>(nullptr, SDL_DuplicateSurface(src.get()), 1.0f);
    // The last argument keeps the map at full size, 20 wide instead of 10, so (3, 13) is looked up
    // without halving and finds alpha 33.
    SmartImage ring(src.get(), platform::Texture::whole(page, "ring"), 1.0);
    ring.progAlfa = 64;
    EXPECT_EQ(ring.szerMapy(), 20);
    EXPECT_EQ(ring.hitTest({3, 13}), nullptr) << "33 is under 64";
    EXPECT_EQ(ring.hitTest({10.5f, 7}), &ring);
}

}  // namespace
