#include "ui/PanelPrawy.h"

#include "Gizmaro.h"
#include "elementy/Tekstury.h"
#include "platform/display/Image.h"
#include "platform/tween/Juggler.h"

PanelPrawy::PanelPrawy(int szer) : szer_(szer) {
    addChild(std::make_unique<platform::Image>(tekstura("PanelPrawy_tlo")));
    setPosition(static_cast<float>(Gizmaro::szerOkna - 20), 0.0f);
}

void PanelPrawy::reset() { wydaneMonety = 0.0; }

void PanelPrawy::utworzElementy(const std::vector<DostepnaSila>& nowaOferta, int budzet) {
    oferta = nowaOferta;
    monety = budzet;
    dodatkoweMonety = 0.0;
}

void PanelPrawy::ukryj() {
    koszWidoczny = false;
    platform::Juggler::main().tween(*this, 0.3).x(static_cast<float>(Gizmaro::szerOkna - 20));
}
