#pragma once

#include "interfaces/IScreen.h"

#include <functional>
#include <string>

// The least form of a screen: a title and a column of text buttons, laid
// out in the visible window and scaled by 1 / skalaEkranu.
class PustyEkran : public IScreen {
public:
    explicit PustyEkran(const std::string& tytul);

    double mementosLength() const override { return mementos_; }

protected:
    // A text button; `akcja` runs when a touch that began on it ends.
    void dodajPrzycisk(const std::string& napis, std::function<void()> akcja);
    void dodajNapis(const std::string& napis);
    // Counts one recorded memento of the screen's initial content.
    void zapiszMemento() { ++mementos_; }

private:
    float nastepnyY_ = 90.0f;
    int mementos_ = 0;
};
