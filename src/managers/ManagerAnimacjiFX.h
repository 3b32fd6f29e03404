#pragma once

#include "platform/display/MovieClip.h"

#include <deque>
#include <memory>
#include <string>

// Pool of effect frame clips by texture prefix. A clip comes back as it was
// given back (frame, loop flag, position and the rest unchanged); one is made
// only when no free clip of that prefix is left. Main thread only.
class ManagerAnimacjiFX {
public:
    static ManagerAnimacjiFX& instancja();

    // The oldest free clip named `nazwa`, or a new one.
    std::unique_ptr<platform::MovieClip> pobierzAnimacje(const std::string& nazwa, double fps);
    // A new clip of every asset texture whose name begins with `nazwa`, by
    // name, at `fps`, named `nazwa`. No textures (or no asset manager): an
    // empty clip that draws nothing.
    std::unique_ptr<platform::MovieClip> utworzAnimacje(const std::string& nazwa, double fps);
    // To the end of the free list; the caller has taken it out of its
    // container (and off the juggler) first.
    void oddaj(std::unique_ptr<platform::MovieClip> animacja);

    std::size_t ileWolnych() const { return wolneAnimacje.size(); }
    // Drops every free clip; the game calls it before its textures go.
    void wyczysc() { wolneAnimacje.clear(); }

private:
    ManagerAnimacjiFX() = default;

    std::deque<std::unique_ptr<platform::MovieClip>> wolneAnimacje;
};
