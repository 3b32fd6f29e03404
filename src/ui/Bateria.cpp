#include "ui/Bateria.h"

#include "elementy/Tekstury.h"
#include "managers/ManagerZyc.h"
#include "platform/display/Image.h"

#include <algorithm>

Bateria::Bateria() {
    addChild(std::make_unique<platform::Image>(tekstura("bateria_pusta")));
    pasek_ = addChild(std::make_unique<platform::Quad>(0.0f, 14.0f, 0x7ED321));
    pasek_->setPosition(4.0f, 4.0f);
}

void Bateria::odswiez() {
    ManagerZyc& zycia = ManagerZyc::instance();
    wypelnienie_ = std::min(kMaks, zycia.ileZyc() + zycia.zebraneZycia);
    pasek_->setSize(static_cast<float>(2.0 * wypelnienie_), 14.0f);
}
