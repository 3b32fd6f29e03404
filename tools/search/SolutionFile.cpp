/*
 * Reads, checks and writes recorded solutions and the table of final states, and turns a solution
 * into the command line that replays it. read only parses and leaves the checks to fromJson, which
 * fills a SolutionFile or gives a reason; toJson writes the same fields back. key names a board
 * both in the file names and in the hash table, which ties the two together. seedStore stands
 * apart and prepares the store folder a headless game starts from.
 */
#include "search/SolutionFile.h"

#include "headless/GraczSil.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>

namespace fs = std::filesystem;

namespace {

// Returns false in both cases, so a caller can write `return fail(...), std::nullopt`: the comma
// drops the false and returns the null. error may be null when the reason is not wanted.
bool fail(std::string* error, const std::string& why) {
    if (error) *error = why;
    return false;
}

// Takes integers as well as fractions; a missing key or another type gives false.
bool liczba(const nlohmann::json& j, const char* key, double& out) {
    auto it = j.find(key);
    if (it == j.end() || !it->is_number()) return false;
    out = it->get<double>();
    return std::isfinite(out);
}

bool calkowita(const nlohmann::json& j, const char* key, long lo, long hi, long& out) {
    auto it = j.find(key);
    if (it == j.end() || !it->is_number_integer()) return false;
    out = it->get<long>();
    return out >= lo && out <= hi;
}

// The shortest text that reads back as the same number.
std::string tekst(double v) { return nlohmann::json(v).dump(); }

}  // namespace

std::optional<SolutionFile> SolutionFile::read(const fs::path& file, std::string* error) {
    std::ifstream in(file);
    if (!in) {
        fail(error, "cannot be read");
        return std::nullopt;
    }
    // With exceptions off, broken JSON gives a discarded value, which fromJson refuses as not an
    // object.
    const nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
    return fromJson(j, error);
}

std::optional<SolutionFile> SolutionFile::fromJson(const nlohmann::json& j, std::string* error) {
    SolutionFile s;
    // Read as long, so that the range check catches a negative number before the cast to unsigned
    // below.
    long set = 0, board = 0;
    if (!j.is_object()) return fail(error, "not a JSON object"), std::nullopt;
    if (!calkowita(j, "set", 0, 99, set) || !calkowita(j, "board", 1, 999, board))
        return fail(error, "needs a set from 0 and a board from 1"), std::nullopt;
    if (!calkowita(j, "start_frame", 1, 100000, s.startFrame) || !calkowita(j, "max_frames", 1, 1000000, s.maxFrames))
        return fail(error, "needs start_frame and max_frames from 1"), std::nullopt;
    // A missing list and an empty one both pass; toJson writes the empty one.
    auto kicks = j.find("kicks");
    if (kicks != j.end() && !(kicks->is_array() && kicks->empty()))
        return fail(error, "kicks are not replayed; the list must be empty"), std::nullopt;
    auto forces = j.find("forces");
    if (forces == j.end() || !forces->is_array()) return fail(error, "needs a forces list"), std::nullopt;
    for (const nlohmann::json& f : *forces) {
        Force force;
        if (!f.is_object() || !f.contains("class") || !f["class"].is_string() || !liczba(f, "x", force.x) ||
            !liczba(f, "y", force.y) || !liczba(f, "rot", force.rot))
            return fail(error, "a force needs class, x, y and rot"), std::nullopt;
        force.klasa = f["class"].get<std::string>();
        if (GraczSil::klasa(force.klasa).empty())
            return fail(error, "the shop sells no force " + force.klasa), std::nullopt;
        s.forces.push_back(force);
    }
    s.set = static_cast<unsigned>(set);
    s.board = static_cast<unsigned>(board);
    return s;
}

nlohmann::json SolutionFile::toJson() const {
    nlohmann::json forcesJson = nlohmann::json::array();
    for (const Force& f : forces) forcesJson.push_back({{"class", f.klasa}, {"x", f.x}, {"y", f.y}, {"rot", f.rot}});
    return {{"set", set},           {"board", board},           {"forces", forcesJson},
            {"start_frame", startFrame}, {"kicks", nlohmann::json::array()}, {"max_frames", maxFrames}};
}

bool SolutionFile::write(const fs::path& file) const {
    std::ofstream out(file, std::ios::trunc);
    out << toJson().dump(1) << '\n';
    return static_cast<bool>(out);
}

std::string SolutionFile::describe(const std::vector<Force>& forces) {
    std::string s;
    for (const Force& f : forces) {
        char t[96];
        std::snprintf(t, sizeof t, "%s%s(%g,%g,%g)", s.empty() ? "" : " ", f.klasa.c_str(), f.x, f.y, f.rot);
        s += t;
    }
    return s.empty() ? "-" : s;
}

std::string SolutionFile::key(unsigned set, unsigned board) {
    char s[32];
    // %02u pads but does not cut: board 120 of set 0 gives set0_board120.
    std::snprintf(s, sizeof s, "set%u_board%02u", set, board);
    return s;
}

std::vector<fs::path> SolutionFile::list(const fs::path& folder) {
    std::vector<fs::path> files;
    std::error_code ec;
    // A folder that cannot be opened sets ec and gives an empty list instead of throwing.
    for (const auto& e : fs::directory_iterator(folder, ec)) {
        const std::string name = e.path().filename().string();
        // The prefix keeps final_states.json, which lies in the same folder, out of the list.
        if (e.path().extension() == ".json" && name.rfind("set", 0) == 0) files.push_back(e.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

long SolutionFile::replayStartFrame() const {
    // The recorded start counts only when it is later than the moves need: a start of 60 with no
    // force becomes 300, and each force adds KLATKI frames.
    return std::max(startFrame, 300 + GraczSil::KLATKI * static_cast<long>(forces.size()));
}

std::vector<std::string> SolutionFile::headlessArgs() const {
    std::vector<std::string> a{"--play", std::to_string(set), std::to_string(board)};
    for (const Force& f : forces) {
        // tekst keeps the exact value of each number, where the %g of describe would round it to
        // six digits.
        for (const std::string& v : {std::string("--force"), std::string("1"), f.klasa, tekst(f.x), tekst(f.y), tekst(f.rot)})
            a.push_back(v);
    }
    // The limit runs from Start: with Start at 300 and 1800 frames, --until-won gets 2100.
    const long start = replayStartFrame();
    for (const std::string& v : {std::string("--start"), std::to_string(start), std::string("--until-won"),
                                 std::to_string(start + maxFrames)})
        a.push_back(v);
    return a;
}

FinalStates FinalStates::read(const fs::path& folder) {
    FinalStates f;
    std::ifstream in(folder / kFile);
    // A missing or broken file counts as an empty table, so the first write can create it.
    if (!in) return f;
    const nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
    if (!j.is_object()) return f;
    for (const auto& [key, value] : j.items())
        if (value.is_string()) f.hashes[key] = value.get<std::string>();
    return f;
}

bool FinalStates::write(const fs::path& folder) const {
    std::ofstream out(folder / kFile, std::ios::trunc);
    out << nlohmann::json(hashes).dump(1) << '\n';
    return static_cast<bool>(out);
}

bool seedStore(const fs::path& folder, unsigned set, unsigned board) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    // Saved energy: the board opens before the energy is loaded, and only a
    // saved store redraws the play screen when it is.
    std::ofstream(folder / "lifes.json") << R"({"life": 60, "lifeCzasZapisu": 1700000000000})";
    // Boards are counted from 1 here and from 0 in the store, so board 1 is written as nrPlanszy
    // 0.
    const nlohmann::json wpis = {{"nrSetu", set}, {"nrPlanszy", board - 1}, {"dostepna", true}, {"score", 0}};
    std::ofstream out(folder / "planszeDane.json");
    out << nlohmann::json{{"planszeDane", {wpis}}}.dump();
    return static_cast<bool>(out);
}
