/*
 * Builds the two lists that tie a class text to its resources, its view factory and its physics
 * factory. Both registries are filled from these lists, so a kind added here becomes known to the
 * main side and the worker under the same text. Families go through rodzina, which makes one entry
 * per table row and binds that row into both factories; single kinds and forces go through jeden
 * and sila, which take ready-made factories from the registries. Each list is built once, on first
 * use, and then shared by reference.
 */
#include "elementy/Rodzaje.h"

#include "elementy/Pakiety.h"
#include "elementy/dynamiczne/Balony.h"
#include "elementy/dynamiczne/Belka_Fizyka.h"
#include "elementy/dynamiczne/Belka_Widok.h"
#include "elementy/dynamiczne/Belki.h"
#include "elementy/dynamiczne/ChmuraKomin_Fizyka.h"
#include "elementy/dynamiczne/ChmuraKomin_Widok.h"
#include "elementy/dynamiczne/Chmura_podZaczep_1_Fizyka.h"
#include "elementy/dynamiczne/Chmura_podZaczep_1_Widok.h"
#include "elementy/dynamiczne/Hak_Fizyka.h"
#include "elementy/dynamiczne/Hak_Widok.h"
#include "elementy/dynamiczne/Nosiciel_Fizyka.h"
#include "elementy/dynamiczne/Nosiciel_Widok.h"
#include "elementy/dynamiczne/Pilka_Fizyka.h"
#include "elementy/dynamiczne/Pilka_Widok.h"
#include "elementy/dynamiczne/Skrzynka_Fizyka.h"
#include "elementy/dynamiczne/Skrzynka_Widok.h"
#include "elementy/dynamiczne/Skrzynki.h"
#include "elementy/dynamiczne/Zaczep_start_Fizyka.h"
#include "elementy/dynamiczne/Zaczep_start_Widok.h"
#include "elementy/dynamiczne/Zaczepy_start.h"
#include "elementy/sily/Magnes_Fizyka.h"
#include "elementy/sily/Magnes_Widok.h"
#include "elementy/sily/Pochylnia_Fizyka.h"
#include "elementy/sily/Pochylnia_Widok.h"
#include "elementy/sily/Spowalniacz_Fizyka.h"
#include "elementy/sily/Spowalniacz_Widok.h"
#include "elementy/sily/Sprezyna_Fizyka.h"
#include "elementy/sily/Sprezyna_Widok.h"
#include "elementy/sily/Wiatrak_Fizyka.h"
#include "elementy/sily/Wiatrak_Widok.h"
#include "elementy/statyczne/Chmura_2_Fizyka.h"
#include "elementy/statyczne/Chmura_2_Widok.h"
#include "elementy/statyczne/Komin.h"
#include "elementy/statyczne/Komin_Fizyka.h"
#include "elementy/statyczne/Komin_Widok.h"
#include "elementy/statyczne/Scenografia.h"
#include "elementy/statyczne/Scenografia_Fizyka.h"
#include "elementy/statyczne/Scenografia_Widok.h"

#include <memory>

namespace {

using platform::physics::Space;

// Every row of a family: its two halves are the family's classes, made with
// the row.
template <class Widok, class Fizyka, class Opis>
void rodzina(std::vector<RodzajPrzeszkody>& lista, std::string_view pakiet, const std::string& plik,
             const std::vector<const Opis*>& wiersze, ZasobyGry (*zasoby)(const Opis&)) {
    for (const Opis* opis : wiersze) {
        RodzajPrzeszkody r;
        // The parameter hides the namespace of the same name, but lookup before `::` skips
        // variables, so the call still reaches the namespace's function.
        r.klasa = pakiet::klasa(pakiet, opis->rodzaj);
        r.rodzina = plik;
        // Resources are worked out now, while the list is built; the factories below run only when
        // an element is created.
        r.zasoby = zasoby(*opis);
        // The capture copies the pointer, not the row. The factories are copied on into the
        // registries, so the family's table must outlive them and its rows must not move.
        r.widok = [opis](std::int32_t id, double x, double y, double rot, double skala, std::uint32_t warstwa,
                         std::int32_t powiazany) {
            return std::make_unique<Widok>(*opis, id, x, y, rot, skala, warstwa, powiazany);
        };
        r.fizyka = [opis](Space& space, SimulationWorker* worker, int id, double x, double y, double rot,
                          double skala, int warstwa, int powiazany) {
            // The row comes first and the factory's own arguments follow in their usual order, so
            // a family's two classes need a constructor with that extra leading parameter.
            return std::make_unique<Fizyka>(*opis, space, worker, id, x, y, rot, skala, warstwa, powiazany);
        };
        lista.push_back(std::move(r));
    }
}

// A family of one kind, a class pair of its own.
template <class Widok, class Fizyka>
void jeden(std::vector<RodzajPrzeszkody>& lista, std::string klasa, const std::string& plik) {
    RodzajPrzeszkody r;
    r.klasa = std::move(klasa);
    r.rodzina = plik;
    r.zasoby = Widok::zasoby();
    r.widok = RejestrWidokow::przeszkoda<Widok>();
    r.fizyka = RejestrFizyki::przeszkoda<Fizyka>();
    lista.push_back(std::move(r));
}

// The class text is taken from the view alone, and the physics class is registered under it as
// well. This keeps the two halves of a force from drifting apart by name.
template <class Widok, class Fizyka>
void sila(std::vector<RodzajSily>& lista, const std::string& plik) {
    RodzajSily r;
    r.klasa = Widok::KLASA;
    r.rodzina = plik;
    r.zasoby = Widok::zasoby();
    r.widok = RejestrWidokow::sila<Widok>();
    r.fizyka = RejestrFizyki::sila<Fizyka>();
    lista.push_back(std::move(r));
}

// Adapts a table that holds its rows by value to the pointer list rodzina expects. The pointers
// lead into `tabela` itself, so it must be a lasting object that does not grow afterwards; a
// temporary would leave the factories with dangling rows.
std::vector<const OpisScenografii*> wiersze(const std::vector<OpisScenografii>& tabela) {
    std::vector<const OpisScenografii*> out;
    for (const OpisScenografii& o : tabela) out.push_back(&o);
    return out;
}

}  // namespace

const std::vector<RodzajPrzeszkody>& Rodzaje::przeszkody() {
    // The language initialises a local static once, even if two threads get here together, so
    // later callers read a finished list.
    static const std::vector<RodzajPrzeszkody> lista = [] {
        using namespace pakiet;
        // Class texts should be unique across the list: registering a name again overwrites the
        // earlier factory, so of two equal texts the later entry would win.
        std::vector<RodzajPrzeszkody> l;
        jeden<Pilka_Widok, Pilka_Fizyka>(l, klasa(DYNAMICZNE, "Pilka"), "dynamiczne/Pilka_Widok.h");
        rodzina<Skrzynka_Widok, Skrzynka_Fizyka>(l, DYNAMICZNE, "dynamiczne/Skrzynki.h", Skrzynki::rodzaje(),
                                                 &Skrzynki::zasoby);
        rodzina<Nosiciel_Widok, Nosiciel_Fizyka>(l, DYNAMICZNE, "dynamiczne/Balony.h", Balony::rodzaje(),
                                                 &Balony::zasoby);
        rodzina<Belka_Widok, Belka_Fizyka>(l, DYNAMICZNE, "dynamiczne/Belki.h", Belki::rodzaje(), &Belki::zasoby);
        jeden<Hak_Widok, Hak_Fizyka>(l, klasa(DYNAMICZNE, "Hak"), "dynamiczne/Hak.h");
        rodzina<Zaczep_start_Widok, Zaczep_start_Fizyka>(l, DYNAMICZNE, "dynamiczne/Zaczepy_start.h",
                                                         Zaczepy_start::rodzaje(), &Zaczepy_start::zasoby);
        jeden<Chmura_podZaczep_1_Widok, Chmura_podZaczep_1_Fizyka>(l, klasa(DYNAMICZNE, "Chmura_podZaczep_1"),
                                                                   "dynamiczne/Chmura_podZaczep_1.h");
        // This entry and the Komin one below take their full text from constants of Komin instead
        // of composing it with klasa().
        jeden<ChmuraKomin_Widok, ChmuraKomin_Fizyka>(l, Komin::KLASA_DYMU, "statyczne/Komin.h");
        // Scenografia's table stores rows, not pointers to rows, hence the detour through wiersze.
        rodzina<Scenografia_Widok, Scenografia_Fizyka>(l, STATYCZNE, "statyczne/Scenografia.h",
                                                       wiersze(Scenografia::rodzaje()), &Scenografia::zasoby);
        jeden<Chmura_2_Widok, Chmura_2_Fizyka>(l, klasa(STATYCZNE, "Chmura_2"), "statyczne/Chmura_2_Widok.h");
        jeden<Komin_Widok, Komin_Fizyka>(l, Komin::KLASA, "statyczne/Komin.h");
        return l;
    }();
    return lista;
}

// Forces have a list of their own because their factories take fewer arguments: the view gets only
// an id, the physics half a worker, an id and a position.
const std::vector<RodzajSily>& Rodzaje::sily() {
    static const std::vector<RodzajSily> lista = [] {
        std::vector<RodzajSily> l;
        sila<Sprezyna_Widok, Sprezyna_Fizyka>(l, "sily/Sprezyna_Widok.h");
        sila<Magnes_Widok, Magnes_Fizyka>(l, "sily/Magnes_Widok.h");
        sila<Pochylnia_Widok, Pochylnia_Fizyka>(l, "sily/Pochylnia_Widok.h");
        sila<Wiatrak_Widok, Wiatrak_Fizyka>(l, "sily/Wiatrak_Widok.h");
        sila<Spowalniacz_Widok, Spowalniacz_Fizyka>(l, "sily/Spowalniacz_Widok.h");
        return l;
    }();
    return lista;
}
