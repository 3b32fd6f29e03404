/*
 * Pages a strip of cards by moving one container sideways a whole window width at a time, with
 * arrows whose visibility follows its offset. A subclass builds the background, then the
 * containers, then the arrows, since each step adds to what the one before made and the arrows go
 * into their own container. Cards taken off the strip stay owned in a private list, so that an
 * earlier page can be put back from the raw pointers its memento holds.
 */
#include "screens/EkranZKartami.h"

#include "Gizmaro.h"
#include "core/Game.h"
#include "core/Tekstury.h"

#include <algorithm>
#include <cmath>

EkranZKartami::EkranZKartami(Game& g) : game(g.handle<Game>()), buttony(std::make_shared<Memento_WyborPlanszy::Lista>()) {
    setScale(static_cast<float>(1.0 / Gizmaro::skalaEkranu));
}

void EkranZKartami::wstawTloMain() { tlo = addChild(std::make_unique<TloMenu>()); }

void EkranZKartami::wstawKontenery() {
    kontenerButtonow = addChild(std::make_unique<platform::Sprite>());
    kontenerStrzalek = addChild(std::make_unique<platform::Sprite>());
}

void EkranZKartami::wstawStrzalki(float skala, float xLewej, float odstepPrawej) {
    const float W = static_cast<float>(Gizmaro::szerOkna), H = static_cast<float>(Gizmaro::wysOkna);
    lewaStrzalka = kontenerStrzalek->addChild(std::make_unique<platform::Button>(tekstura("Prev3_btn")));
    prawaStrzalka = kontenerStrzalek->addChild(std::make_unique<platform::Button>(tekstura("Next3_btn")));
    lewaStrzalka->setScale(skala);
    prawaStrzalka->setScale(skala);
    lewaStrzalka->setPosition(xLewej, H / 2 - lewaStrzalka->height() / 2);
    prawaStrzalka->setPosition(W - prawaStrzalka->width() - odstepPrawej, H / 2 - prawaStrzalka->height() / 2);
    lewaStrzalka->addEventListener(platform::events::triggered, [this](platform::Event&) { onLewaTrigger(); });
    prawaStrzalka->addEventListener(platform::events::triggered, [this](platform::Event&) { onPrawaTrigger(); });
}

void EkranZKartami::onLewaTrigger() {
    kontenerButtonow->setX(kontenerButtonow->x() + static_cast<float>(Gizmaro::szerOkna));
    zapalUkryjStrzalki();
}

void EkranZKartami::onPrawaTrigger() {
    kontenerButtonow->setX(kontenerButtonow->x() - static_cast<float>(Gizmaro::szerOkna));
    zapalUkryjStrzalki();
}

void EkranZKartami::zapalUkryjStrzalki() {
    const float x = kontenerButtonow->x();
    // An offset below 0 means there is a page to the left. The next arrow shows while the strip is
    // wider than what fits right of its origin: at window width 800 and strip width 1500, x = 0
    // gives 1500 > 800 (shown), x = -800 gives 1500 > 1600 (hidden).
    lewaStrzalka->setVisible(x < 0);
    const bool pusty = kontenerButtonow->numChildren() == 0;
    prawaStrzalka->setVisible(!pusty && kontenerButtonow->localBounds().width > Gizmaro::szerOkna - x);
}

void EkranZKartami::przejmijStan(IScreen& inny) {
    auto* stary = dynamic_cast<EkranZKartami*>(&inny);
    if (!stary || !stary->kontenerButtonow || !kontenerButtonow) return;
    const int ile = std::min(stary->kontenerButtonow->numChildren(), kontenerButtonow->numChildren());
    for (int i = 0; i < ile; ++i) {
        // Cards lie in order, page after page: the first at or right of the
        // old strip's offset opened the page the player was on.
        if (stary->kontenerButtonow->childAt(i)->x() + stary->kontenerButtonow->x() < 0) continue;
        // The page is worked out anew, as the two screens may fit different numbers of cards: a
        // card at x = 1450 in a 700 wide window is on page floor(2.07) = 2, so the strip goes to
        // -1400.
        const double W = Gizmaro::szerOkna;
        const double strona = std::floor(kontenerButtonow->childAt(i)->x() / W);
        kontenerButtonow->setX(static_cast<float>(-strona * W));
        break;
    }
    zapalUkryjStrzalki();
}

void EkranZKartami::ustawPlanszePolozeniePoczatkowe() { kontenerButtonow->setX(0); }

void EkranZKartami::zapiszDoMemento() { mementos.emplace_back(buttony); }

void EkranZKartami::usunButtony() {
    while (kontenerButtonow->numChildren() > 0) zdjete_.push_back(kontenerButtonow->removeChildAt(0));
}

void EkranZKartami::odczytajZMemento() {
    if (mementos.size() < 2) return;
    // The strip must be emptied first, because the search below looks only among the cards taken
    // off. Pointers not found there are skipped, and cards of other pages stay owned in the list.
    usunButtony();
    for (platform::DisplayObject* item : *mementos[mementos.size() - 2].buttony) {
        auto it = std::find_if(zdjete_.begin(), zdjete_.end(), [item](const auto& p) { return p.get() == item; });
        if (it == zdjete_.end()) continue;
        kontenerButtonow->addChild(std::move(*it));
        zdjete_.erase(it);
    }
    mementos.pop_back();
    ustawPlanszePolozeniePoczatkowe();
    zapalUkryjStrzalki();
}
