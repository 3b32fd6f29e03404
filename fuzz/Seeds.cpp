// Writes the seed inputs of every harness from the shipped content and the
// news the tests serve:
//   fuzz_seeds CONTENT_DIR ASSETS_DIR OUT_DIR NEWS_DIR
// OUT_DIR/<harness>/ gets the catalogue, its enciphered text, the particle
// configurations, the atlas descriptions, one worker run and the board
// records of every shipped board, a store file of each kind, and the news
// feeds and pictures under NEWS_DIR/gizmaro/news/ (xml/, pliki/).
#include "BuildSettings.h"
#include "core/Plansza.h"
#include "managers/ManagerPlansz.h"
#include "platform/crypto/TextCipher.h"
#include "platform/worker/ByteBuffer.h"
#include "workerSystem/MessageType.h"
#include "workerSystem/Rekordy.h"

#include <SDL_image.h>
#include <pugixml.hpp>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::string read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void write(const fs::path& file, const std::string& bytes) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

std::string bytesOf(const platform::ByteBuffer& b) {
    const auto s = b.bytes();
    return {s.begin(), s.end()};
}

// The worker harness's input: a code's index, then its payload.
class Run {
public:
    void code(int index) { text_ += static_cast<char>(index); }
    void value(int index, double v) {
        code(index);
        text_.append(reinterpret_cast<const char*>(&v), sizeof v);
    }
    void record(int index, const std::string& bytes) {
        code(index);
        text_ += static_cast<char>(bytes.size() >> 8 & 0xFF);
        text_ += static_cast<char>(bytes.size() & 0xFF);
        text_ += bytes;
    }
    const std::string& text() const { return text_; }

private:
    std::string text_;
};

// Indexes into the harness's code table.
enum Kod { START, BUILD_BOARD, STEP, ADD_FORCE, REMOVE_FORCE, UPDATE_FORCE, BOARD_HEIGHT, RESET, CREATE_DEFORMERS,
           DROP_BALL, BOUNCE_BALL };

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: fuzz_seeds CONTENT_DIR ASSETS_DIR OUT_DIR NEWS_DIR\n");
        return 2;
    }
    const fs::path content = argv[1], assets = argv[2], out = argv[3], news = fs::path(argv[4]) / "gizmaro" / "news";
    for (const auto& e : fs::directory_iterator(news / "xml")) write(out / "feed" / e.path().filename(), read(e.path()));
    // Each picture at each texture scale (the first byte picks it).
    for (const auto& e : fs::directory_iterator(news / "pliki"))
        for (char skala : {'\0', '\1', '\2'})
            write(out / "picture" / (e.path().stem().string() + "_" + std::to_string(int(skala))),
                  std::string(1, skala) + read(e.path()));
    const std::string katalog = read(content / "catalogue.xml");
    write(out / "catalogue" / "shipped.xml", katalog + '\0' + read(content / "planszeDodatki.xml"));
    write(out / "cipher" / "appData.txt", read(assets / "xmls" / "appData.txt"));
    // Each board also as a catalogue of its own, plain and enciphered: small inputs run fast.
    pugi::xml_document whole;
    whole.load_string(katalog.c_str());
    int nrSetu = 0;
    for (pugi::xml_node s : whole.document_element().children("set")) {
        int board = 0;
        for (pugi::xml_node p : s.children("plansza")) {
            pugi::xml_document one;
            pugi::xml_node root = one.append_child(whole.document_element().name());
            pugi::xml_node copy = root.append_child("set");
            for (pugi::xml_attribute a : s.attributes()) copy.append_copy(a);
            copy.append_copy(p);
            std::ostringstream text;
            one.save(text, "", pugi::format_raw);
            const std::string name = "set" + std::to_string(nrSetu) + "_board" + std::to_string(++board);
            write(out / "catalogue" / (name + ".xml"), text.str());
            write(out / "cipher" / (name + ".txt"), platform::TextCipher(build_settings::catalogueKey).encipher(text.str()));
        }
        ++nrSetu;
    }
    for (const auto& e : fs::directory_iterator(content / "particles"))
        write(out / "particles" / e.path().filename(), read(e.path()));
    for (const auto& e : fs::recursive_directory_iterator(assets)) {
        if (e.path().extension() != ".xml" || !e.path().parent_path().filename().string().starts_with("x")) continue;
        fs::path png = e.path();
        png.replace_extension(".png");
        SDL_Surface* page = IMG_Load(png.c_str());
        if (!page) continue;
        std::string size;
        for (int v : {page->w, page->h}) size += {static_cast<char>(v >> 8 & 0xFF), static_cast<char>(v & 0xFF)};
        SDL_FreeSurface(page);
        write(out / "atlas" / (e.path().parent_path().filename().string() + "_" + e.path().filename().string()),
              size + read(e.path()));
    }
    if (!ManagerPlansz::wczytajKatalog(katalog)) return 1;
    int n = 0;
    for (unsigned set = 0; set < ManagerPlansz::ileSetow(); ++set) {
        for (unsigned board = 1; board <= ManagerPlansz::ilePlansz(set); ++board) {
            const DanePlanszy& dane = *ManagerPlansz::dane(set, board);
            platform::ByteBuffer bufor;
            Rekordy::zapiszPrzeszkody(bufor, Plansza::rekordyPrzeszkod(dane));
            const std::string przeszkody = bytesOf(bufor);
            const std::string name = "set" + std::to_string(set) + "_board" + std::to_string(board);
            write(out / "records" / name, przeszkody);
            // Load, place and move a spring, play, kick, stop and play again.
            Run run;
            run.value(BOARD_HEIGHT, dane.wys);
            run.record(BUILD_BOARD, przeszkody);
            Rekordy::zapiszSile(bufor, 0, "com.zembrikon.elementy.sily.Sprezyna", 300, 400);
            run.record(ADD_FORCE, bytesOf(bufor));
            Rekordy::zapiszPozycjeSily(bufor, {0, 320, 410, 0.3});
            run.record(UPDATE_FORCE, bytesOf(bufor));
            run.code(START);
            for (int i = 0; i < 20; ++i) run.code(STEP);
            run.code(BOUNCE_BALL);
            run.code(STEP);
            run.code(RESET);
            run.value(DROP_BALL, 316);
            run.code(STEP);
            Rekordy::zapiszUsunSile(bufor, 0);
            run.record(REMOVE_FORCE, bytesOf(bufor));
            write(out / "worker" / name, run.text());
            ++n;
        }
    }
    // A store file of each kind, as a won board leaves them (the first byte picks the store).
    write(out / "stores" / "planszeDane",
          std::string(1, '\0') +
              R"({"kiedyZapisano":1767225600000.0,"planszeDane":[{"dostepna":true,"nrPlanszy":0,"nrSetu":0,)"
              R"("score":2500.0,"scoreGwiazdki":2},{"dostepna":true,"nrPlanszy":1,"nrSetu":0,"score":0.0}]})");
    write(out / "stores" / "lifes",
          std::string(1, '\1') + R"({"life":42.5,"lifeCzasZapisu":1767225600000.0,"zuzyteBaterie":[)"
                                 R"({"bateriaPlansza":3,"bateriaSet":0,"bateriaX":512.0,"bateriaY":100.0}]})");
    write(out / "stores" / "dodatkoweMonety", std::string(1, '\2') + R"({"1":2,"3":5})");
    write(out / "stores" / "niusy", std::string(1, '\3') + R"({"newsyID":[1,2,3]})");
    std::printf("fuzz_seeds: %d boards\n", n);
    return 0;
}
