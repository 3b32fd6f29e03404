#include "elementy/PlanszaTestowa.h"
#include "elementy/TeksturyTestowe.h"

#include "core/ZasobyGry.h"
#include "elementy/Przeszkoda_Widok.h"
#include "elementy/RejestrWidokow.h"
#include "elementy/Sila_Widok.h"
#include "interfaces/IOdbijajacaSila.h"
#include "managers/ManagerAnimacjiFX.h"
#include "managers/ManagerPlansz.h"
#include "managers/SoundManager.h"
#include "platform/assets/AssetManager.h"
#include "platform/display/DisposalQueue.h"
#include "platform/display/Stage.h"
#include "platform/tween/Juggler.h"
#include "support/RodzajeTabele.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <algorithm>
#include <functional>
#include <set>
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

// Every element kind and force, made by the registry as the board makes it,
// tied to a partner, hit, destroyed, reset and animated on a board, against
// assets that hold nothing, so that every name it asks for is reported: each
// must be declared, or the scale test above is blind to it. The random source
// runs through its range, so every hit sound, break sound and clip variant is
// asked for.
TEST(ZasobyGry, EveryKindAsksOnlyForDeclaredNames) {
    TeksturyTestowe puste({});
    ManagerAnimacjiFX::instancja().wyczysc();  // pooled clips would ask nothing
    SoundManager& dzwieki = SoundManager::instance();
    const std::function<double()> losujGry = dzwieki.losuj;
    dzwieki.losuj = [los = 0]() mutable { return ((los++ % 10) + 0.5) / 10; };
    platform::Stage stage;
    PlanszaTestowa* plansza = stage.addChild(std::make_unique<PlanszaTestowa>());
    const RejestrWidokow& rejestr = RejestrWidokow::instance();

    for (const std::string& klasa : testsupport::rodzajeGry(rejestr.przeszkody, RejestrWidokow::SUFIKS)) {
        SCOPED_TRACE(klasa);
        // The partner, below and to the right: a crate with two hook points, or
        // a hook (three) for the short beam, whose first joint holds the third.
        const bool trzeciPunkt = klasa.find("Belka_stalowa_krotka") != std::string::npos;
        Przeszkoda_Widok* partner = plansza->addChild(rejestr.utworzPrzeszkode(
            trzeciPunkt ? "com.zembrikon.elementy.dynamiczne::Hak" : "com.zembrikon.elementy.dynamiczne::Tnt", 2, 460,
            420, 0, 1, 0, -1));
        Przeszkoda_Widok* widok = plansza->addChild(rejestr.utworzPrzeszkode(klasa, 1, 400, 200, 0, 1, 0, 2));
        if (widok->getIdObiektPowiazany() > 0) widok->powiazObiekty(partner);
        widok->wlaczZaczep();
        for (int i = 0; i < 10; ++i) {
            widok->takeHit(1);
            widok->update();
            widok->destroy();
            widok->reset();
            widok->wznowAnimacje();
            widok->zatrzymajAnimacje();
        }
        for (int i = 0; i < 10; ++i) {  // views drawn anew: a new break sound each
            plansza->addChild(rejestr.utworzPrzeszkode(klasa, 3 + i, 400, 200, 0, 1, 0, -1))->destroy();
        }
        platform::Juggler::main().advanceTime(5);
        widok->usun();
        while (plansza->numChildren() > 0) plansza->removeChildAt(0);
        platform::DisposalQueue::instance().flush();
    }
    for (const std::string& klasa : testsupport::rodzajeGry(rejestr.sily, RejestrWidokow::SUFIKS)) {
        SCOPED_TRACE(klasa);
        Sila_Widok* sila = plansza->addChild(rejestr.utworzSile(klasa, 1));
        sila->wznowAnimacje();
        for (int i = 0; i < 90; ++i) {
            sila->update();
            platform::Juggler::main().advanceTime(1.0 / 60);
            stage.advanceTime(1.0 / 60);
        }
        if (auto* sprezyna = dynamic_cast<IOdbijajacaSila*>(sila)) sprezyna->odbij();
        sila->zatrzymajAnimacje();
        while (plansza->numChildren() > 0) plansza->removeChildAt(0);
        platform::DisposalQueue::instance().flush();
    }
    platform::Juggler::main().purge();
    dzwieki.zapomnij();
    dzwieki.losuj = losujGry;
    ManagerAnimacjiFX::instancja().wyczysc();

    const ZasobyGry z = zasoby::wszystkie();
    std::set<std::string> zadeklarowane;
    for (const auto* lista : {&z.tekstury, &z.prefiksy, &z.dzwieki, &z.czasteczki})
        zadeklarowane.insert(lista->begin(), lista->end());
    std::vector<std::string> niezadeklarowane;
    for (const std::string& n : puste.assets().missingNames())
        if (!zadeklarowane.count(n)) niezadeklarowane.push_back(n);
    EXPECT_TRUE(niezadeklarowane.empty()) << "asked for, not declared: " << lista(niezadeklarowane);
    EXPECT_GT(puste.assets().missingNames().size(), 100u) << "the kinds asked for their names";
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
