#pragma once

#include <sstream>
#include <string>

namespace testsupport {

// A one-board catalogue of `ile` elements of one kind (after
// "com.zembrikon.elementy.") in `kupki` heaps side by side, every element of
// a heap on one spot, above a floor of long pipes: 960 x 540, the ball in a
// corner, no forces.
inline std::string tlok(const std::string& rodzaj, int ile, int kupki) {
    std::ostringstream x;
    x << "<applicationData><set nrSetu=\"0\" bitmapaSetu=\"s\" dostepny=\"true\">"
      << "<plansza nrSetu=\"0\" nrPlanszy=\"0\" dostepna=\"true\" wynikMax=\"3000\" wys=\"540\" szer=\"960\">";
    for (int i = 0; i < 6; ++i)
        x << "<p k=\"statyczne::Rura_dlugi\" id=\"" << 1 + i << "\" x=\"" << 80 + 160 * i
          << "\" y=\"520\" r=\"0\" s=\"1\" w=\"" << i << "\"/>";
    for (int i = 0; i < ile; ++i) {
        const int kupka = i % kupki;
        x << "<p k=\"" << rodzaj << "\" id=\"" << 100 + i << "\" x=\"" << 40 + 880 * (kupka % 20) / 19 << "\" y=\""
          << (kupki == 1 ? 300 : 200 + 150 * (kupka / 20)) << "\" r=\"0\" s=\"1\" w=\"" << 6 + i << "\"/>";
    }
    x << "<pilka x=\"40\" y=\"40\"/><dolek x=\"900\" y=\"500\" s=\"1\" r=\"0\"/>"
      << "</plansza></set></applicationData>";
    return x.str();
}

}  // namespace testsupport
