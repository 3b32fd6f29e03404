#include "elementy/grafiki/PrzeciagalnyImage.h"

PrzeciagalnyImage::PrzeciagalnyImage(platform::TextureRef tekstura, std::string nazwa)
    : platform::Image(std::move(tekstura)), nazwa(std::move(nazwa)) {}

void PrzeciagalnyImage::zapiszRozmiar() {
    szerokosc = static_cast<int>(width());
    wysokosc = static_cast<int>(height());
}
