#pragma once

#include "platform/display/Image.h"
#include "platform/display/Sprite.h"

#include <functional>
#include <string>

// A first-run speech bubble: its art and buttons sit in `dymek`, which turns
// about the art point (0, 80) standing on the bubble's anchor (the bubble's
// origin). It swings in once it is first on the displayed tree, and swings
// out when answered, then ends itself.
class OknoDymek : public platform::Sprite {
public:
    static constexpr float kPivotY = 80;

    // Scales the bubble uniformly so that its width (art and buttons,
    // upright) becomes `szerokosc`.
    void skaluj(double szerokosc);
    // Swing in: from -30 degrees and alpha 0 to upright and opaque.
    void pokaz();
    // Swing out to +30 degrees and alpha 0, then `poUkryciu` and the end.
    void ukryj(std::function<void()> poUkryciu);
    bool ukrywany() const { return ukrywany_; }

    platform::Sprite* dymek = nullptr;
    platform::Image* dymekTlo = nullptr;

protected:
    explicit OknoDymek(const std::string& tlo);

private:
    bool ukrywany_ = false;
};
