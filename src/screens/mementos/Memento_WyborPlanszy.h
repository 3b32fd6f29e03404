#pragma once

#include "platform/display/DisplayObject.h"

#include <memory>
#include <vector>

// A back-navigation record of a card screen: the display items of a page.
// It holds the list itself, shared with the screen, not a copy.
struct Memento_WyborPlanszy {
    using Lista = std::vector<platform::DisplayObject*>;

    explicit Memento_WyborPlanszy(std::shared_ptr<Lista> lista) : buttony(std::move(lista)) {}

    std::shared_ptr<Lista> buttony;
};
