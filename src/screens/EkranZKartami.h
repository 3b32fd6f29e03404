#pragma once

#include "interfaces/IScreen.h"
#include "platform/display/Button.h"
#include "platform/display/Handle.h"
#include "platform/display/Sprite.h"
#include "screens/TloMenu.h"
#include "screens/mementos/Memento_WyborPlanszy.h"

#include <memory>
#include <vector>

class Game;

// A menu screen of cards on a strip that pages sideways by whole window
// widths, with a previous and a next arrow, and the back-navigation mementos
// of its pages. Laid out in layout units and scaled by 1 / skalaEkranu.
class EkranZKartami : public IScreen {
public:
    double mementosLength() const override { return static_cast<double>(mementos.size()); }
    // Puts back the items of the memento before the last and drops the last.
    void odczytajZMemento() override;
    // The page that holds the first card the old screen showed.
    void przejmijStan(IScreen& stary) override;

    void onLewaTrigger();
    void onPrawaTrigger();
    void zapalUkryjStrzalki();
    void ustawPlanszePolozeniePoczatkowe();
    void zapiszDoMemento();
    // Takes every item off the strip, first to last, without ending them.
    void usunButtony();

    platform::Handle<Game> game;
    TloMenu* tlo = nullptr;
    platform::Sprite* kontenerButtonow = nullptr;
    platform::Sprite* kontenerStrzalek = nullptr;
    platform::Button* lewaStrzalka = nullptr;
    platform::Button* prawaStrzalka = nullptr;
    Memento_WyborPlanszy::Lista aktywneButtony;
    std::shared_ptr<Memento_WyborPlanszy::Lista> buttony;
    std::vector<Memento_WyborPlanszy> mementos;

protected:
    explicit EkranZKartami(Game& game);
    void wstawTloMain();
    // The strip and the arrow container, above the background.
    void wstawKontenery();
    // Both arrows at `skala`, centred vertically: the previous one at x =
    // `xLewej`, the next one `odstepPrawej` from the right edge.
    void wstawStrzalki(float skala, float xLewej, float odstepPrawej);

private:
    std::vector<std::unique_ptr<platform::DisplayObject>> zdjete_;  // taken off by usunButtony
};
