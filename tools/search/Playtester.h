#pragma once

#include "headless/HeadlessDriver.h"
#include "search/SolutionFile.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class Game;
class PlayScreen;

// Plays attempts on one board of a headless game, one after another: each
// places its forces through the touch path (GraczSil.h; the first board's
// tutorial bubbles accepted as the driver accepts them), taps Start and
// watches until the board is won, the attempt's frame limit is reached or,
// when asked, the ball has plainly failed (fallen below the board or at
// rest); then the board is loaded afresh for the next attempt. The board
// itself is opened by the driver's --play.
class Playtester {
public:
    struct Attempt {
        long id = 0;
        std::vector<SolutionFile::Force> forces;
        long maxFrames = 1800;
        bool trace = false;  // record the ball's path
        bool early = false;  // give up once the ball has fallen or rests
    };
    struct Result {
        long id = 0;
        bool placed = false;  // every force was bought and placed
        bool won = false;
        int score = 0;
        unsigned stars = 0;
        long frames = 0;  // from Start to the end
        std::string hash;
        double closest2 = 0;  // the ball's least squared distance to the goal
        std::vector<std::pair<float, float>> path;  // every second frame, when traced
    };
    // `next` gives the next attempt, or nothing to end the run; `ready` is
    // told the board (info()) once it is loaded; `done` takes each result.
    Playtester(HeadlessDriver& driver, std::function<Game*()> game, std::function<void(const nlohmann::json&)> ready,
               std::function<std::optional<Attempt>()> next, std::function<void(const Result&)> done);

    static nlohmann::json toJson(const Attempt& a);
    static std::optional<Attempt> attemptFromJson(const nlohmann::json& j);
    static nlohmann::json toJson(const Result& r);
    static Result resultFromJson(const nlohmann::json& j);

private:
    enum class Stan { Ladowanie, Gotowy, Stawianie, Start, Trwa, Koniec };
    void touches(platform::Application& app);
    void betweenFrames(platform::Application& app);
    void zakoncz(bool placed, bool won);
    PlayScreen* ekran() const;
    nlohmann::json info() const;

    HeadlessDriver& driver_;
    std::function<Game*()> game_;
    std::function<void(const nlohmann::json&)> ready_;
    std::function<std::optional<Attempt>()> next_;
    std::function<void(const Result&)> done_;
    bool ogloszony_ = false;  // ready_ was told
    Stan stan_ = Stan::Ladowanie;
    Attempt proba_;
    Result wynik_;
    std::size_t sila_ = 0;
    long krok_ = 0;
    long spoczynek_ = 0;
    long czekanie_ = 0;  // frames spent waiting for the board or for Start
};
