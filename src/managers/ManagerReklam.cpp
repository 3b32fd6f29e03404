#include "managers/ManagerReklam.h"

#include "managers/ManagerZyc.h"
#include "ui/Bateria.h"
#include "ui/PanelPrawy.h"

ManagerReklam& ManagerReklam::instance() {
    static ManagerReklam manager;
    return manager;
}

void ManagerReklam::setPanelPrawy(PanelPrawy& panel) { panel_ = panel.handle<PanelPrawy>(); }

void ManagerReklam::unsetPanelPrawy() { panel_ = {}; }

void ManagerReklam::setBateria(Bateria& bateria) { bateria_ = bateria.handle<Bateria>(); }

void ManagerReklam::unsetBateria() { bateria_ = {}; }

void ManagerReklam::pokazRewardedMonety(PanelPrawy& panel, unsigned, unsigned) {
    panel_ = panel.handle<PanelPrawy>();
}

void ManagerReklam::pokazRewardedZycie(Bateria& bateria, unsigned, unsigned) {
    bateria_ = bateria.handle<Bateria>();
}

void ManagerReklam::onRewardedZaladowany() {
    rewardedAD_Ready = true;
    if (PanelPrawy* p = panel_.get()) p->zapalPlusBtn();
    if (Bateria* b = bateria_.get()) b->zapalPlusBtn();
}

void ManagerReklam::onRewardedLaduje() {
    rewardedAD_Ready = false;
    if (PanelPrawy* p = panel_.get()) p->ukryjPlusBtn();
    if (Bateria* b = bateria_.get()) b->ukryjPlusBtn();
}

void ManagerReklam::onRewardedObejrzany() {
    if (rodzajNagrody == COINS) {
        if (PanelPrawy* p = panel_.get()) p->dodajMonetyZaReklame();
    } else if (rodzajNagrody == LIFE) {
        ManagerZyc::instance().dodajZycia(80);
        if (Bateria* b = bateria_.get()) b->odswiez();
    }
}
