#pragma once

#include "elementy/grafiki/PrzeciagalnyImage.h"

// A hint arrow that bobs 25 px along one of its own directions and back, for
// ever, from when the board first puts it on the stage.
class Strzalka : public PrzeciagalnyImage {
public:
    void animujUkryj() override { zgasRuch(); }

protected:
    // `katKierunku`: the bob's direction relative to the arrow's rotation.
    Strzalka(platform::TextureRef tekstura, std::string nazwa, std::string_view klasaPelna, double katKierunku);

private:
    void animuj();

    double katKierunku_;
    bool wystartowala_ = false;
};
