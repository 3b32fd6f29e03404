/*
 * Builds the fixture art into throwaway folders and reads the result back from XML and PNG into
 * platform::Texture, so what the tool writes is checked through the type the game uses. loadFolder
 * turns one scale folder into a map from name to texture, which the first test compares with a
 * hand-written table in stage units, the same table for each scale. The other tests feed in broken
 * or clashing SVG, drive AtlasPacker directly with pictures from solid, and compare a build with
 * one job against a build with four.
 */
#include "TempFolder.h"
#include "assetgen/AssetBuild.h"
#include "assetgen/AssetError.h"
#include "assetgen/AtlasPacker.h"
#include "platform/display/Texture.h"

#include <SDL_image.h>
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <fstream>
#include <map>

using assetgen::AssetBuild;
using assetgen::AssetError;
using assetgen::AtlasEntry;
using assetgen::AtlasPacker;
using assetgen::Picture;
using assetgen::TrimmedPicture;

namespace {

const std::filesystem::path fixtureArt = std::filesystem::path(GIZMARO_TEST_DATA) / "assetgen" / "art";

// Every texture of one scale folder, read back as the game reads it.
std::map<std::string, platform::Texture> loadFolder(const std::filesystem::path& folder, float scale) {
    std::map<std::string, platform::Texture> textures;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != ".xml") continue;
        pugi::xml_document doc;
        // The checks here are EXPECT and not ASSERT because a fatal gtest assertion can only be
        // used in a function that returns void.
        EXPECT_TRUE(doc.load_file(entry.path().c_str())) << entry.path();
        const pugi::xml_node atlas = doc.child("TextureAtlas");
        SDL_Surface* surface = IMG_Load((folder / atlas.attribute("imagePath").value()).c_str());
        EXPECT_NE(surface, nullptr) << IMG_GetError();
        // One page is made per XML file and shared by all the textures cut from it. The surface is
        // freed at once, while alphaAt is asked much later through t.page, so the page has to
        // stand without the surface.
        auto page = platform::TexturePage::fromSurface(nullptr, surface, scale, entry.path().string());
        SDL_FreeSurface(surface);
        for (const pugi::xml_node sub : atlas.children("SubTexture")) {
            platform::Texture t;
            t.page = page;
            t.name = sub.attribute("name").value();
            t.region = {sub.attribute("x").as_int(), sub.attribute("y").as_int(), sub.attribute("width").as_int(),
                        sub.attribute("height").as_int()};
            // pugixml gives 0 for a missing attribute, so an entry written without frame
            // attributes comes back with zeros here and not as an error.
            t.frameX = sub.attribute("frameX").as_int();
            t.frameY = sub.attribute("frameY").as_int();
            t.frameWidth = sub.attribute("frameWidth").as_int();
            t.frameHeight = sub.attribute("frameHeight").as_int();
            // The map is keyed by name alone, so a name has to be unique across all the atlases of
            // a folder, not just within one. emplace keeps the first texture and reports false for
            // the second.
            EXPECT_TRUE(textures.emplace(t.name, t).second) << "twice: " << t.name;
        }
    }
    return textures;
}

// Every byte is 255, alpha included, so trimming finds no clear border to cut and the picture
// keeps its full w by h. The packer test relies on that for its sizes.
TrimmedPicture solid(int w, int h) {
    Picture p(w, h);
    std::fill(p.rgba.begin(), p.rgba.end(), 255);
    return TrimmedPicture::trim(p);
}

}  // namespace

// gtest makes a new fixture object for each test, so each one starts with an empty output folder
// that is removed when it ends.
class AtlasBuild : public ::testing::Test {
protected:
    TempFolder out;
};

TEST_F(AtlasBuild, EveryScaleHoldsTheSameTexturesAtTheSameStageSize) {
    const AssetBuild::Summary summary = AssetBuild::buildArt(fixtureArt, out.path(), 1);
    // The three lamp pictures are frames of one source and the other four names have a source
    // each: 1 + 4 = 5 sources, 3 + 4 = 7 pictures.
    EXPECT_EQ(summary.sources, 5u);
    EXPECT_EQ(summary.pictures, 7u);

    // name -> stage size (w, h), trimmed box (left, top, w, h) in stage units
    struct Expect {
        float w, h;
        float left, top, boxW, boxH;
    };
    // box_margin is a 50 by 40 picture whose drawing is 30 by 20 and starts 10 from the left and 5
    // from the top. At a scale of 2 that would be a region 60 wide with frameX -20, and dividing
    // by the scale gives 30 and 10 again. The lamp boxes differ from frame to frame because each
    // frame is trimmed on its own.
    const std::map<std::string, Expect> expected{
        {"box_margin", {50, 40, 10, 5, 30, 20}},
        {"lamp_0000", {20, 20, 0, 10, 5, 5}},
        {"lamp_0001", {20, 20, 5, 5, 5, 5}},
        {"lamp_0002", {20, 20, 10, 0, 5, 5}},
        {"step0001", {10, 10, 0, 0, 10, 10}},
        {"step0002", {10, 10, 0, 0, 10, 5}},
        {"empty", {10, 15, 0, 0, 0, 0}},
    };
    for (const double scale : AssetBuild::scales) {
        SCOPED_TRACE(AssetBuild::scaleFolder(scale));
        const auto textures = loadFolder(out.path() / AssetBuild::scaleFolder(scale), static_cast<float>(scale));
        // With equal sizes and every expected name found below, a surplus texture fails as surely
        // as a missing one.
        ASSERT_EQ(textures.size(), expected.size());
        for (const auto& [name, e] : expected) {
            SCOPED_TRACE(name);
            const auto found = textures.find(name);
            ASSERT_NE(found, textures.end());
            const platform::Texture& t = found->second;
            EXPECT_FLOAT_EQ(t.width(), e.w);
            EXPECT_FLOAT_EQ(t.height(), e.h);
            // Frame offsets run from the trimmed region back to the corner of the full picture, so
            // they are zero or negative, and the left and top margins are their negated values.
            EXPECT_LE(t.frameX, 0);
            EXPECT_LE(t.frameY, 0);
            // A picture with nothing drawn has no box to compare. It still has to exist, keep its
            // 10 by 15 stage size and be clear in the middle.
            if (e.boxW == 0) {
                EXPECT_EQ(t.alphaAt(e.w / 2, e.h / 2), 0);
                continue;
            }
            EXPECT_FLOAT_EQ(-t.frameX / t.scale(), e.left);
            EXPECT_FLOAT_EQ(-t.frameY / t.scale(), e.top);
            EXPECT_FLOAT_EQ(t.region.w / t.scale(), e.boxW);
            EXPECT_FLOAT_EQ(t.region.h / t.scale(), e.boxH);
            // The pixels agree with the offsets: inside the box opaque, just outside clear.
            EXPECT_EQ(t.alphaAt(e.left + e.boxW / 2, e.top + e.boxH / 2), 255);
            // The point half a unit outside the box lies in the picture only when there is a
            // margin on that side, hence the condition.
            if (e.left > 0) {
                EXPECT_EQ(t.alphaAt(e.left - 0.5f, e.top + e.boxH / 2), 0);
            }
            if (e.top > 0) {
                EXPECT_EQ(t.alphaAt(e.left + e.boxW / 2, e.top - 0.5f), 0);
            }
        }
    }
}

TEST_F(AtlasBuild, BrokenOrClashingSvgStopsTheBuildNamingTheFile) {
    struct Case {
        const char* file;
        const char* text;
        const char* part;
    };
    const Case cases[] = {
        {"bad/torn.svg", "<svg width=\"10\" height=\"10\"><rect", "torn.svg: broken SVG"},
        {"bad/nosize.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\"/>", "nosize.svg: the <svg> element needs"},
        {"bad/a/twin.svg", "<svg width=\"1\" height=\"1\"/>", "also made by"},
    };
    for (const Case& c : cases) {
        TempFolder art;
        art.write(c.file, c.text);
        // Textures are named by the file's stem without its folder, so a/twin.svg and b/twin.svg
        // clash. The second file is written for this case only.
        if (std::string(c.file).find("twin") != std::string::npos) art.write("bad/b/twin.svg", c.text);
        try {
            AssetBuild::buildArt(art.path(), out.path(), 1);
            ADD_FAILURE() << c.file;
        } catch (const AssetError& e) {
            EXPECT_NE(std::string(e.what()).find(c.part), std::string::npos) << e.what();
        }
    }
}

TEST(AtlasPacker, SpillsOntoMorePagesWithoutOverlapOrCrossingTheEdge) {
    std::vector<AtlasEntry> entries;
    // Heights run from 20 to 28, so the nine pictures cover 30 * 216 = 6480 pixels, while a page
    // of 64 by 64 has 4096. One page can never be enough.
    for (int i = 0; i < 9; ++i) entries.push_back({"p" + std::to_string(i), solid(30, 20 + i)});
    const int side = 64, padding = 2;
    const auto pages = AtlasPacker::pack(entries, side, padding);
    ASSERT_GT(pages.size(), 1u);
    std::size_t placed = 0;
    for (const auto& page : pages) {
        EXPECT_LE(page.width, side);
        EXPECT_LE(page.height, side);
        for (std::size_t a = 0; a < page.placements.size(); ++a) {
            const auto& pa = page.placements[a];
            const Picture& A = entries[pa.entry].trimmed.picture;
            // Half the padding is kept at the left and top edges, the whole of it between two
            // neighbours.
            EXPECT_GE(pa.x, padding / 2);
            EXPECT_GE(pa.y, padding / 2);
            EXPECT_LE(pa.x + A.width, page.width);
            EXPECT_LE(pa.y + A.height, page.height);
            for (std::size_t b = a + 1; b < page.placements.size(); ++b) {
                const auto& pb = page.placements[b];
                const Picture& B = entries[pb.entry].trimmed.picture;
                // Two boxes are apart when, on at least one axis, one ends a full padding before
                // the other begins. A picture at x 1 that is 30 wide ends at 31, so its neighbour
                // to the right may start at 33.
                const bool apart = pa.x + A.width + padding <= pb.x || pb.x + B.width + padding <= pa.x ||
                                   pa.y + A.height + padding <= pb.y || pb.y + B.height + padding <= pa.y;
                EXPECT_TRUE(apart) << entries[pa.entry].name << " / " << entries[pb.entry].name;
            }
        }
        placed += page.placements.size();
    }
    EXPECT_EQ(placed, entries.size());

    // 70 is wider than the 64 of an empty page, so opening more pages cannot help and the packer
    // has to throw.
    const std::vector<AtlasEntry> huge{{"sky", solid(70, 10)}};
    EXPECT_THROW(AtlasPacker::pack(huge, side, padding), AssetError);
}

// The last argument of buildArt is the number of jobs. The files are compared byte for byte, so
// the order in which parallel jobs finish must not reach the packing, the XML or the PNG.
TEST(AtlasBuildRealThread, ManyJobsGiveTheSameFilesAsOne) {
    TempFolder one, many;
    AssetBuild::buildArt(fixtureArt, one.path(), 1);
    AssetBuild::buildArt(fixtureArt, many.path(), 4);
    for (const double scale : AssetBuild::scales) {
        for (const char* file : {"atlas0.png", "atlas0.xml"}) {
            const auto read = [&](const TempFolder& f) {
                std::ifstream in(f.path() / AssetBuild::scaleFolder(scale) / file, std::ios::binary);
                return std::string(std::istreambuf_iterator<char>(in), {});
            };
            EXPECT_EQ(read(one), read(many)) << AssetBuild::scaleFolder(scale) << "/" << file;
        }
    }
}
