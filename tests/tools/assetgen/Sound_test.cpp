/*
 * Parses sound recipes and songs from text, renders them to samples and judges the result by its
 * length and by how loud chosen stretches are. loudest is the shared measure; its sample ranges
 * are written for 44100 samples a second. Tables of faulty texts check that each mistake stops the
 * parser with the file and, where there is one, the line. WavWriter is checked on its own, by
 * reading its bytes back at fixed offsets.
 */
#include "TempFolder.h"
#include "assetgen/AssetError.h"
#include "assetgen/Song.h"
#include "assetgen/SoundRecipe.h"
#include "assetgen/WavWriter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

using assetgen::AssetError;
using assetgen::Song;
using assetgen::SoundRecipe;
using assetgen::Voice;

namespace {

// The first layer lasts 0.001 + 0.02 + 0.01 = 0.031 s, about 1367 samples, and the second starts
// at 0.05 s, sample 2205. The silent gap tested below lies between the two.
const char* const knock = R"(# a knock
peak 0.5
[layer]
wave noise
freq 44100
lowpass 3000
attack 0.001
decay 0.02
sustain 0
hold 0
release 0.01
[layer]
wave sine
freq 200 100
delay 0.05
attack 0.001
decay 0.05
sustain 0
hold 0
release 0.01
)";

// The range is half open and cut off at the end of the samples. An empty range gives 0, so a
// "louder than" check on a stretch past the end fails.
double loudest(const std::vector<double>& s, std::size_t from, std::size_t to) {
    double m = 0;
    for (std::size_t i = from; i < to && i < s.size(); ++i) m = std::max(m, std::fabs(s[i]));
    return m;
}

}  // namespace

TEST(SoundRecipe, RendersLayersAtTheirDelaysToThePeakTheSameEveryTime) {
    const auto samples = SoundRecipe::parse(knock, "knock.sfx").render();
    // Second layer: starts at 0.05 s and lasts 0.061 s.
    EXPECT_EQ(samples.size(), static_cast<std::size_t>(std::ceil((0.05 + 0.061) * Voice::sampleRate)));
    // The loudest sample of the finished mix, not of each layer, has to meet the recipe's peak of
    // 0.5.
    EXPECT_NEAR(loudest(samples, 0, samples.size()), 0.5, 1e-12);
    EXPECT_GT(loudest(samples, 0, 1000), 0.01);              // the noise click
    EXPECT_LT(loudest(samples, 1400, 2200), 1e-9);           // the gap between the layers
    EXPECT_GT(loudest(samples, 2300, samples.size()), 0.01);  // the thump
    // One layer is noise, so exact equality holds only if the noise starts from the same state at
    // each render.
    EXPECT_EQ(samples, SoundRecipe::parse(knock, "knock.sfx").render());
}

TEST(SoundRecipe, MistakesStopWithFileAndLine) {
    struct Case {
        const char* text;
        const char* part;
    };
    const Case cases[] = {
        {"[layer]\nwave sine\nfrob 1\n", "hit.sfx:3: unknown setting 'frob'"},
        {"[layer]\nwave hum\n", "hit.sfx:2: unknown wave \"hum\""},
        {"[layer]\n\nfreq abc\n", "hit.sfx:3: 'freq': \"abc\" is not a number"},
        {"[layer]\nsustain 2\n", "hit.sfx:2: 'sustain': 2 is outside 0 to 1"},
        {"[layer]\nfreq 1 2 3\n", "hit.sfx:2: 'freq' takes 1 to 2 value(s)"},
        {"wave sine\n", "hit.sfx:1: 'wave' before the first [layer]"},
        {"[voice]\n", "hit.sfx:1: unknown section [voice]"},
        {"[layer\n", "hit.sfx:1: a section header"},
        {"peak 0.5\n", "hit.sfx: no [layer] section"},
    };
    for (const Case& c : cases) {
        try {
            SoundRecipe::parse(c.text, "hit.sfx");
            ADD_FAILURE() << c.text;
        } catch (const AssetError& e) {
            EXPECT_NE(std::string(e.what()).find(c.part), std::string::npos) << e.what();
        }
    }
}

TEST(Song, LoopsExactlyAndANoteRingingPastTheEndSoundsAtTheStart) {
    // 4 steps of 0.25 s: the loop is exactly 1 s. The last note rings 0.3 s
    // past the loop's end; that tail must come back at the start.
    const char* text = R"(tempo 60
steps_per_beat 4
[instrument beep]
wave sine
attack 0.001
decay 0
sustain 1
release 0.3
[pattern p]
. . . A4
[track t]
instrument beep
play p
)";
    const Song song = Song::parse(text, "loop.song");
    const auto samples = song.render();
    // At tempo 60 a beat is 1 s, so four steps to the beat take 0.25 s each. The ringing tail must
    // not lengthen the result, or the loop would no longer join on the beat.
    ASSERT_EQ(samples.size(), static_cast<std::size_t>(Voice::sampleRate));
    // The note starts at step 3, sample 33075, and is released at the loop's end. Its release of
    // 0.3 s is 13230 samples, which land at the start, so the silence is measured from 15000,
    // after the tail, to 30000, before the note.
    EXPECT_GT(loudest(samples, 0, 4410), 0.05);  // the tail, wrapped round
    EXPECT_LT(loudest(samples, 15000, 30000), 1e-9);  // rests stay silent
    EXPECT_GT(loudest(samples, 33075, 44100), 0.5);  // the note itself
}

TEST(Song, MistakesStopWithFileAndLine) {
    const std::string head = "[instrument i]\nwave square\n[pattern p]\nC4 - . x\n";
    struct Case {
        std::string text;
        const char* part;
    };
    const Case cases[] = {
        {head + "[track t]\ninstrument i\nplay q\n", "song.song:7: no pattern named \"q\""},
        {head + "[track t]\ninstrument j\nplay p\n", "song.song:5: track plays unknown instrument \"j\""},
        {head + "[track a]\ninstrument i\nplay p\n[track b]\ninstrument i\nplay p p\n", "song.song:8: track lasts 8 steps"},
        {"[pattern p]\nH4\n", "song.song:2: \"H4\" is not a note"},
        {"tempo 5\n", "song.song:1: 'tempo': 5 is outside"},
        {head, "song.song: no [track] section"},
    };
    for (const Case& c : cases) {
        try {
            Song::parse(c.text, "song.song");
            ADD_FAILURE() << c.text;
        } catch (const AssetError& e) {
            EXPECT_NE(std::string(e.what()).find(c.part), std::string::npos) << e.what();
        }
    }
}

TEST(Song, NoteNamesGiveEqualTemperedFrequencies) {
    struct Case {
        const char* name;
        double hz;
    };
    // Each semitone multiplies the frequency by the twelfth root of 2. C4 is nine semitones below
    // A4, so it is 440 * 2^(-9/12) = 261.6256. C#4 and Db4 are two spellings of one pitch.
    const Case cases[] = {{"A4", 440}, {"A5", 880}, {"C4", 261.6256}, {"C#4", 277.1826}, {"Db4", 277.1826}, {"Bb1", 58.2705}};
    for (const Case& c : cases) {
        double f = 0;
        ASSERT_TRUE(Song::noteFrequency(c.name, f)) << c.name;
        EXPECT_NEAR(f, c.hz, 1e-3) << c.name;
    }
    double f = 0;
    // A name needs its octave, with or without an accidental, and octave 9 is out of range.
    EXPECT_FALSE(Song::noteFrequency("A", f));
    EXPECT_FALSE(Song::noteFrequency("A9", f));
    EXPECT_FALSE(Song::noteFrequency("A#", f));
}

TEST(WavWriter, WritesA16BitMonoHeaderAndClampedSamples) {
    const auto bytes = assetgen::WavWriter::encode({0.0, 1.0, -1.0, 2.0});
    // The header takes 44 bytes and the four samples two bytes each.
    ASSERT_EQ(bytes.size(), 44u + 8u);
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "RIFF");
    EXPECT_EQ(std::string(bytes.begin() + 8, bytes.begin() + 16), "WAVEfmt ");
    // WAV stores numbers with the low byte first, so the higher byte is shifted up.
    const auto u16 = [&](std::size_t at) { return bytes[at] | bytes[at + 1] << 8; };
    const auto u32 = [&](std::size_t at) { return static_cast<unsigned>(u16(at) | u16(at + 2) << 16); };
    EXPECT_EQ(u16(22), 1);  // channels
    EXPECT_EQ(u32(24), 44100u);
    EXPECT_EQ(u16(34), 16);  // bits
    EXPECT_EQ(u32(40), 8u);  // data bytes
    // Sample k starts at byte 44 + 2k, so 46 is the second one. The cast brings the sign back:
    // -32767 reads as 32769 without it. Full scale is 32767 both ways, so -1.0 does not become
    // -32768.
    EXPECT_EQ(static_cast<std::int16_t>(u16(46)), 32767);
    EXPECT_EQ(static_cast<std::int16_t>(u16(48)), -32767);
    EXPECT_EQ(static_cast<std::int16_t>(u16(50)), 32767);  // 2.0 clamped
}

TEST(Song, ShippedMusicLoopsForAtLeastThirtySeconds) {
    const std::filesystem::path file =
        std::filesystem::path(GIZMARO_TEST_DATA).parent_path().parent_path() / "content" / "sounds" / "97885071.song";
    std::ifstream in(file);
    const Song song = Song::parse(std::string(std::istreambuf_iterator<char>(in), {}), file.string());
    // loopSamples gives the length without rendering the whole song.
    EXPECT_GE(song.loopSamples(), 30u * Voice::sampleRate);
}
