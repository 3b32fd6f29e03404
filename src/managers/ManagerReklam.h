#pragma once

#include "platform/display/Handle.h"

#include <string>

class PanelPrawy;
class Bateria;

// Rewarded adverts as the in-game panels see them. A stand-in until the
// advert service exists: no advert is ever ready, so the plus buttons stay
// hidden; the registration and the reward paths are real.
class ManagerReklam {
public:
    static constexpr const char* COINS = "coins";
    static constexpr const char* LIFE = "life";

    static ManagerReklam& instance();

    // A rewarded advert is loaded.
    bool rewardedAD_Ready = false;
    // The reward of the next completed rewarded advert: COINS or LIFE.
    std::string rodzajNagrody = COINS;

    void setPanelPrawy(PanelPrawy& panel);
    void unsetPanelPrawy();
    void setBateria(Bateria& bateria);
    void unsetBateria();
    PanelPrawy* panelPrawy() const { return panel_.get(); }
    Bateria* bateria() const { return bateria_.get(); }

    // Shows a rewarded coins advert for that board when one is ready.
    void pokazRewardedMonety(PanelPrawy& panel, unsigned nrSetu, unsigned nrPlanszy);
    void pokazRewardedZycie(Bateria& bateria, unsigned nrSetu, unsigned nrPlanszy);

    // A rewarded advert has been fetched: the plus buttons are offered.
    void onRewardedZaladowany();
    // Fetching the next one: the plus buttons go.
    void onRewardedLaduje();
    // The advert was watched to the end: the reward of rodzajNagrody.
    void onRewardedObejrzany();

private:
    ManagerReklam() = default;

    platform::Handle<PanelPrawy> panel_;
    platform::Handle<Bateria> bateria_;
};
