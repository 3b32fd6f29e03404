/*
 * Runs the adverts through one service object, which exists only after init; until then a request
 * to show an advert does nothing. Rewarded adverts go round a loop: one is fetched, the fetched
 * event lights the plus buttons, a request notes the reward and shows the advert, completion pays,
 * and the hidden event fetches the next. Shown interstitials and paid rewarded adverts restart one
 * shared timer, which holds back interstitials alone.
 */
#include "managers/ManagerReklam.h"

#include "BuildSettings.h"
#include "Gizmaro.h"
#include "core/Tekstury.h"
#include "interfaces/IWidokZyc.h"
#include "managers/ManagerRozszerzen.h"
#include "managers/ManagerZyc.h"
#include "platform/clock/Clock.h"
#include "platform/store/Store.h"
#include "ui/Bateria.h"
#include "ui/PanelPrawy.h"

namespace {

double teraz() { return platform::Clock::current().frameSeconds(); }

}  // namespace

ManagerReklam& ManagerReklam::instance() {
    static ManagerReklam manager;
    return manager;
}

ManagerReklam::ManagerReklam() { zapomnij(); }

void ManagerReklam::zapomnij() {
    usluga_.reset();
    panel_ = {};
    bateria_ = {};
    appKey = build_settings::adsKey;
    rewardedAD_Ready = false;
    rodzajNagrody.clear();
    nrSetu = nrPlanszy = 0;
    odstepReklam = kOdstepReklam;
    opcjeUslugi = {};
    nagrodaPokazanej_.reset();
    koniecPrzerwy_.reset();
}

void ManagerReklam::init(platform::Sprite& ekran) {
    // A second call changes nothing, so opcjeUslugi and appKey must be set before the first one.
    if (usluga_) return;
    platform::LocalAdverts::Look wyglad{tekstura("reklama_lokalna"), tekstura("close_info"), "Niagara"};
    usluga_ = std::make_unique<platform::LocalAdverts>(
        ekran, [] { return platform::Rectangle{0, 0, static_cast<float>(Gizmaro::szerOknaStage),
                                              static_cast<float>(Gizmaro::wysOknaStage)}; },
        std::move(wyglad), opcjeUslugi, platform::Store::fileBeside(kDziennik));
    usluga_->setAppKey(appKey);
    usluga_->initInterstitials();
    // The handlers are in place before the first fetch below, so its result cannot arrive unheard.
    usluga_->onRewardedCompleted = [this] { onRewardedCompleted(); };
    usluga_->onRewardedFetched = [this] { onRewardedFetched(); };
    usluga_->onRewardedHidden = [this] { onRewardedHidden(); };
    // No spacing yet: the first interstitial may come at once.
    pobierzRewarded();
}

void ManagerReklam::pokazZgode() {
    if (usluga_) usluga_->showConsentPrompt();
}

bool ManagerReklam::moznaPokazac() const { return !koniecPrzerwy_ || teraz() >= *koniecPrzerwy_; }

// The spacing is in milliseconds and the frame clock in seconds: with 120000, an advert shown at
// 30 s blocks the next until 150 s.
void ManagerReklam::restartTimera() { koniecPrzerwy_ = teraz() + odstepReklam / 1000.0; }

void ManagerReklam::pobierzRewarded() {
    // The flag and the buttons are cleared before the fetch, so a fetched event raised during the
    // call is not undone afterwards.
    rewardedAD_Ready = false;
    if (PanelPrawy* p = panel_.get()) p->ukryjPlusBtn();
    if (Bateria* b = bateria_.get()) b->ukryjPlusBtn();
    if (usluga_) usluga_->fetchRewarded();
}

void ManagerReklam::onRewardedFetched() {
    rewardedAD_Ready = true;
    if (PanelPrawy* p = panel_.get()) p->zapalPlusBtn();
    if (Bateria* b = bateria_.get()) b->zapalPlusBtn();
}

void ManagerReklam::onRewardedHidden() {
    // Completion must be reported before this event to pay: an advert closed early leaves no
    // reward for a later completion to find.
    nagrodaPokazanej_.reset();
    pobierzRewarded();
}

void ManagerReklam::pokazIntersitals(unsigned set, unsigned plansza) {
    // An interstitial that is not ready leaves the timer alone, so the next request may still show
    // one.
    if (!usluga_ || !moznaPokazac() || !usluga_->isInterstitialReady()) return;
    ManagerRozszerzen::instance().logEvent("SHOW_INTERSITIALS", {{"_set", set}, {"level", plansza}, {"trials", "END"}});
    usluga_->showInterstitial();
    restartTimera();
}

void ManagerReklam::pokazRewarded(const char* zdarzenie, unsigned set, unsigned plansza) {
    if (!usluga_ || !usluga_->isRewardedReady()) return;
    ManagerRozszerzen::instance().logEvent(zdarzenie, {{"_set", set}, {"level", plansza}});
    nrSetu = set;
    nrPlanszy = plansza;
    // A copy is taken, so changing rodzajNagrody while the advert runs does not change what it
    // pays.
    nagrodaPokazanej_ = rodzajNagrody;
    usluga_->showRewarded();
}

void ManagerReklam::pokazRewardedMonety(PanelPrawy& panel, unsigned set, unsigned plansza) {
    setPanelPrawy(panel);
    pokazRewarded("SHOW_REWARDED_AD", set, plansza);
}

void ManagerReklam::pokazRewardedZycie(Bateria& bateria, unsigned set, unsigned plansza) {
    setBateria(bateria);
    pokazRewarded("SHOW_REWARDED_AD_EXTRA_LIFE", set, plansza);
}

void ManagerReklam::onRewardedCompleted() {
    // One payment per advert shown, whatever the service reports.
    if (!nagrodaPokazanej_) return;
    const std::string nagroda = *nagrodaPokazanej_;
    // Cleared before paying, so a repeated completion returns at the check above; the text was
    // copied first because the reset destroys it.
    nagrodaPokazanej_.reset();
    const nlohmann::json plansza{{"_set", nrSetu}, {"level", nrPlanszy}};
    if (nagroda == COINS) {
        if (PanelPrawy* p = panel_.get()) p->dodajMonetyZaReklame();
        ManagerRozszerzen::instance().logEvent("REWARDED_AD_YES", plansza);
    } else if (nagroda == LIFE) {
        ManagerZyc& zycia = ManagerZyc::instance();
        // The total is capped at 80, so this fills the battery from any level: 35 + 80 = 115
        // becomes 80.
        zycia.dodajZycia(kNagrodaZycia);
        if (Bateria* b = bateria_.get()) {
            b->odswiez();
            // The play screen holding the battery enables its Start button.
            if (auto* ekran = dynamic_cast<IWidokZyc*>(b->parent())) ekran->odswiezZycia(zycia.ileZyc());
        }
        ManagerRozszerzen::instance().logEvent("REWARDED_AD_LIFE_YES", plansza);
    }
    restartTimera();
}

void ManagerReklam::setPanelPrawy(PanelPrawy& panel) { panel_ = panel.handle<PanelPrawy>(); }

void ManagerReklam::unsetPanelPrawy() { panel_ = {}; }

void ManagerReklam::setBateria(Bateria& bateria) { bateria_ = bateria.handle<Bateria>(); }

void ManagerReklam::unsetBateria() { bateria_ = {}; }
