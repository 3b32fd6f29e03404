/*
 * Fills the main side's view registry on first use and creates views from it. Kinds and forces
 * come from the lists in Rodzaje and get the suffix, while board pictures and extras are
 * registered here by hand under their own KLASA text. The two create methods add the suffix
 * themselves, so callers pass the bare class text.
 */
#include "elementy/RejestrWidokow.h"

#include "elementy/Przeszkoda_Widok.h"
#include "elementy/Sila_Widok.h"
#include "elementy/Rodzaje.h"
#include "elementy/grafiki/Balon_start.h"
#include "elementy/grafiki/Bateria.h"
#include "elementy/grafiki/Latawiec.h"
#include "elementy/grafiki/PrzeciagalnyImage.h"
#include "elementy/grafiki/Serce.h"
#include "elementy/grafiki/Strzalka_1.h"
#include "elementy/grafiki/Strzalka_2.h"
#include "elementy/manual/Manual.h"
#include "elementy/manual/Manual_SzerokiePlansze.h"

RejestrWidokow& RejestrWidokow::instance() {
    static RejestrWidokow rejestr;
    return rejestr;
}

RejestrWidokow::RejestrWidokow() {
    for (const RodzajPrzeszkody& r : Rodzaje::przeszkody()) {
        przeszkody.zarejestruj(r.klasa + std::string(SUFIKS), r.widok);
    }
    for (const RodzajSily& r : Rodzaje::sily()) sily.zarejestruj(r.klasa + std::string(SUFIKS), r.widok);

    // grafika<> suits classes constructed from a texture and a name, dodatek<> those constructed
    // without arguments; the wrong choice does not compile unless the class has both constructors.
    grafiki.zarejestruj(PrzeciagalnyImage::KLASA, grafika<PrzeciagalnyImage>());
    grafiki.zarejestruj(Latawiec::KLASA, grafika<Latawiec>());
    grafiki.zarejestruj(Strzalka_1::KLASA, grafika<Strzalka_1>());
    grafiki.zarejestruj(Strzalka_2::KLASA, grafika<Strzalka_2>());
    grafiki.zarejestruj(Serce::KLASA, dodatek<Serce>());
    // Before `::` lookup ignores variables, so this `grafiki` names the namespace and not the
    // member.
    grafiki.zarejestruj(grafiki::Bateria::KLASA, dodatek<grafiki::Bateria>());
    grafiki.zarejestruj(Balon_start::KLASA, dodatek<Balon_start>());
    grafiki.zarejestruj(Manual::KLASA, dodatek<Manual>());
    grafiki.zarejestruj(Manual_SzerokiePlansze::KLASA, dodatek<Manual_SzerokiePlansze>());
}

std::unique_ptr<Przeszkoda_Widok> RejestrWidokow::utworzPrzeszkode(const std::string& klasa, std::int32_t id,
                                                                   double posX, double posY, double posRot,
                                                                   double skala, std::uint32_t warstwa,
                                                                   std::int32_t idObiektPowiazany) const {
    return przeszkody.znajdz(klasa + std::string(SUFIKS))(id, posX, posY, posRot, skala, warstwa, idObiektPowiazany);
}

std::unique_ptr<Sila_Widok> RejestrWidokow::utworzSile(const std::string& klasa, std::uint32_t id) const {
    // An unregistered class throws in znajdz, before any view is made.
    std::unique_ptr<Sila_Widok> sila = sily.znajdz(klasa + std::string(SUFIKS))(id);
    // Keeps the text exactly as the caller gave it: no suffix, separators not normalised.
    sila->nazwaKlasy = klasa;
    return sila;
}
