#include "ui/Przeciaganie.h"

#include "elementy/Tekstury.h"
#include "platform/display/Image.h"

Przeciaganie::Przeciaganie() {
    auto obraz = std::make_unique<platform::Image>(tekstura("przeciaganie_obracanie"));
    obraz->setPivot(obraz->width() / 2, obraz->height() / 2);
    addChild(std::move(obraz));
}
