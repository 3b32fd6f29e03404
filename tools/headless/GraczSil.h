#pragma once

#include <string>

namespace platform {
class Stage;
}
class PlayScreen;

// The touches a player makes to buy one force: open the shop, drag the
// force's icon onto a board point, close the shop and, when the force is to
// be turned, touch it and drag the rotation ring by that angle. Everything
// goes through the stage's touch path; the positions are read from the
// screen on the frame they are used. The force is touched once dropped also
// when it needs no turn but the first board's tutorial waits for that touch.
class GraczSil {
public:
    // Frames the whole move takes.
    static constexpr long KLATKI = 66;

    // The full class name of a shop force from its short or full name
    // ("Sprezyna"); empty when the shop sells no such force.
    static std::string klasa(const std::string& nazwa);

    // On a board whose tutorial waits for a Next button, taps it, as a player
    // who accepts the bubbles does; true when it tapped.
    static bool stuknijDalej(platform::Stage& stage, PlayScreen& ekran);
    // Taps the Start button when it is shown; true when it tapped.
    static bool stuknijStart(platform::Stage& stage, PlayScreen& ekran);

    // The touches of frame `klatka` (0 to KLATKI - 1) of the move that puts
    // `klasa` at board point (x, y) turned by `rot` radians. False, with a
    // line on stderr, when the screen lacks what that frame needs.
    static bool klatkaRuchu(long klatka, const std::string& klasa, double x, double y, double rot,
                            platform::Stage& stage, PlayScreen& ekran);
};
