#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace assetgen {

struct RecipeLine;

enum class Wave { Sine, Square, Saw, Triangle, Noise };

// One synthesised note: an oscillator with a frequency glide, an envelope,
// optional vibrato and filters. Rendering is deterministic: noise comes from
// the voice's own seed.
struct Voice {
    Wave wave = Wave::Sine;
    double startFrequency = 440;
    double endFrequency = 440;
    double glideSeconds = 0;   // time from start to end frequency; 0 = the whole note
    double duty = 0.5;         // square waves: the high share of a period
    double attack = 0.005;
    double decay = 0.05;
    double sustain = 0.7;      // level after the decay, 0..1
    double hold = 0.1;         // seconds at the sustain level before the release
    double release = 0.1;
    double gain = 1;
    double vibratoRate = 0;    // Hz
    double vibratoDepth = 0;   // share of the frequency
    double lowpassStart = 0;   // Hz, 0 = off; glides to lowpassEnd over the note
    double lowpassEnd = 0;
    double highpass = 0;       // Hz, 0 = off
    std::uint32_t seed = 1;

    static constexpr int sampleRate = 44100;

    // Seconds from the start to the end of the release.
    double length() const { return attack + decay + hold + release; }

    // Adds the voice into `mix` from sample `start`. With `wrap`, samples past
    // the end continue from the beginning (a seamless loop); without, `mix`
    // grows as needed.
    void renderInto(std::vector<double>& mix, std::size_t start, bool wrap) const;

    // "sine" ... "noise"; false for another word.
    static bool waveFromName(const std::string& name, Wave& wave);

    // Applies one recipe setting (wave, freq, glide, duty, attack, decay,
    // sustain, hold, release, gain, vibrato, lowpass, highpass, seed); false
    // when the line is not one of them. Throws AssetError on a bad value.
    bool applySetting(const RecipeLine& line, const std::string& file);
    // Gives a voice of zero length a moment of sound, so it is never empty.
    void finish();
};

}  // namespace assetgen
