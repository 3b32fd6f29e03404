#pragma once

// A board that loads a board of the catalogue: the play screen's board, as
// the level buttons reach it through IScreen::plansza().
class IWczytywaniePlanszy {
public:
    virtual ~IWczytywaniePlanszy() = default;
    // Set counted from 0, board counted from 1.
    virtual void wczytajPlansze(unsigned nrSetu, unsigned nrPlanszy) = 0;
};
