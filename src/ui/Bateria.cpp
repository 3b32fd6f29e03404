/*
 * Draws the life level by sliding a full battery image under a fixed mask, and offers a plus
 * button that asks ManagerReklam for a rewarded life. odswiez() adds up the lives and
 * ustawPoziom() turns the sum into positions.
 */
#include "ui/Bateria.h"

#include "core/Tekstury.h"
#include "interfaces/IPlanszaPaneli.h"
#include "managers/ManagerReklam.h"
#include "managers/ManagerZyc.h"
#include "platform/display/Event.h"

#include <algorithm>
#include <cmath>

Bateria::Bateria() {
    pustaImg = addChild(std::make_unique<platform::Image>(tekstura("bateria_pusta")));
    pelnaImg = addChild(std::make_unique<platform::Image>(tekstura("bateria_pelna")));
    czopImg = addChild(std::make_unique<platform::Image>(tekstura("bateria_czop")));
    auto ikona = std::make_unique<platform::Image>(tekstura("vid_ikonka"));
    ikona->setPosition(201, 7);
    ikona->setTouchable(false);
    ikonaWideo = addChild(std::move(ikona));
    auto plus = std::make_unique<platform::Button>(tekstura("plus_btn"));
    plus->setPosition(175, 1);
    plus->addEventListener(platform::events::triggered, [this](platform::Event&) { onPlus(); });
    plusBtn = addChild(std::move(plus));
    // The mask stays in the tree (hidden) so that its bounds follow the battery.
    auto okno = std::make_unique<platform::Quad>(160.0f, 160.0f);
    okno->setVisible(false);
    okno->setTouchable(false);
    maska = addChild(std::move(okno));
    pelnaImg->setMask(maska);
    for (platform::Image* o : {pustaImg, pelnaImg, czopImg}) {
        o->setTouchable(false);
    }
    ustawPoziom(0);
    if (ManagerReklam::instance().rewardedAD_Ready) {
        zapalPlusBtn();
    } else {
        ukryjPlusBtn();
    }
    // Registered last, when the images and the button already exist for the manager to act on.
    ManagerReklam::instance().setBateria(*this);
}

void Bateria::odswiez() {
    const ManagerZyc& zycia = ManagerZyc::instance();
    ustawPoziom(std::min(MAKS_POZIOM, zycia.ileZyc() + zycia.zebraneZycia));
}

// One unit of level moves the image by 2, so level 40 puts it 80 right of its empty position. The
// mask offset cancels x, which leaves the mask at marginesMaski. Non-finite input becomes 0 first,
// since clamp would let NaN through.
void Bateria::ustawPoziom(double poziom) {
    if (!std::isfinite(poziom)) {
        poziom = 0;
    }
    poziom = std::clamp(poziom, 0.0, MAKS_POZIOM);
    const double x = -160 + margines + 2 * poziom;
    pelnaImg->setX(static_cast<float>(x));
    maskaX = -x + marginesMaski;
    maska->setPosition(static_cast<float>(x + maskaX), pelnaImg->y());
}

void Bateria::zapalPlusBtn() {
    plusBtn->setVisible(true);
    ikonaWideo->setVisible(true);
}

void Bateria::ukryjPlusBtn() {
    plusBtn->setVisible(false);
    ikonaWideo->setVisible(false);
}

void Bateria::onPlus() {
    ManagerReklam& reklamy = ManagerReklam::instance();
    // The reward kind is set before the request; without a board, set and board number are passed
    // as 0.
    reklamy.rodzajNagrody = ManagerReklam::LIFE;
    reklamy.pokazRewardedZycie(*this, plansza ? plansza->numerSetu() : 0, plansza ? plansza->numerPlanszy() : 0);
}
