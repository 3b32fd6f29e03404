/*
 * Decides which records must be refused, in two stages. powodRekordu first judges each record
 * alone; then sprawdz spreads refusals from partners to what hangs on them until a round adds
 * none. No state is kept between calls.
 */
#include "elementy/KontrolaPrzeszkod.h"

#include "elementy/RejestrKlas.h"
#include "elementy/statyczne/Komin.h"

#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>

namespace {

using Odrzucona = KontrolaPrzeszkod::Odrzucona;

std::string element(std::int32_t id) { return "element " + std::to_string(id); }

// Gives the first reason found, or nothing for a good record. An exception from Rekordy::sprawdz
// becomes the reason text here and does not reach the caller.
std::optional<std::string> powodRekordu(const RekordPrzeszkody& r) {
    try {
        Rekordy::sprawdz(r);
    } catch (const std::invalid_argument& e) {
        return std::string(e.what());
    }
    // Written as a negation so that a NaN scale would be refused too.
    if (!(r.skala > 0.0)) {
        std::ostringstream powod;
        powod << element(r.id) << " has scale " << r.skala << ", not above 0";
        return powod.str();
    }
    // A partner id of 0 or less means no partner.
    if (r.idObiektPowiazany > 0 && r.idObiektPowiazany == r.id) return element(r.id) + " is tied to itself";
    // Both class names are normalised before they are compared. For the smoke id, 21474 gives
    // 2147400000, which fits, and 21475 gives 2147500000, which is above 2147483647.
    if (RejestrKlas<int>::normalizuj(r.klasa) == RejestrKlas<int>::normalizuj(Komin::KLASA) && !Komin::idDymu(r.id))
        return element(r.id) + ": chimney id " + std::to_string(r.id) +
               " gives its smoke an id (id x 100000) that is 0 or does not fit 32 bits";
    return std::nullopt;
}

// The kinds that hang from their partner and need it on the board.
bool wisiNaPartnerze(const std::string& klasa) {
    static const std::string wiszace[] = {
        RejestrKlas<int>::normalizuj("com.zembrikon.elementy.dynamiczne::Belka_stalowa"),
        RejestrKlas<int>::normalizuj("com.zembrikon.elementy.dynamiczne::Belka_stalowa_krotka"),
        RejestrKlas<int>::normalizuj("com.zembrikon.elementy.dynamiczne::Hak"),
    };
    const std::string k = RejestrKlas<int>::normalizuj(klasa);
    for (const std::string& w : wiszace)
        if (k == w) return true;
    return false;
}

}  // namespace

std::vector<Odrzucona> KontrolaPrzeszkod::sprawdz(const std::vector<RekordPrzeszkody>& rekordy) {
    std::vector<std::optional<std::string>> powody(rekordy.size());
    for (std::size_t i = 0; i < rekordy.size(); ++i) powody[i] = powodRekordu(rekordy[i]);
    // Partners by id, the first record of an id as the worker finds it.
    std::map<std::int32_t, std::size_t> pierwszy;
    // try_emplace keeps the earlier entry: for ids 5, 7, 5 the partner 5 is record 0.
    for (std::size_t i = 0; i < rekordy.size(); ++i) pierwszy.try_emplace(rekordy[i].id, i);
    // A hanging element goes with its partner, and what hangs from it after.
    for (bool dalej = true; dalej;) {
        // One round is not enough when a dependent comes before its partner. If A hangs from B and
        // B from an absent 9, round one refuses B, round two refuses A and round three changes
        // nothing. Refused records are skipped, so the rounds must end.
        dalej = false;
        for (std::size_t i = 0; i < rekordy.size(); ++i) {
            const RekordPrzeszkody& r = rekordy[i];
            if (powody[i] || r.idObiektPowiazany <= 0 || !wisiNaPartnerze(r.klasa)) continue;
            const auto partner = pierwszy.find(r.idObiektPowiazany);
            if (partner == pierwszy.end())
                powody[i] = element(r.id) + " hangs from " + element(r.idObiektPowiazany) + ", which is not on the board";
            else if (powody[partner->second])
                powody[i] = element(r.id) + " hangs from " + element(r.idObiektPowiazany) + ", which is left out";
            // Records with a reason were skipped above, so a reason here is new and calls for
            // another round.
            dalej = dalej || powody[i].has_value();
        }
    }
    std::vector<Odrzucona> odrzucone;
    for (std::size_t i = 0; i < rekordy.size(); ++i)
        if (powody[i]) odrzucone.push_back({i, rekordy[i].id, *powody[i]});
    return odrzucone;
}
