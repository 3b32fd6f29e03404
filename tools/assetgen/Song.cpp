/*
 * Reads a song and mixes it into one loop of samples. parse() walks the lines with a current
 * section, collects patterns and tracks, and only afterwards joins patterns into the tracks' step
 * lists and checks that these agree in length. render() then turns each step that starts notes
 * into adjusted copies of the track's instrument voice and adds them to a shared mix at the step's
 * sample position. It relies on the checks made by parse(), such as each track naming a known
 * instrument.
 */
#include "assetgen/Song.h"

#include "assetgen/AssetError.h"
#include "assetgen/RecipeText.h"
#include "assetgen/SoundRecipe.h"

#include <cmath>
#include <sstream>

namespace assetgen {

// Takes a letter A to G, an optional '#' or 'b' and one octave digit from 0 to 8. The frequency is
// left untouched when the name is refused.
bool Song::noteFrequency(const std::string& name, double& frequency) {
    static const int semitone[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
    if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') return false;
    int note = semitone[name[0] - 'A'];
    std::size_t at = 1;
    if (name[at] == '#') note += 1, ++at;
    else if (name[at] == 'b') note -= 1, ++at;
    // Exactly one character must remain; testing this first also keeps name[at] inside names such
    // as "C#".
    if (at + 1 != name.size() || name[at] < '0' || name[at] > '8') return false;
    // A4 gives 12 * 5 + 9 = 69 and so 440 Hz; Bb2 gives 12 * 3 + 10 = 46, about 116.5 Hz. Cb4
    // gives 59, the same as B3.
    const int midi = 12 * (name[at] - '0' + 1) + note;
    frequency = 440.0 * std::pow(2.0, (midi - 69) / 12.0);
    return true;
}

namespace {

std::vector<Song::Step> parseSteps(const RecipeLine& line, const std::string& file) {
    std::vector<Song::Step> steps;
    std::vector<std::string> words = line.values;
    // RecipeText stores a line's first word as its key, but here it is a step like the others, so
    // it goes back in front.
    words.insert(words.begin(), line.key);
    for (const std::string& word : words) {
        // Bar marks only help the reader and take up no time.
        if (word == "|") continue;
        Song::Step step;
        if (word == ".") {
            step.kind = Song::Step::Rest;
        } else if (word == "-") {
            step.kind = Song::Step::Hold;
        } else {
            step.kind = Song::Step::Notes;
            std::istringstream parts(word);
            std::string part;
            // A chord such as C4+E4+G4 is one step with three frequencies. An empty part, as in
            // C4++E4, fails as a note.
            while (std::getline(parts, part, '+')) {
                double f = 0;
                if (part == "x") f = 0;  // the instrument's own frequency
                else if (!Song::noteFrequency(part, f))
                    RecipeText::fail(file, line, "\"" + part + "\" is not a note (C4, F#3, Bb2, x, '-' or '.')");
                step.frequencies.push_back(f);
            }
            if (step.frequencies.empty()) RecipeText::fail(file, line, "empty chord");
        }
        steps.push_back(std::move(step));
    }
    return steps;
}

}  // namespace

Song Song::parse(const std::string& text, const std::string& file) {
    Song song;
    std::map<std::string, std::vector<Step>> patterns;
    // The three pointers follow the current section. Map entries stay in place when others are
    // added, but the track vector may move its elements, so track is set anew at each [track] and
    // plays keeps indexes.
    enum { Top, InInstrument, InPattern, InTrack } section = Top;
    Instrument* instrument = nullptr;
    std::vector<Step>* pattern = nullptr;
    Track* track = nullptr;
    std::vector<std::pair<RecipeLine, std::size_t>> plays;  // (line, track index), resolved after all patterns

    for (const RecipeLine& line : RecipeText::parse(text, file)) {
        if (line.header) {
            if (line.values.size() != 1)
                RecipeText::fail(file, line, "a section header is [instrument NAME], [pattern NAME] or [track NAME]");
            const std::string& name = line.values[0];
            if (line.key == "instrument") {
                if (song.instruments.count(name)) RecipeText::fail(file, line, "instrument \"" + name + "\" twice");
                instrument = &song.instruments[name];
                // The new instrument is already counted, so the first starts from seed 1000 and
                // the second from 2000.
                instrument->voice.seed = static_cast<std::uint32_t>(song.instruments.size() * 1000);
                section = InInstrument;
            } else if (line.key == "pattern") {
                if (patterns.count(name)) RecipeText::fail(file, line, "pattern \"" + name + "\" twice");
                pattern = &patterns[name];
                section = InPattern;
            } else if (line.key == "track") {
                song.tracks.emplace_back();
                track = &song.tracks.back();
                // Kept for the checks after the loop, which have no RecipeLine of their own to
                // report.
                track->line = line.number;
                section = InTrack;
            } else {
                RecipeText::fail(file, line, "unknown section [" + line.key + "]");
            }
            continue;
        }
        switch (section) {
        case Top:
            if (line.key == "tempo") {
                RecipeText::expectCount(file, line, 1, 1);
                song.tempo = RecipeText::number(file, line, 0, 20, 400);
            } else if (line.key == "steps_per_beat") {
                RecipeText::expectCount(file, line, 1, 1);
                song.stepsPerBeat = static_cast<int>(RecipeText::number(file, line, 0, 1, 16));
            } else if (line.key == "peak") {
                RecipeText::expectCount(file, line, 1, 1);
                song.peak = RecipeText::number(file, line, 0, 0.01, 1);
            } else {
                RecipeText::fail(file, line, "unknown setting '" + line.key + "' (tempo, steps_per_beat, peak)");
            }
            break;
        case InInstrument:
            if (line.key == "pitchdrop") {
                RecipeText::expectCount(file, line, 2, 2);
                instrument->pitchDrop = RecipeText::number(file, line, 0, 0.01, 100);
                // pitchDrop is a factor on the note's frequency; this second value is how long the
                // glide down or up to the note takes.
                instrument->pitchDropSeconds = RecipeText::number(file, line, 1, 0.001, 10);
            } else if (instrument->voice.applySetting(line, file)) {
                // An explicit hold switches off the note length that render() would otherwise work
                // out from the steps.
                if (line.key == "hold") instrument->fixedHold = true;
            } else {
                RecipeText::fail(file, line, "unknown setting '" + line.key + "'");
            }
            break;
        case InPattern: {
            // Lines add up, so a long pattern can be spread over several of them.
            std::vector<Step> steps = parseSteps(line, file);
            pattern->insert(pattern->end(), steps.begin(), steps.end());
            break;
        }
        case InTrack:
            if (line.key == "instrument") {
                RecipeText::expectCount(file, line, 1, 1);
                track->instrument = line.values[0];
            } else if (line.key == "gain") {
                RecipeText::expectCount(file, line, 1, 1);
                track->gain = RecipeText::number(file, line, 0, 0, 10);
            } else if (line.key == "play") {
                RecipeText::expectCount(file, line, 1, 10000);
                plays.emplace_back(line, song.tracks.size() - 1);
            } else {
                RecipeText::fail(file, line, "unknown setting '" + line.key + "' (instrument, gain, play)");
            }
            break;
        }
    }

    // Patterns are appended in the order they are named, over all play lines of a track; naming
    // one twice plays it twice.
    for (const auto& [line, index] : plays) {
        Track& t = song.tracks[index];
        for (const std::string& name : line.values) {
            const auto found = patterns.find(name);
            if (found == patterns.end()) RecipeText::fail(file, line, "no pattern named \"" + name + "\"");
            t.steps.insert(t.steps.end(), found->second.begin(), found->second.end());
        }
    }

    if (song.tracks.empty()) throw AssetError(file + ": no [track] section");
    for (const Track& t : song.tracks) {
        RecipeLine at;
        at.number = t.line;
        if (!song.instruments.count(t.instrument))
            RecipeText::fail(file, at, "track plays unknown instrument \"" + t.instrument + "\"");
        if (t.steps.empty()) RecipeText::fail(file, at, "track plays no steps");
        // The first track sets the length for the rest. 0 can mean "not set yet" because a track
        // without steps has been refused just above.
        if (song.stepCount == 0) song.stepCount = t.steps.size();
        if (t.steps.size() != song.stepCount)
            RecipeText::fail(file, at, "track lasts " + std::to_string(t.steps.size()) + " steps, the first track " +
                                           std::to_string(song.stepCount) + "; every track must loop together");
    }
    // Runs once the whole text is read, so the order of settings within an instrument section does
    // not matter to it.
    for (auto& [name, inst] : song.instruments) inst.voice.finish();
    return song;
}

std::size_t Song::sampleOfStep(std::size_t step) const {
    const double samplesPerStep = Voice::sampleRate * 60.0 / (tempo * stepsPerBeat);
    // Rounds the distance from the loop's start instead of adding up rounded steps, so the error
    // stays within half a sample however long the song is.
    return static_cast<std::size_t>(std::llround(step * samplesPerStep));
}

std::size_t Song::loopSamples() const { return sampleOfStep(stepCount); }

std::vector<double> Song::render() const {
    // Has its full length from the start, since the loop is fixed by the steps and not by how long
    // the notes ring.
    std::vector<double> mix(loopSamples(), 0.0);
    // At tempo 120 with 4 steps a beat, a step lasts 60 / 480 = 0.125 seconds.
    const double stepSeconds = 60.0 / (tempo * stepsPerBeat);
    std::uint32_t noteIndex = 0;
    for (const Track& track : tracks) {
        const Instrument& inst = instruments.at(track.instrument);
        for (std::size_t s = 0; s < track.steps.size(); ++s) {
            const Step& step = track.steps[s];
            // Holds are counted with the note before them, so one that follows a rest or opens a
            // track is silent.
            if (step.kind != Step::Notes) continue;
            // For "C4 - - ." this reaches 3, or 0.375 seconds at 0.125 a step. Counting stops at
            // the track's end and does not go on into the next round of the loop.
            std::size_t held = 1;
            while (s + held < track.steps.size() && track.steps[s + held].kind == Step::Hold) ++held;
            for (double frequency : step.frequencies) {
                // A copy for each note, so that its changes do not reach the instrument or later
                // notes.
                Voice v = inst.voice;
                // A frequency of 0 comes from the step "x" and selects the pitch set in the
                // instrument.
                const double base = frequency > 0 ? frequency : inst.voice.startFrequency;
                v.endFrequency = base;
                // The note ends on its true pitch: A4 with a pitch drop of 2 starts at 880 Hz and
                // glides to 440. With the default factor of 1 both ends are equal.
                v.startFrequency = base * inst.pitchDrop;
                v.glideSeconds = inst.pitchDropSeconds > 0 ? inst.pitchDropSeconds : 1e-6;
                // Attack, decay and hold together fill the held steps: 0.125 seconds with attack
                // 0.01 and decay 0.05 leaves a hold of 0.065. If the first two already take
                // longer, the hold is 0.
                if (!inst.fixedHold) v.hold = std::max(0.0, held * stepSeconds - v.attack - v.decay);
                v.gain *= track.gain;
                // The counter runs across all tracks, so notes of one instrument get different
                // seeds, yet the same song always gets the same ones. The first note of an
                // instrument with seed 1000 gets 8919.
                v.seed = inst.voice.seed + ++noteIndex * 7919u;
                v.renderInto(mix, sampleOfStep(s), true);
            }
        }
    }
    // Done once over the finished mix, so the balance between tracks is kept.
    SoundRecipe::normalise(mix, peak);
    return mix;
}

}  // namespace assetgen
