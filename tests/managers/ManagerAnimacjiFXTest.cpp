#include "core/Assets.h"
#include "managers/ManagerAnimacjiFX.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace {

class ManagerAnimacjiFXTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "gizmaro-fx-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root = pattern;
        std::filesystem::create_directories(root / "x1");
        // Written out of order: the clip's order comes from the names.
        for (const char* name : {"blur1_0002", "blur1_0010", "blur1_0001", "box_explosion1_0001", "box_explosion1_0002"}) {
            SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32);
            IMG_SavePNG(s, (root / "x1" / (std::string(name) + ".png")).c_str());
            SDL_FreeSurface(s);
        }
        ASSERT_TRUE(Assets::init(root, nullptr));
        Assets::assetManager()->loadAll();
        fx.wyczysc();
    }
    void TearDown() override {
        fx.wyczysc();
        Assets::zwolnij();
        std::filesystem::remove_all(root);
    }
    static std::vector<std::string> frameNames(platform::MovieClip& clip) {
        std::vector<std::string> names;
        for (int i = 0; i < clip.numFrames(); ++i) {
            clip.setCurrentFrame(i);
            names.push_back(clip.texture()->name);
        }
        return names;
    }
    std::filesystem::path root;
    ManagerAnimacjiFX& fx = ManagerAnimacjiFX::instancja();
};

TEST_F(ManagerAnimacjiFXTest, ClipsAreMadeFromTheirPrefixInNameOrder) {
    auto clip = fx.pobierzAnimacje("blur1_", 16);
    EXPECT_EQ(clip->name(), "blur1_");
    EXPECT_EQ(clip->fps(), 16);
    EXPECT_EQ(frameNames(*clip), (std::vector<std::string>{"blur1_0001", "blur1_0002", "blur1_0010"}));
}

TEST_F(ManagerAnimacjiFXTest, AGivenBackClipComesBackAsItWasLeft) {
    auto blur = fx.pobierzAnimacje("blur1_", 16);
    blur->setCurrentFrame(2);
    blur->setLoop(false);
    platform::MovieClip* given = blur.get();
    fx.oddaj(std::move(blur));

    auto boom = fx.pobierzAnimacje("box_explosion1_", 22);
    EXPECT_NE(boom.get(), given) << "a free clip of another name is not used";
    EXPECT_EQ(boom->numFrames(), 2);
    EXPECT_EQ(fx.ileWolnych(), 1u);

    auto again = fx.pobierzAnimacje("blur1_", 30);
    EXPECT_EQ(again.get(), given);
    EXPECT_EQ(again->currentFrame(), 2);
    EXPECT_FALSE(again->loop());
    EXPECT_EQ(again->fps(), 16) << "the rate matters only when a clip is made";
    EXPECT_EQ(fx.ileWolnych(), 0u);
}

TEST_F(ManagerAnimacjiFXTest, FreeClipsOfOneNameComeBackOldestFirst) {
    auto a = fx.pobierzAnimacje("blur1_", 16);
    auto b = fx.pobierzAnimacje("blur1_", 16);
    platform::MovieClip* first = a.get();
    fx.oddaj(std::move(a));
    fx.oddaj(std::move(b));
    EXPECT_EQ(fx.pobierzAnimacje("blur1_", 16).get(), first);
}

}  // namespace
