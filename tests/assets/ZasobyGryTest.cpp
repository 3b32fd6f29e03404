#include "core/ZasobyGry.h"
#include "managers/ManagerPlansz.h"
#include "platform/assets/AssetManager.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <sstream>
#include <string>

namespace {

const char* const kAssets = GIZMARO_BUILD_DIR "/assets";

std::string lista(const std::vector<std::string>& nazwy) {
    std::string s;
    for (const std::string& n : nazwy) s += (s.empty() ? "" : ", ") + n;
    return s;
}

// Asks the manager for every declared name, and for the textures each
// declared particle configuration names.
void zapytajODeklarowane(const platform::AssetManager& a, const ZasobyGry& z) {
    for (const std::string& n : z.tekstury) a.texture(n);
    for (const std::string& n : z.prefiksy) a.textures(n);
    for (const std::string& n : z.dzwieki) a.sound(n);
    for (const std::string& n : z.czcionki) a.fontPath(n);
    for (const std::string& n : z.xml) a.xml(n);
    for (const std::string& n : z.dane) a.bytes(n);
    for (const std::string& n : z.czasteczki)
        if (const pugi::xml_document* pex = a.particleConfig(n))
            for (pugi::xml_node t : pex->document_element().children("texture"))
                a.texture(t.attribute("name").value());
}

// The names the catalogue carries: set cards, board pictures and the shop
// pictures of the forces a board offers.
void zapytajOKatalog(const platform::AssetManager& a) {
    const std::vector<std::uint8_t>* appData = a.bytes("appData");
    const pugi::xml_document* dodatki = a.xml("planszeDodatki");
    ASSERT_TRUE(appData && dodatki);
    std::ostringstream dodatkiXml;
    dodatki->save(dodatkiXml);
    ASSERT_TRUE(ManagerPlansz::wczytajDane(std::string(appData->begin(), appData->end()), dodatkiXml.str()));
    ASSERT_GT(ManagerPlansz::ileSetow(), 0u);
    for (unsigned s = 0; s < ManagerPlansz::ileSetow(); ++s) {
        a.texture(ManagerPlansz::bitmapaSetu(s));
        for (unsigned p = 1; p <= ManagerPlansz::ilePlansz(s); ++p) {
            const DanePlanszy& plansza = *ManagerPlansz::dane(s, p);
            for (const DaneGrafiki& g : plansza.grafiki) a.texture(g.nazwa);
            for (const DostepnaSila& sila : plansza.silyDoWykorzystania) {
                const std::string nazwa = sila.klasa.substr(sila.klasa.rfind('.') + 1);
                a.texture(nazwa + "_wglab");
                a.texture(nazwa + "_ikonka");
            }
        }
    }
}

TEST(ZasobyGry, GeneratedAssetsHoldEveryDeclaredNameAtEveryScale) {
    const ZasobyGry z = zasoby::wszystkie();
    for (float skala : {1.0f, 1.2f, 1.6f}) {
        SCOPED_TRACE("texture scale " + std::to_string(skala));
        std::unique_ptr<platform::AssetManager> a = platform::AssetManager::create(skala, kAssets, nullptr);
        ASSERT_NE(a, nullptr);
        a->loadAll();
        zapytajODeklarowane(*a, z);
        zapytajOKatalog(*a);
        EXPECT_TRUE(a->missingNames().empty()) << "missing: " << lista(a->missingNames());
    }
}

TEST(ZasobyGry, AMissingNameIsReportedByName) {
    std::unique_ptr<platform::AssetManager> a = platform::AssetManager::create(1.0f, kAssets, nullptr);
    ASSERT_NE(a, nullptr);
    a->loadAll();
    ZasobyGry z;
    z.tekstury = {"Pilka", "no_such_picture"};
    z.prefiksy = {"blur1_", "no_such_clip_"};
    z.dzwieki = {"no_such_sound"};
    zapytajODeklarowane(*a, z);
    EXPECT_EQ(a->missingNames(), (std::vector<std::string>{"no_such_picture", "no_such_clip_", "no_such_sound"}));
}

}  // namespace
