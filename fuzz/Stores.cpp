/*
 * Turns fuzz input into one saved-game file and runs the matching manager over it. The first byte
 * picks the store name and the remaining bytes become that store's JSON, so malformed content goes
 * through the same reading code as a real save. The folder is emptied and the stores are closed
 * around each input, which keeps one input's files from reaching the next.
 */
#include "Harnesses.h"

#include "core/ZapisOdczyt.h"
#include "managers/ManagerDodatkowychMonet.h"
#include "managers/ManagerNewsow.h"
#include "managers/ManagerPlansz.h"
#include "managers/ManagerZyc.h"
#include "platform/store/Store.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace fuzz {

namespace {

namespace fs = std::filesystem;

// A folder of this process's own, in memory where the system has one.
const fs::path& folder() {
    // The static runs this lambda once, on the first call; later inputs reuse the same folder.
    static const fs::path dir = [] {
        std::error_code ec;
        const fs::path base = fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
        std::string pattern = (base / "gizmaro-fuzz-stores-XXXXXX").string();
        return fs::path(mkdtemp(pattern.data()) ? pattern : base.string());
    }();
    return dir;
}

// A catalogue of two sets, so that progress entries have boards to name.
const char* const kKatalog =
    "<applicationData>"
    "<set nrSetu=\"0\" dostepny=\"true\"><plansza nrSetu=\"0\" nrPlanszy=\"0\" dostepna=\"true\"/>"
    "<plansza nrSetu=\"0\" nrPlanszy=\"1\"/><plansza nrSetu=\"0\" nrPlanszy=\"2\"/></set>"
    "<set nrSetu=\"1\"><plansza nrSetu=\"1\" nrPlanszy=\"0\"/></set>"
    "</applicationData>";

}  // namespace

int stores(const std::uint8_t* data, std::size_t size) {
    static const char* const names[] = {"planszeDane", "lifes", "dodatkoweMonety", "niusy"};
    // An empty input has no byte to choose a store with, so nothing is touched.
    if (size == 0) return 0;
    // The remainder makes each byte value valid: 6 % 4 = 2 picks "dodatkoweMonety".
    const std::string name = names[data[0] % std::size(names)];
    std::error_code ec;
    fs::remove_all(folder(), ec);
    fs::create_directories(folder(), ec);
    {
        std::ofstream out(folder() / (name + ".json"), std::ios::binary);
        out.write(reinterpret_cast<const char*>(data + 1), static_cast<std::streamsize>(size - 1));
    }
    // Stores are closed after the file is in place and before the folder is set, so that the
    // managers below start from the new file.
    platform::Store::closeAll();
    platform::Store::setDirectory(folder());

    // Each store read as the game reads it at start, then written as the game next writes it.
    if (name == "planszeDane") {
        // The catalogue comes before the progress, whose entries refer to its boards; ustawWynik
        // below names set 0, board 1, which it contains.
        ManagerPlansz::wczytajKatalog(kKatalog);
        ZapisOdczyt::instance().odczytaj();
        ZapisOdczyt::instance().ileGwiazdek();
        ManagerPlansz::ustawWynik(0, 1, 2500, 2);
        ZapisOdczyt::instance().zapiszPostep(ManagerPlansz::daneDoZapisu());
    } else if (name == "lifes") {
        ManagerZyc& zycia = ManagerZyc::instance();
        zycia.zapomnij();
        zycia.wczytajIleZyc({});
        zycia.dodajZycia(-1);
        zycia.zatwierdzZebrane();
    } else if (name == "dodatkoweMonety") {
        ManagerDodatkowychMonet& monety = ManagerDodatkowychMonet::instance();
        monety.wczytaj();
        for (unsigned board = 0; board < 20; ++board) monety.ileMonet(board);
        monety.ustawMonety(3, 5);
    } else {
        ManagerNewsow::instance().zapiszPokazane();
    }
    platform::Store::closeAll();
    return 0;
}

}  // namespace fuzz
