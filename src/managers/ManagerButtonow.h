#pragma once

#include <cstddef>
#include <deque>
#include <memory>

class PlanszowyButton;

// The process-wide pool of level buttons, first in, first out. It owns the
// spare buttons; a screen that takes one owns it until it gives it back.
class ManagerButtonow {
public:
    static ManagerButtonow& instance();

    void utworz();
    std::unique_ptr<PlanszowyButton> pobierz();
    void oddaj(std::unique_ptr<PlanszowyButton> button);
    std::size_t ileWPuli() const { return pula.size(); }
    // Frees every spare button (before the renderer and assets go).
    void wyczysc();

private:
    ManagerButtonow() = default;
    std::deque<std::unique_ptr<PlanszowyButton>> pula;
};
