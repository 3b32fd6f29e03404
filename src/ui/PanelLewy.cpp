#include "ui/PanelLewy.h"

#include "elementy/Tekstury.h"
#include "platform/display/Image.h"
#include "platform/tween/Juggler.h"

PanelLewy::PanelLewy(int szer) : szer_(szer) {
    auto tlo = std::make_unique<platform::Image>(tekstura("PanelLewy_tlo"));
    const float w = tlo->width();
    addChild(std::move(tlo));
    setPosition(20.0f - w, 0.0f);
}

void PanelLewy::ukryj() {
    platform::Juggler::main().tween(*this, 0.3).x(20.0f - width());
}
