#pragma once

// A screen that shows energy (the play screen): after every energy update
// the energy manager tells the current screen, when it is one, to enable its
// Start button for life >= 1 and redraw its battery.
class IWidokZyc {
public:
    virtual ~IWidokZyc() = default;
    virtual void odswiezZycia(double life) = 0;
};
