#pragma once

#include "platform/display/MovieClip.h"

#include <deque>
#include <memory>
#include <string>

// Reusable effect clips (explosions, blur), each named by the texture prefix
// it was made from. A clip comes back exactly as it was given back: its
// user rewinds it.
class ManagerAnimacjiFX {
public:
    static ManagerAnimacjiFX& instancja();

    // The oldest free clip of that name, or a new one.
    std::unique_ptr<platform::MovieClip> pobierzAnimacje(const std::string& nazwa, double fps);
    // A clip of every asset texture whose name begins with `nazwa`, in name order.
    std::unique_ptr<platform::MovieClip> utworzAnimacje(const std::string& nazwa, double fps);
    void oddaj(std::unique_ptr<platform::MovieClip> clip);

    std::size_t ileWolnych() const { return wolneAnimacje.size(); }
    // Drops every free clip (before the renderer goes).
    void wyczysc() { wolneAnimacje.clear(); }

private:
    ManagerAnimacjiFX() = default;

    std::deque<std::unique_ptr<platform::MovieClip>> wolneAnimacje;
};
