/*
 * Expands SVG source text into named frames and checks their names, the values put in place of the
 * {{...}} expressions, and the errors. Each frame is evaluated with its own f, n and t, and
 * data-frames decides between a numbered sequence and a single texture.
 */
#include "assetgen/AssetError.h"
#include "assetgen/SvgSource.h"

#include <gtest/gtest.h>

using assetgen::AssetError;
using assetgen::SvgSource;

TEST(SvgSource, FrameSequenceGivesNumberedTexturesWithTheirOwnValues) {
    // The raw strings use ~ as delimiter because the SVG itself contains a parenthesis followed by
    // a quote, which would end a plain one.
    const std::string text =
        R"~(<svg width="4" height="4" data-frames="3"><g opacity="{{t}}" transform="rotate({{f*90}})"/></svg>)~";
    const auto frames = SvgSource::expand("sila_sprezyna_", text, "spring.svg");
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_EQ(frames[0].name, "sila_sprezyna_0000");
    EXPECT_EQ(frames[2].name, "sila_sprezyna_0002");
    // t runs from 0 to 1 over the sequence as f / (n - 1): frame 1 of 3 has t = 1 / 2 = 0.5 and f
    // * 90 = 90.
    EXPECT_NE(frames[0].svg.find(R"~(opacity="0" transform="rotate(0)")~"), std::string::npos) << frames[0].svg;
    EXPECT_NE(frames[1].svg.find(R"~(opacity="0.5" transform="rotate(90)")~"), std::string::npos) << frames[1].svg;
    EXPECT_NE(frames[2].svg.find(R"~(opacity="1" transform="rotate(180)")~"), std::string::npos) << frames[2].svg;
}

TEST(SvgSource, PlainSourceIsOneTextureNamedByItsStem) {
    const auto frames = SvgSource::expand("Pilka", R"~(<svg width="21" height="21"><circle r="{{n*10.5}}"/></svg>)~", "b.svg");
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].name, "Pilka");
    // Without data-frames n is 1, so the radius is 1 * 10.5.
    EXPECT_NE(frames[0].svg.find(R"~(r="10.5")~"), std::string::npos);
}

// With one frame n - 1 is 0, so t has to be set to 0 and not divided out.
TEST(SvgSource, SingleFrameSequenceHasTZero) {
    const auto frames = SvgSource::expand("a_", R"~(<svg data-frames="1" x="{{t}}"/>)~", "a.svg");
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].name, "a_0000");
    EXPECT_NE(frames[0].svg.find(R"~(x="0")~"), std::string::npos);
}

TEST(SvgSource, ErrorsNameTheFileAndLine) {
    struct Case {
        const char* text;
        const char* part;
    };
    const Case cases[] = {
        {"<svg data-frames=\"0\"/>", "data-frames"},
        {"<svg data-frames=\"many\"/>", "data-frames"},
        {"<svg>\n<g x=\"{{f+}}\"/></svg>", "art/x.svg:2: expression"},
        {"<svg>\n\n<g x=\"{{f\"/></svg>", "art/x.svg:3: '{{' without '}}'"},
    };
    for (const Case& c : cases) {
        try {
            SvgSource::expand("x", c.text, "art/x.svg");
            ADD_FAILURE() << c.text;
        } catch (const AssetError& e) {
            EXPECT_NE(std::string(e.what()).find(c.part), std::string::npos) << e.what();
            // The data-frames rows do not name the file in their expected part, so it is checked
            // separately here.
            EXPECT_NE(std::string(e.what()).find("art/x.svg"), std::string::npos) << e.what();
        }
    }
}
