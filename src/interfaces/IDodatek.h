#pragma once

// A board extra (the intro balloon, the tutorials): told when every attempt
// starts, after every reset, when the board is cleared, and when the window
// has new metrics and the board has been laid out again.
class IDodatek {
public:
    virtual ~IDodatek() = default;
    virtual void start() {}
    virtual void restart() {}
    virtual void stop() {}
    virtual void ulozPonownie() {}
};
