#pragma once

#include "managers/DanePlansz.h"

#include <pugixml.hpp>

#include <optional>
#include <string>
#include <vector>

// The level catalogue: every set and board, read once at start-up, and the
// player's progress on it in memory. Sets are 0-based; boards are 1-based in
// dane/czyDostepna and 0-based in the progress operations. Every query checks
// its arguments: a set or board the catalogue lacks gives no record, false or 0.
class ManagerPlansz {
public:
    // Deciphers the catalogue (hex text, the asset "appData"), parses it and
    // merges the extras document. False, with a line on stderr, when the
    // catalogue cannot be read; the catalogue is then empty.
    static bool wczytajDane(const std::string& zaszyfrowanyKatalog, const std::string& dodatkiXml);
    // The same from the assets "appData" and "planszeDodatki".
    static bool wczytajDane();

    // Parses plain catalogue XML, replacing the catalogue. False (and empty)
    // when the text is not a well-formed document.
    static bool wczytajKatalog(const std::string& xml);
    // Gives the boards named in the extras document their `dodatki`.
    // Boards the catalogue lacks are skipped and reported.
    static bool scalDodatki(const std::string& xml);
    static void scalDodatki(const pugi::xml_document& dodatki);

    static DanePlanszy* dane(unsigned set, unsigned plansza);  // plansza 1-based
    // How every message names a board: "set S board B", B 1-based as the
    // player sees it.
    static std::string nazwaPlanszy(unsigned set, unsigned plansza);
    static const DaneSetu* daneSetu(unsigned set);
    static bool czyDostepna(unsigned set, unsigned plansza);  // plansza 1-based
    static bool dostepny(unsigned set);
    static std::string bitmapaSetu(unsigned set);
    static unsigned ileSetow();
    static unsigned ilePlansz(unsigned set);
    static unsigned ileUkonczonych(unsigned set);
    static bool czyJestKolejna(unsigned set, unsigned plansza);  // plansza 0-based
    static double wynikPlanszy(unsigned set, unsigned plansza);  // plansza 0-based
    // Keeps points and stars only when the points beat the stored score.
    static void ustawWynik(unsigned set, unsigned plansza, unsigned punkty, unsigned gwiazdki);
    static void odblokujKolejna(unsigned set, unsigned plansza);  // plansza 0-based

    // One entry per board, sets in order, boards in order.
    static std::vector<WpisPostepu> daneDoZapisu();
    // Applies saved progress; entries for boards the catalogue lacks are skipped.
    static void wczytajZapis(const std::vector<WpisPostepu>& zapis);

    // The plain catalogue text from its enciphered form, or nothing (and a
    // line on stderr).
    static std::optional<std::string> odszyfrujKatalog(const std::string& zaszyfrowanyKatalog);

private:
    static DanePlanszy* planszaOdZera(unsigned set, unsigned plansza);

    static std::vector<DaneSetu> planszeDane;
};
