/*
 * Shows the chimney and, on joining the stage, hands its board a record for the smoke's view. The
 * id and offsets come from Komin, as in the physics half, so both halves name and place the same
 * smoke.
 */
#include "elementy/statyczne/Komin_Widok.h"

#include "elementy/statyczne/Komin.h"
#include "interfaces/IPlanszaWidokow.h"
#include "managers/DanePlansz.h"
#include "platform/display/Event.h"

namespace {

constexpr const char* TEKSTURA = "komin";

}  // namespace

ZasobyGry Komin_Widok::zasoby() { return {.tekstury = {TEKSTURA}}; }

Komin_Widok::Komin_Widok(std::int32_t id, double posX, double posY, double kat, double skala, std::uint32_t warstwa,
                         std::int32_t)
    : Przeszkoda_Widok(id, posX, posY, kat, skala) {
    _warstwa = warstwa;
    _grafika(TEKSTURA);
    typ = "statyk";
    // Waits for the stage because the board is looked up from this view, which has no parent yet
    // in its constructor.
    addEventListener(platform::events::addedToStage, [this](platform::Event&) { dodajChmureKomina(); });
}

void Komin_Widok::dodajChmureKomina() {
    if (chmuraDodana_) return;
    IPlanszaWidokow* plansza = IPlanszaWidokow::dla(*this);
    const auto idDymu = Komin::idDymu(id);
    if (!plansza || !idDymu) return;
    // Set only after both checks pass, so a call without a board can be repeated later, while
    // rejoining the stage adds no second smoke.
    chmuraDodana_ = true;
    DanePrzeszkody rekord;
    rekord.klasa = Komin::KLASA_DYMU;
    rekord.id = *idDymu;
    rekord.posX = x() + Komin::DYM_X;
    rekord.posY = y() + Komin::DYM_Y;
    rekord.posRot = 0.0;
    rekord.skala = Komin::SKALA_DYMU;
    plansza->utworzPrzeszkodeBezWarstwy(rekord);
}
