/*
 * Runs the asset build on a temporary copy of the fixture content and checks what it leaves on
 * disk. Each test gets its own folder with `content` as input and `assets` as output, so it can
 * break files freely. The tests cover a full build, broken content over an earlier good build, an
 * output folder holding a foreign file, and an empty key.
 */
#include "TempFolder.h"
#include "assetgen/AssetBuild.h"
#include "assetgen/AssetError.h"
#include "assetgen/FontTable.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;
using assetgen::AssetBuild;
using assetgen::AssetError;
using assetgen::FontTable;

namespace {

// The shared source; tests change only their copy of it.
const fs::path fixture = fs::path(GIZMARO_TEST_DATA) / "assetgen" / "content";

// An empty result means that the build succeeded. Exceptions other than AssetError pass through
// and fail the test.
std::string errorOf(const AssetBuild::Options& options) {
    try {
        AssetBuild::run(options);
    } catch (const AssetError& e) {
        return e.what();
    }
    return "";
}

}  // namespace

class AssetBuildRun : public ::testing::Test {
protected:
    // The output folder is not created here, so a test's first build starts without one.
    void SetUp() override {
        fs::copy(fixture, work.path() / "content", fs::copy_options::recursive);
        options.content = work.path() / "content";
        options.out = work.path() / "assets";
        options.catalogueKey = "DuvenPalk";
        options.jobs = 1;
    }
    TempFolder work;
    AssetBuild::Options options;
};

TEST_F(AssetBuildRun, WritesEveryFolder) {
    const AssetBuild::Summary s = AssetBuild::run(options);
    EXPECT_EQ(s.pictures, 1u);
    EXPECT_EQ(s.sounds, 1u);
    EXPECT_EQ(s.particles, 1u);
    EXPECT_EQ(s.fonts, 1u);
    for (const char* file : {"xmls/appData.txt", "xmls/planszeDodatki.xml", "sounds/beep.wav", "particles/puff.pex",
                             "fonts/Niagara.ttf", "x1/atlas0.png", "x1/atlas0.xml", "x1.2/atlas0.xml", "x1.6/atlas0.png"})
        EXPECT_TRUE(fs::is_regular_file(options.out / file)) << file;
    // No `assets.new` folder may be left beside the output after a successful build.
    EXPECT_FALSE(fs::exists(work.path() / "assets.new"));
}

TEST_F(AssetBuildRun, AContentErrorNamesTheFileAndKeepsThePreviousAssets) {
    // This good build supplies the assets that every failing build below must leave in place.
    AssetBuild::run(options);
    const auto before = fs::file_size(options.out / "sounds" / "beep.wav");
    struct Case {
        const char* file;
        const char* text;
        const char* part;
    };
    const Case cases[] = {
        {"sounds/beep.sfx", "[layer]\nwave hum\n", "beep.sfx:2: unknown wave"},
        {"art/dot.svg", "<svg width='1' height='1'><g", "dot.svg: broken SVG"},
        {"catalogue.xml", "<applicationData>\n<set>\n</sett>", "catalogue.xml:3:"},
        {"planszeDodatki.xml", "<other/>", "planszeDodatki.xml: root element must be <applicationData>"},
        {"particles/puff.pex", "<particleEmitterConfig>", "puff.pex:1:"},
        {"fonts.txt", "Niagara /no/such/font.ttf\n", "fonts.txt:1: unknown font \"Niagara\""},
        {"fonts.txt", "Niagara catalogue.xml\n", "is not a TrueType or OpenType font"},
        {"fonts.txt", "../x /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf\n", "may hold only letters"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const fs::path file = options.content / c.file;
        // The good text is read before the file is overwritten, so that it can be put back at the
        // end of the round.
        const std::string good = [&] {
            std::ifstream in(file);
            return std::string(std::istreambuf_iterator<char>(in), {});
        }();
        work.write(fs::path("content") / c.file, c.text);
        const std::string error = errorOf(options);
        EXPECT_NE(error.find(c.part), std::string::npos) << error;
        EXPECT_EQ(fs::file_size(options.out / "sounds" / "beep.wav"), before);
        EXPECT_TRUE(fs::exists(options.out / "x1.6" / "atlas0.png"));
        // Without this the next case could fail on this case's error instead of its own.
        work.write(fs::path("content") / c.file, good);
    }
    // With every file restored the build succeeds again, so the failed runs left nothing behind
    // that blocks a later one.
    EXPECT_EQ(errorOf(options), "");
}

// The output folder exists beforehand with a file no build wrote; the build must report an error
// and leave that file there.
TEST_F(AssetBuildRun, RefusesToReplaceAFolderItDidNotMake) {
    work.write("assets/notes.txt", "mine");
    EXPECT_NE(errorOf(options).find("did not make"), std::string::npos);
    EXPECT_TRUE(fs::exists(options.out / "notes.txt"));
}

TEST_F(AssetBuildRun, EmptyKeyIsAnError) {
    // The content stays good, so the key is the only thing changed from the setup that builds.
    options.catalogueKey = "";
    EXPECT_NE(errorOf(options).find("key"), std::string::npos);
}
