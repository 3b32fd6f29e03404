/*
 * Builds the records of sets and boards from an enciphered XML text and keeps the player's
 * progress in those same records. Loading deciphers the text, parses it, fills the records through
 * a number reader that reports bad values on stderr, and then merges the extras document. A load
 * replaces the whole list, so saved progress is applied with wczytajZapis after it. Boards are
 * found by their position in the list, not by the numbers they carry, and pointers handed out last
 * until the next load.
 */
#include "managers/ManagerPlansz.h"

#include "BuildSettings.h"
#include "core/Assets.h"
#include "math/Konwersja.h"
#include "platform/crypto/CipherError.h"
#include "platform/crypto/TextCipher.h"
#include "math/Katy.h"

#include <pugixml.hpp>

#include <cctype>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

std::vector<DaneSetu> ManagerPlansz::planszeDane;

namespace {

constexpr const char* kPrefiksElementu = "com.zembrikon.elementy.";
constexpr const char* kPrefiksGrafiki = "com.zembrikon.elementy.grafiki::";
constexpr const char* kPrefiksSily = "com.zembrikon.elementy.sily.";

// Reads the numbers of one board, naming the board in every message. A value
// that does not read as a number reads 0; a value that its record field
// cannot carry (reals outside float range, ids and layers outside a 16-bit
// short, counts outside int) is refused: an element of the board with such a
// value is left out, any other attribute reads 0.
class Czytnik {
public:
    explicit Czytnik(std::string miejsce) : miejsce_(std::move(miejsce)) {}

    double rzeczywista(const pugi::xml_node& node, const char* name, double min = -FLT_MAX, double max = FLT_MAX) {
        const double value = liczba(node, name);
        return wZakresie(node, name, value, min, max) ? value : 0.0;
    }
    int calkowita(const pugi::xml_node& node, const char* name, double min = std::numeric_limits<int>::min(),
                  double max = std::numeric_limits<int>::max()) {
        const double value = liczba(node, name);
        // The range is tested on the double, before the conversion, so a value outside int never
        // reaches naInt32.
        return wZakresie(node, name, value, min, max) ? Konwersja::naInt32(value) : 0;
    }
    int krotka(const pugi::xml_node& node, const char* name) {
        return calkowita(node, name, std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::int16_t>::max());
    }
    unsigned naturalna(const pugi::xml_node& node, const char* name) {
        const int value = calkowita(node, name);
        // A negative number becomes 0 without counting as refused.
        return value < 0 ? 0u : static_cast<unsigned>(value);
    }
    // True when some value since the last call was refused.
    bool odrzucono() { return std::exchange(odrzucono_, false); }
    const std::string& miejsce() const { return miejsce_; }

private:
    // Decimal text as a number; absent reads as 0, unreadable as 0 with a message.
    double liczba(const pugi::xml_node& node, const char* name) {
        pugi::xml_attribute attr = node.attribute(name);
        if (!attr) return 0.0;
        std::string_view text = attr.value();
        while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
        while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
        // std::from_chars takes neither leading blanks nor a plus sign, so both are removed first:
        // " +2.5 " reads 2.5.
        if (!text.empty() && text.front() == '+') text.remove_prefix(1);
        double value = 0.0;
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (ec == std::errc::result_out_of_range && end == text.data() + text.size()) {
            // Past double range: strtod tells an overflow (infinity, refused below) from an underflow (0).
            return std::strtod(std::string(text).c_str(), nullptr);
        }
        // The whole text must be used up, so "12px" reads 0 with a message; from_chars accepts the
        // word "nan", hence the last test. Neither case sets odrzucono_, so an element with such a
        // value stays on the board.
        if (text.empty() || ec != std::errc() || end != text.data() + text.size() || std::isnan(value)) {
            std::fprintf(stderr, "catalogue: %s: <%s %s=\"%s\"> is not a number; reading 0\n", miejsce_.c_str(),
                         node.name(), name, attr.value());
            return 0.0;
        }
        return value;
    }
    bool wZakresie(const pugi::xml_node& node, const char* name, double value, double min, double max) {
        if (value >= min && value <= max) return true;
        std::fprintf(stderr, "catalogue: %s: <%s %s=\"%s\"> is out of range\n", miejsce_.c_str(), node.name(), name,
                     node.attribute(name).value());
        odrzucono_ = true;
        return false;
    }

    std::string miejsce_;
    bool odrzucono_ = false;
};

// Exactly "true" counts; "True", "1" and an absent attribute give false.
bool flaga(const pugi::xml_node& node, const char* name) {
    return std::string_view(node.attribute(name).value()) == "true";
}


// Reads its numbers before asking c whether one was refused, so the log names each bad value and
// then the element. The flag must be clear on entry, or an earlier refusal would cost this element
// its place. With id="40000", krotka refuses the value and no record is returned.
std::optional<DanePrzeszkody> przeszkoda(const pugi::xml_node& p, Czytnik& c) {
    DanePrzeszkody d;
    d.klasa = std::string(kPrefiksElementu) + p.attribute("k").value();
    d.posX = c.rzeczywista(p, "x");
    d.posY = c.rzeczywista(p, "y");
    d.posRot = Katy::naRadiany(c.rzeczywista(p, "r"));
    d.skala = c.rzeczywista(p, "s");
    d.id = c.krotka(p, "id");
    d.warstwa = c.krotka(p, "w");
    // Without the attribute the record's own default stays, which reading through krotka would
    // replace with 0.
    if (p.attribute("idObiektPowiazany")) d.idObiektPowiazany = c.krotka(p, "idObiektPowiazany");
    // Presence alone switches the action on; the attribute's text is not read.
    if (p.attribute("dodatkowaAkcja")) {
        d.dodatkowaAkcja = true;
        d.dodatkowaWartoscX = c.rzeczywista(p, "dodatkowaWartoscX");
        d.dodatkowaWartoscY = c.rzeczywista(p, "dodatkowaWartoscY");
    }
    if (c.odrzucono()) {
        std::fprintf(stderr, "catalogue: %s: element %s (id \"%s\") is left out\n", c.miejsce().c_str(),
                     p.attribute("k").value(), p.attribute("id").value());
        return std::nullopt;
    }
    return d;
}

// Unlike an obstacle, a graphic with a refused value is kept with 0 in that place, since the flag
// is not asked here.
DaneGrafiki grafika(const pugi::xml_node& g, Czytnik& c) {
    DaneGrafiki d;
    d.nazwa = g.attribute("nazwa").value();
    d.klasa = std::string(kPrefiksGrafiki) + g.attribute("k").value();
    d.x = c.rzeczywista(g, "x");
    d.y = c.rzeczywista(g, "y");
    d.rotation = Katy::naRadiany(c.rzeczywista(g, "r"));
    d.skala = c.rzeczywista(g, "s");
    d.warstwa = c.calkowita(g, "w");
    d.layer = g.attribute("layer").value();
    return d;
}

// nrSetu and nrPlanszy are the positions counted while reading and serve the messages; the numbers
// stored in the record come from the attributes. The first board of the first set is reported as
// "set 0 board 1".
DanePlanszy plansza(const pugi::xml_node& node, std::size_t nrSetu, std::size_t nrPlanszy) {
    Czytnik c(ManagerPlansz::nazwaPlanszy(static_cast<unsigned>(nrSetu), static_cast<unsigned>(nrPlanszy + 1)));
    DanePlanszy d;
    d.nrSetu = c.naturalna(node, "nrSetu");
    d.nrPlanszy = c.naturalna(node, "nrPlanszy");
    d.dostepna = flaga(node, "dostepna");
    d.newForce = flaga(node, "newForce");
    d.newElement = flaga(node, "newElement");
    // Scores are counted in unsigned 32-bit points.
    d.score = c.rzeczywista(node, "score", 0.0, std::numeric_limits<std::uint32_t>::max());
    d.wynikMax = c.rzeczywista(node, "wynikMax", 0.0, std::numeric_limits<std::uint32_t>::max());
    d.wys = c.rzeczywista(node, "wys");
    d.szer = c.rzeczywista(node, "szer");
    // Clears refusals from the board's own attributes, so the first obstacle is not left out for
    // them. Obstacles must also be read before the graphics, whose refusals leave the flag set.
    c.odrzucono();
    for (pugi::xml_node p : node.children("p"))
        if (auto element = przeszkoda(p, c)) d.przeszkody.push_back(std::move(*element));
    for (pugi::xml_node g : node.children("g")) d.grafiki.push_back(grafika(g, c));
    if (pugi::xml_node pilka = node.child("pilka")) {
        d.pilka.x = c.rzeczywista(pilka, "x");
        d.pilka.y = c.rzeczywista(pilka, "y");
    }
    if (pugi::xml_node dolek = node.child("dolek")) {
        d.dolek.x = c.rzeczywista(dolek, "x");
        d.dolek.y = c.rzeczywista(dolek, "y");
        d.dolek.skala = c.rzeczywista(dolek, "s");
        d.dolek.rotation = c.rzeczywista(dolek, "r");
    }
    for (pugi::xml_node sila : node.children("dostepnaSila"))
        d.silyDoWykorzystania.push_back({std::string(kPrefiksSily) + sila.attribute("k").value()});
    if (pugi::xml_node ile = node.child("dostepnaSilaIle")) d.silyDoWykorzystaniaIle = c.calkowita(ile, "ile");
    for (pugi::xml_node ikonka : node.children("pIkonki")) {
        DanePrzeszkodyIkonki i;
        i.klasa = std::string(kPrefiksGrafiki) + ikonka.attribute("k").value();
        i.grafika = ikonka.attribute("grafika").value();
        i.x = c.rzeczywista(ikonka, "x");
        i.y = c.rzeczywista(ikonka, "y");
        d.przeszkodyIkonki.push_back(std::move(i));
    }
    return d;
}

bool parsuj(pugi::xml_document& doc, const std::string& xml, const char* what) {
    // The encoding is fixed to UTF-8 instead of being guessed by pugixml. load_buffer copies the
    // text, so xml may go away while doc is still in use; the nodes live only as long as doc.
    pugi::xml_parse_result result = doc.load_buffer(xml.data(), xml.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result) {
        std::fprintf(stderr, "%s: not well-formed XML at byte %lld: %s\n", what,
                     static_cast<long long>(result.offset), result.description());
        return false;
    }
    if (!doc.document_element()) {
        std::fprintf(stderr, "%s: the document has no root element\n", what);
        return false;
    }
    return true;
}

}  // namespace

// The extras do not decide the result: when their text cannot be parsed, the catalogue stays
// loaded without them and the answer is still true. A failed deciphering never reaches
// wczytajKatalog, so the old list is cleared here.
bool ManagerPlansz::wczytajDane(const std::string& zaszyfrowanyKatalog, const std::string& dodatkiXml) {
    std::optional<std::string> xml = odszyfrujKatalog(zaszyfrowanyKatalog);
    if (!xml) {
        planszeDane.clear();
        return false;
    }
    if (!wczytajKatalog(*xml)) return false;
    scalDodatki(dodatkiXml);
    return true;
}

bool ManagerPlansz::wczytajDane() {
    platform::AssetManager* assets = Assets::assetManager();
    const std::vector<std::uint8_t>* appData = assets ? assets->bytes("appData") : nullptr;
    if (!appData) {
        planszeDane.clear();
        std::fprintf(stderr, "catalogue: the asset appData is missing\n");
        return false;
    }
    std::optional<std::string> xml = odszyfrujKatalog(std::string(appData->begin(), appData->end()));
    if (!xml || !wczytajKatalog(*xml)) {
        planszeDane.clear();
        return false;
    }
    // Without this asset the load still succeeds, only with no extras merged.
    if (const pugi::xml_document* dodatki = assets->xml("planszeDodatki")) scalDodatki(*dodatki);
    return true;
}

std::optional<std::string> ManagerPlansz::odszyfrujKatalog(const std::string& zaszyfrowanyKatalog) {
    // Blanks at the end, such as a final newline, are no hex digits and are cut off. The cast is
    // needed because std::isspace is undefined for negative char values.
    std::string_view hex = zaszyfrowanyKatalog;
    while (!hex.empty() && std::isspace(static_cast<unsigned char>(hex.back()))) hex.remove_suffix(1);
    try {
        return platform::TextCipher(build_settings::catalogueKey).decipher(hex);
    } catch (const platform::CipherError& e) {
        std::fprintf(stderr, "catalogue: appData cannot be deciphered: %s\n", e.what());
        return std::nullopt;
    }
}

bool ManagerPlansz::wczytajKatalog(const std::string& xml) {
    // Cleared first and filled by a move at the very end, so a failed parse or a document without
    // sets leaves an empty catalogue. Progress kept in the old records goes with them.
    planszeDane.clear();
    pugi::xml_document doc;
    if (!parsuj(doc, xml, "catalogue")) return false;
    std::vector<DaneSetu> sety;
    for (pugi::xml_node set : doc.document_element().children("set")) {
        DaneSetu s;
        Czytnik c("set " + std::to_string(sety.size()));
        s.nrSetu = c.naturalna(set, "nrSetu");
        s.bitmapaSetu = set.attribute("bitmapaSetu").value();
        s.dostepny = flaga(set, "dostepny");
        for (pugi::xml_node p : set.children("plansza")) s.plansze.push_back(plansza(p, sety.size(), s.plansze.size()));
        sety.push_back(std::move(s));
    }
    if (sety.empty()) {
        std::fprintf(stderr, "catalogue: the document holds no sets\n");
        return false;
    }
    planszeDane = std::move(sety);
    return true;
}

// Prints the numbers as given, so callers that hold a 0-based board add 1 first, as
// wczytajKatalog's board reader and scalDodatki do.
std::string ManagerPlansz::nazwaPlanszy(unsigned set, unsigned plansza) {
    return "set " + std::to_string(set) + " board " + std::to_string(plansza);
}

bool ManagerPlansz::scalDodatki(const std::string& xml) {
    pugi::xml_document doc;
    if (!parsuj(doc, xml, "planszeDodatki")) return false;
    scalDodatki(doc);
    return true;
}

void ManagerPlansz::scalDodatki(const pugi::xml_document& doc) {
    Czytnik c("planszeDodatki");
    for (pugi::xml_node node : doc.document_element().children("plansza")) {
        // Boards are 0-based in the extras document, hence the nr + 1 in the message.
        unsigned set = c.naturalna(node, "nrSetu");
        unsigned nr = c.naturalna(node, "nrPlanszy");
        DanePlanszy* d = planszaOdZera(set, nr);
        if (!d) {
            std::fprintf(stderr, "planszeDodatki: %s is not in the catalogue; its extras are skipped\n",
                         nazwaPlanszy(set, nr + 1).c_str());
            continue;
        }
        std::vector<DaneDodatku> dodatki;
        for (pugi::xml_node dodatek : node.children("dodatek")) dodatki.push_back({dodatek.attribute("klasa").value()});
        // Replaces the list instead of adding to it, so merging the same document twice changes
        // nothing more, the last node for a board wins, and a node without dodatek empties its
        // list.
        d->dodatki = std::move(dodatki);
    }
}

DanePlanszy* ManagerPlansz::planszaOdZera(unsigned set, unsigned plansza) {
    if (set >= planszeDane.size()) return nullptr;
    auto& plansze = planszeDane[set].plansze;
    return plansza < plansze.size() ? &plansze[plansza] : nullptr;
}

DanePlanszy* ManagerPlansz::dane(unsigned set, unsigned plansza) {
    // Board 0 is refused before the subtraction, which would wrap to the largest unsigned number.
    return plansza == 0 ? nullptr : planszaOdZera(set, plansza - 1);
}

const DaneSetu* ManagerPlansz::daneSetu(unsigned set) {
    return set < planszeDane.size() ? &planszeDane[set] : nullptr;
}

// Counts boards from 1, unlike odblokujKolejna: in a set of two or more boards, odblokujKolejna(0,
// 0) makes czyDostepna(0, 2) true.
bool ManagerPlansz::czyDostepna(unsigned set, unsigned plansza) {
    const DanePlanszy* d = dane(set, plansza);
    return d && d->dostepna;
}

bool ManagerPlansz::dostepny(unsigned set) {
    const DaneSetu* s = daneSetu(set);
    return s && s->dostepny;
}

std::string ManagerPlansz::bitmapaSetu(unsigned set) {
    const DaneSetu* s = daneSetu(set);
    return s ? s->bitmapaSetu : std::string();
}

unsigned ManagerPlansz::ileSetow() { return static_cast<unsigned>(planszeDane.size()); }

unsigned ManagerPlansz::ilePlansz(unsigned set) {
    const DaneSetu* s = daneSetu(set);
    return s ? static_cast<unsigned>(s->plansze.size()) : 0u;
}

// A board counts as finished once its score is not 0, whether that score came from the catalogue,
// the save or ustawWynik.
unsigned ManagerPlansz::ileUkonczonych(unsigned set) {
    const DaneSetu* s = daneSetu(set);
    if (!s) return 0;
    unsigned n = 0;
    for (const DanePlanszy& p : s->plansze)
        if (p.score != 0.0) ++n;
    return n;
}

bool ManagerPlansz::czyJestKolejna(unsigned set, unsigned plansza) {
    // With three boards, board 1 has a next one (3 > 2) and board 2 has none (3 > 3 fails). The
    // sum is made in unsigned long long, so the largest unsigned number does not wrap to 0.
    return static_cast<unsigned long long>(ilePlansz(set)) > plansza + 1ULL;
}

double ManagerPlansz::wynikPlanszy(unsigned set, unsigned plansza) {
    const DanePlanszy* d = planszaOdZera(set, plansza);
    return d ? d->score : 0.0;
}

void ManagerPlansz::ustawWynik(unsigned set, unsigned plansza, unsigned punkty, unsigned gwiazdki) {
    DanePlanszy* d = planszaOdZera(set, plansza);
    // The points must be strictly higher: an equal score keeps the old stars, and 0 points on a
    // board with score 0 store nothing, so it stays unfinished.
    if (!d || !(punkty > d->score)) return;
    d->score = punkty;
    d->scoreGwiazdki = gwiazdki;
}

void ManagerPlansz::odblokujKolejna(unsigned set, unsigned plansza) {
    // plansza + 1 would wrap to 0 here and unlock the first board. After the last board of a set
    // nothing is unlocked, as the search does not go on to the next set.
    if (plansza == std::numeric_limits<unsigned>::max()) return;
    if (DanePlanszy* nastepna = planszaOdZera(set, plansza + 1)) nastepna->dostepna = true;
}

// The entries carry the numbers from the catalogue's attributes, while wczytajZapis looks boards
// up by position, so an entry returns to its own board only when nrSetu and nrPlanszy equal the
// 0-based positions.
std::vector<WpisPostepu> ManagerPlansz::daneDoZapisu() {
    std::vector<WpisPostepu> wpisy;
    for (const DaneSetu& s : planszeDane)
        for (const DanePlanszy& p : s.plansze)
            wpisy.push_back({p.nrSetu, p.nrPlanszy, p.dostepna, p.score, p.scoreGwiazdki});
    return wpisy;
}

void ManagerPlansz::wczytajZapis(const std::vector<WpisPostepu>& zapis) {
    unsigned pominiete = 0;
    for (const WpisPostepu& wpis : zapis) {
        DanePlanszy* d = planszaOdZera(wpis.nrSetu, wpis.nrPlanszy);
        if (!d) {
            ++pominiete;
            continue;
        }
        // Overwrites without comparing, so a lower saved score replaces a higher one, unlike in
        // ustawWynik; of two entries for one board the later wins. Boards the save does not
        // mention keep their values.
        d->dostepna = wpis.dostepna;
        d->score = wpis.score;
        d->scoreGwiazdki = wpis.scoreGwiazdki;
    }
    if (pominiete > 0)
        std::fprintf(stderr, "saved progress: %u entries name boards the catalogue lacks; skipped\n", pominiete);
}
