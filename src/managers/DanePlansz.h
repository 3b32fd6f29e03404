#pragma once

// Records of the level catalogue: sets, boards and everything on a board.
// Numbers absent from the catalogue read as 0.

#include <optional>
#include <string>
#include <vector>

// One element of a board (a `p` element): what the board sends to the
// simulation worker and builds the element's view from.
struct DanePrzeszkody {
    std::string klasa;  // "com.zembrikon.elementy.dynamiczne::Pilka"
    double posX = 0.0;
    double posY = 0.0;
    double posRot = 0.0;  // radians
    double skala = 0.0;
    int id = 0;
    int warstwa = 0;
    std::optional<int> idObiektPowiazany;  // no value: not linked
    // True whenever the catalogue names an extra action, whatever its text.
    bool dodatkowaAkcja = false;
    double dodatkowaWartoscX = 0.0;
    double dodatkowaWartoscY = 0.0;
};

// A board picture (a `g` element).
struct DaneGrafiki {
    std::string nazwa;
    std::string klasa;  // "com.zembrikon.elementy.grafiki::PrzeciagalnyImage"
    double x = 0.0;
    double y = 0.0;
    double rotation = 0.0;  // radians
    double skala = 0.0;
    int warstwa = 0;
    std::string layer;  // "tlo", "mid" or "front"
};

struct DanePilki {
    double x = 0.0;
    double y = 0.0;
};

struct DaneDolka {
    std::string klasa = "com.zembrikon.elementy.statyczne::Dolek";
    double x = 0.0;
    double y = 0.0;
    double skala = 0.0;
    double rotation = 0.0;  // degrees, as written
};

struct DostepnaSila {
    std::string klasa;  // "com.zembrikon.elementy.sily.Magnes"
};

// A pick-up (a `pIkonki` element).
struct DanePrzeszkodyIkonki {
    std::string klasa;  // "com.zembrikon.elementy.grafiki::Serce"
    std::string grafika;
    double x = 0.0;
    double y = 0.0;
};

struct DaneDodatku {
    std::string klasa;
};

struct DanePlanszy {
    unsigned nrSetu = 0;
    unsigned nrPlanszy = 0;  // 0-based within its set
    bool dostepna = false;
    bool newForce = false;
    bool newElement = false;
    double score = 0.0;  // best score, 0 = never won
    double wynikMax = 0.0;
    double wys = 0.0;
    double szer = 0.0;
    std::vector<DanePrzeszkody> przeszkody;
    std::vector<DaneGrafiki> grafiki;
    DanePilki pilka;
    DaneDolka dolek;
    std::vector<DostepnaSila> silyDoWykorzystania;
    int silyDoWykorzystaniaIle = 0;
    std::vector<DanePrzeszkodyIkonki> przeszkodyIkonki;
    std::optional<std::vector<DaneDodatku>> dodatki;  // only boards named in the extras
    std::optional<unsigned> scoreGwiazdki;             // stars of the best score, 1..3
};

struct DaneSetu {
    unsigned nrSetu = 0;
    std::string bitmapaSetu;
    bool dostepny = false;
    std::vector<DanePlanszy> plansze;
};

// One board's saved progress; the store keeps one per board of the catalogue.
struct WpisPostepu {
    unsigned nrSetu = 0;
    unsigned nrPlanszy = 0;  // 0-based
    bool dostepna = false;
    double score = 0.0;
    std::optional<unsigned> scoreGwiazdki;

    bool operator==(const WpisPostepu&) const = default;
};
