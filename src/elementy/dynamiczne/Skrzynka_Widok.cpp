/*
 * Fills a view from its kind's record and plays the kind's break clip. destroy hides the picture
 * and borrows a clip from the animation pool; the clip's end, or a new break, gives it back
 * through oddajAnimacje. animacja is non-null just while a clip is out, which is how the steps
 * know whether there is one to return. The record is held by reference and must outlive the view.
 */
#include "elementy/dynamiczne/Skrzynka_Widok.h"

#include "interfaces/IPlanszaWidokow.h"
#include "managers/ManagerAnimacjiFX.h"
#include "math/Konwersja.h"
#include "platform/display/Event.h"
#include "platform/tween/Juggler.h"

#include <cmath>
#include <memory>

Skrzynka_Widok::Skrzynka_Widok(const OpisSkrzynki& opis, std::int32_t id, double posX, double posY, double kat,
                               double skala, std::uint32_t warstwa, std::int32_t idObiektPowiazany)
    : Przeszkoda_Widok(id, posX, posY, kat, skala), opis(opis) {
    _warstwa = warstwa;
    dzwiekiUderzen = opis.dzwiekiUderzen;
    // A kind without break sounds must not draw: an empty list has no valid index.
    if (!opis.dzwiekiZniszczenia.empty()) {
        dzwiekZniszczenia = opis.dzwiekiZniszczenia[losujIndeks(opis.dzwiekiZniszczenia.size())];
    }
    pktyZaZniszczenie = opis.pktyZaZniszczenie;
    setIdObiektPowiazany(idObiektPowiazany);
    _grafika(opis.tekstura);
    typ = "dynamiczna";
    // Empty hook fields in the record leave the base view's values in place.
    if (!opis.pktZaczepu.empty()) pktZaczepu = opis.pktZaczepu;
    if (!opis.teksturaZaczepu.empty()) teksturaZaczepu = opis.teksturaZaczepu;
    katZaczepu = opis.katZaczepu;
    przesuniecieDlaGrafiki = opis.przesuniecieDlaGrafiki;
}

int Skrzynka_Widok::losujWariant() const {
    const KlipRozpadu& k = *opis.klip;
    if (k.warianty <= 1) return 1;
    // Rounding gives the end variants half a share each. With 3 variants and losuj() spread evenly
    // over 0 to 1, variant 1 gets a quarter, 2 a half and 3 a quarter.
    if (k.srodekCzestszy) return 1 + Konwersja::naInt32(std::round(losuj() * (k.warianty - 1)));
    return 1 + static_cast<int>(losujIndeks(static_cast<std::size_t>(k.warianty)));
}

void Skrzynka_Widok::destroy() {
    if (!opis.klip) {
        Przeszkoda_Widok::destroy();
        return;
    }
    const KlipRozpadu& k = *opis.klip;
    zatrzymajAnimacje();
    ukryjGrafike();
    ukryjZaczep();
    grajDzwiekZniszczenia();
    oddajAnimacje();  // a clip still running from an earlier break ends here

    std::unique_ptr<platform::MovieClip> clip =
        ManagerAnimacjiFX::instancja().pobierzAnimacje(k.nazwa(losujWariant()), k.fps);
    // A pooled clip may still carry settings from its last use, so loop, scale and pivot are set
    // anew. Without looping, the clip can complete and be returned.
    clip->setLoop(false);
    clip->setScale(1.0f);
    clip->setPivot(clip->width() / 2, clip->height() / 2);
    // The clip's factor multiplies the view's scale: 0.5 with 1.4 gives 0.7.
    if (k.skala) clip->setScale(static_cast<float>(skala * *k.skala));
    clip->stop();
    clip->play();
    animacja = addChild(std::move(clip));
    platform::Juggler::main().add(*animacja);
    sluchaczAnimacji_ =
        animacja->addEventListener(platform::events::complete, [this](platform::Event&) { onKoniecAnimacji(); });
}

void Skrzynka_Widok::oddajAnimacje() {
    if (!animacja) return;
    platform::MovieClip* clip = animacja;
    // Cleared first, so a second call finds nothing to return. The clip then leaves the listener,
    // the clock and the view before the pool takes ownership.
    animacja = nullptr;
    clip->removeEventListener(sluchaczAnimacji_);
    clip->stop();
    platform::Juggler::main().remove(*clip);
    std::unique_ptr<platform::DisplayObject> wlasny = removeChild(clip);
    ManagerAnimacjiFX::instancja().oddaj(
        std::unique_ptr<platform::MovieClip>(static_cast<platform::MovieClip*>(wlasny.release())));
}

void Skrzynka_Widok::onKoniecAnimacji() {
    oddajAnimacje();
    // A view the reset has already made whole again stays.
    const bool rozbity = grafika && grafika->parent() != this;
    // The view leaves the board only if its kind asks for it, usunPoAnimacji is set and the
    // picture is still off the view.
    if (opis.klip->zdejmujeWidok && usunPoAnimacji && rozbity) {
        if (IPlanszaWidokow* plansza = IPlanszaWidokow::dla(*this)) plansza->zdejmijZniszczony(*this);
    }
}
