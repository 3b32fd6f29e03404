#pragma once

// A board of 60 hooks, each hanging on a 100-link chain from a yellow anchor
// 1,310 px above it: 6,000 links and 6,060 joints, the most a chain can have
// on the widest of boards. Hook ids 100 to 159 (links 10000 to 15999),
// anchors 200 to 259. As a plain catalogue of one set, where it is board 2.
#include <sstream>
#include <string>

namespace testsupport {

inline constexpr int kHaki = 60;
inline constexpr int kPlanszaHakow = 2;  // counted from 1

inline std::string katalogPlanszyHakow() {
    std::ostringstream x;
    x << "<applicationData><set nrSetu=\"0\" bitmapaSetu=\"karta_set_1\" dostepny=\"true\">"
      // The first board of a set shows the tutorial: an empty one comes first.
      << "<plansza nrSetu=\"0\" nrPlanszy=\"0\" dostepna=\"true\" wynikMax=\"3000\" wys=\"480\" szer=\"800\">"
      << "<p k=\"dynamiczne::Pilka\" id=\"0\" x=\"20\" y=\"40\" r=\"0\" s=\"1\" w=\"0\"/>"
      << "<pilka x=\"20\" y=\"40\"/><dolek x=\"700\" y=\"440\" s=\"1\" r=\"0\"/></plansza>"
      << "<plansza nrSetu=\"0\" nrPlanszy=\"1\" dostepna=\"true\" wynikMax=\"3000\" wys=\"1600\" szer=\"2560\">"
      << "<p k=\"dynamiczne::Pilka\" id=\"0\" x=\"20\" y=\"40\" r=\"0\" s=\"1\" w=\"0\"/>";
    for (int i = 0; i < kHaki; ++i) {
        const int hx = 60 + 40 * i;
        // The chain runs from the hook's top (0, -16) to the anchor's point (2.5, 14).
        x << "<p k=\"statyczne::Zaczep_zolty\" id=\"" << 200 + i << "\" x=\"" << hx - 2.5 << "\" y=\"100\" r=\"0\" s=\"1\" w=\""
          << 2 * i + 1 << "\"/>"
          << "<p k=\"dynamiczne::Hak\" id=\"" << 100 + i << "\" x=\"" << hx << "\" y=\"1440\" r=\"0\" s=\"1\" w=\"" << 2 * i + 2
          << "\" idObiektPowiazany=\"" << 200 + i << "\"/>";
    }
    x << "<g nazwa=\"tlo_niebo\" k=\"PrzeciagalnyImage\" x=\"0\" y=\"0\" r=\"0\" s=\"1\" w=\"0\" layer=\"tlo\"/>"
      << "<pilka x=\"20\" y=\"40\"/><dolek x=\"2400\" y=\"1560\" s=\"1\" r=\"0\"/>"
      << "<dostepnaSila k=\"Sprezyna\"/><dostepnaSilaIle ile=\"2\"/>"
      << "</plansza></set></applicationData>";
    return x.str();
}

}  // namespace testsupport
