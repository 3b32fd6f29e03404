#pragma once

#include "platform/display/Handle.h"
#include "platform/extensions/LocalAdverts.h"

#include <memory>
#include <optional>
#include <string>

class Bateria;
class PanelPrawy;

// Adverts: interstitials between boards, at most one every 120 seconds, and
// rewarded adverts asked for by the plus buttons of the force shop (two more
// coins) and of the energy battery (energy to the full). One rewarded advert
// is kept loaded; the plus buttons show while one is ready. A reward is paid
// once per advert watched to the end, never for one closed early. Here the
// service is the local stand-in (platform::LocalAdverts), which logs to
// "adverts.jsonl" in the preferences folder.
class ManagerReklam {
public:
    static constexpr const char* LIFE = "life";
    static constexpr const char* COINS = "coins";
    static constexpr const char* kDziennik = "adverts.jsonl";
    static constexpr double kOdstepReklam = 120000;  // ms between interstitials
    static constexpr double kNagrodaZycia = 80;

    static ManagerReklam& instance();

    std::string appKey;
    // A rewarded advert is loaded.
    bool rewardedAD_Ready = false;
    // The reward of the next rewarded advert: COINS or LIFE, set by the caller before it asks.
    std::string rodzajNagrody;
    // Set and board of the last rewarded advert shown.
    unsigned nrSetu = 0;
    unsigned nrPlanszy = 0;
    double odstepReklam = kOdstepReklam;
    // How the local stand-in behaves; read by init.
    platform::LocalAdverts::Options opcjeUslugi;

    // Starts the service; adverts are shown above everything on `ekran` (the root).
    void init(platform::Sprite& ekran);
    // An interstitial may be shown now (the spacing has run out).
    bool moznaPokazac() const;
    void pokazIntersitals(unsigned nrSetu, unsigned nrPlanszy);
    void pokazRewardedMonety(PanelPrawy& panel, unsigned nrSetu, unsigned nrPlanszy);
    void pokazRewardedZycie(Bateria& bateria, unsigned nrSetu, unsigned nrPlanszy);
    // The service's consent prompt.
    void pokazZgode();

    void setPanelPrawy(PanelPrawy& panel);
    void unsetPanelPrawy();
    void setBateria(Bateria& bateria);
    void unsetBateria();
    PanelPrawy* panelPrawy() const { return panel_.get(); }
    Bateria* bateria() const { return bateria_.get(); }

    // The service's rewarded-advert events.
    void onRewardedFetched();
    void onRewardedCompleted();
    void onRewardedHidden();

    // Null before init.
    platform::LocalAdverts* usluga() const { return usluga_.get(); }
    // As a new process would find it. Tests only.
    void zapomnij();

private:
    ManagerReklam();
    void pobierzRewarded();
    void restartTimera();
    void pokazRewarded(const char* zdarzenie, unsigned set, unsigned plansza);

    std::unique_ptr<platform::LocalAdverts> usluga_;
    platform::Handle<PanelPrawy> panel_;
    platform::Handle<Bateria> bateria_;
    // The reward of the advert now showing, paid at most once.
    std::optional<std::string> nagrodaPokazanej_;
    // Frame time (s) from which interstitials are allowed again; none: now.
    std::optional<double> koniecPrzerwy_;
};
