#pragma once

#include <string>
#include <vector>

// Every asset name the game's code asks for, declared by each area next to
// the code that asks. Names the catalogue carries (set cards, board
// pictures) are the catalogue's and not listed here.
struct ZasobyGry {
    std::vector<std::string> tekstury{};
    std::vector<std::string> prefiksy{};    // texture sequences: at least one texture starts so
    std::vector<std::string> dzwieki{};
    std::vector<std::string> czasteczki{};  // particle configurations (and the textures they name)
    std::vector<std::string> czcionki{};
    std::vector<std::string> xml{};
    std::vector<std::string> dane{};        // raw files of xmls/

    void dodaj(const ZasobyGry& inne);
};

namespace zasoby {

ZasobyGry menu();       // src/screens
ZasobyGry interfejs();  // src/ui
ZasobyGry elementy();   // src/elementy
ZasobyGry rdzen();      // src/core, src/managers
ZasobyGry wszystkie();

}  // namespace zasoby
