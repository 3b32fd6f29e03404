#pragma once

// A board extra (the intro balloon, the tutorials): told when every attempt
// starts, after every reset, and when the board is cleared.
class IDodatek {
public:
    virtual ~IDodatek() = default;
    virtual void start() {}
    virtual void restart() {}
    virtual void stop() {}
};
