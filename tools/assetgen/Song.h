#pragma once

#include "assetgen/Voice.h"

#include <map>
#include <string>
#include <vector>

namespace assetgen {

// A looping piece of music (ID.song): tempo, [instrument NAME] voices,
// [pattern NAME] step sequences and [track NAME] lines that play patterns
// on an instrument. Every track must last the same number of steps; that
// length is the loop, and notes that ring past its end sound again from its
// start, so the file loops without a seam. See README.md.
class Song {
public:
    // Throws AssetError("file:line: ...") on any mistake.
    static Song parse(const std::string& text, const std::string& file);

    std::vector<double> render() const;

    // Samples in the loop (the length of the rendered file).
    std::size_t loopSamples() const;
    std::size_t sampleOfStep(std::size_t step) const;

    struct Instrument {
        Voice voice;
        bool fixedHold = false;    // `hold` given: notes do not follow their step length
        double pitchDrop = 1;      // start at this many times the note's frequency
        double pitchDropSeconds = 0;
    };
    // One step of a track: a rest, a held step, or the start of notes.
    struct Step {
        enum Kind { Rest, Hold, Notes } kind = Rest;
        std::vector<double> frequencies;
    };
    struct Track {
        std::string instrument;
        double gain = 1;
        std::vector<Step> steps;
        int line = 0;
    };

    double tempo = 120;
    int stepsPerBeat = 4;
    double peak = 0.85;
    std::map<std::string, Instrument> instruments;
    std::vector<Track> tracks;
    std::size_t stepCount = 0;

    // Frequency of a note name such as "A4" (440 Hz), "C#3" or "Bb2"; false if not a note.
    static bool noteFrequency(const std::string& name, double& frequency);
};

}  // namespace assetgen
