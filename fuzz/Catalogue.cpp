#include "Harnesses.h"

#include "managers/ManagerPlansz.h"

#include <algorithm>
#include <string>

namespace fuzz {

// The catalogue text, then a NUL and the extras text.
int catalogue(const std::uint8_t* data, std::size_t size) {
    const auto* end = data + size;
    const auto* cut = std::find(data, end, std::uint8_t{0});
    const std::string katalog(data, cut);
    const std::string dodatki(cut == end ? end : cut + 1, end);
    if (ManagerPlansz::wczytajKatalog(katalog)) {
        ManagerPlansz::scalDodatki(dodatki);
        // What the menus and a won board ask of it.
        ManagerPlansz::wczytajZapis(ManagerPlansz::daneDoZapisu());
        for (unsigned set = 0; set < ManagerPlansz::ileSetow(); ++set) {
            ManagerPlansz::ileUkonczonych(set);
            for (unsigned board = 1; board <= ManagerPlansz::ilePlansz(set); ++board) {
                ManagerPlansz::czyDostepna(set, board);
                ManagerPlansz::ustawWynik(set, board - 1, 1000, 2);
                ManagerPlansz::odblokujKolejna(set, board - 1);
            }
        }
    }
    return 0;
}

// The decipher step alone: what it yields is the catalogue harness's input.
int cipher(const std::uint8_t* data, std::size_t size) {
    ManagerPlansz::odszyfrujKatalog(std::string(data, data + size));
    return 0;
}

}  // namespace fuzz
