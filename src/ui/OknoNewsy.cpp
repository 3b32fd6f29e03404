/*
 * Runs loading as a chain: zaladujObrazek() requests one picture, onComplete() checks its header
 * and the budget, a background job decodes it, and onZdekodowany() makes the texture, places it
 * and asks nastepny() for another. nrNiusa and nrPliku name the picture under way, so they move on
 * only once it has been placed. The chain ends in zakonczLadowanie(), in ponadBudzet() with the
 * current news rolled back, or at a failure with the window still hidden. Afterwards touches on
 * the knob set a target, and a frame listener moves knob and content towards it.
 */
#include "ui/OknoNewsy.h"

#include "Gizmaro.h"
#include "core/Tekstury.h"
#include "platform/app/Links.h"
#include "platform/assets/AssetManager.h"
#include "platform/display/Event.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

constexpr float kObszarX = 40, kObszarY = 100;
constexpr float kPasekX = 360, kPasekY = 100;
constexpr float kSuwakX = 362, kSuwakY = 115;
constexpr float kZamknijX = 328, kZamknijY = 8;
constexpr float kWygaszanie = 0.8f;

SDL_Renderer* renderer() {
    const platform::AssetManager* assets = platform::AssetManager::current();
    return assets ? assets->renderer() : nullptr;
}

}  // namespace

OknoNewsy::OknoNewsy(std::vector<Nius> niusy) : listaNiusow_(std::move(niusy)) {
    setScale(static_cast<float>(1.0 / Gizmaro::skalaEkranu));
    // Hidden until every picture is in; a hidden window takes no touches.
    setVisible(false);
    utworzOkno();
}

OknoNewsy::~OknoNewsy() = default;

void OknoNewsy::onDestroy() {
    // No picture arrives, nor is decoded, after the window has gone.
    klient_.reset();
    dekoder_.reset();
    Sprite::onDestroy();
}

void OknoNewsy::utworzOkno() {
    okno = addChild(std::make_unique<platform::Image>(tekstura("oknoInfo")));

    pasek = addChild(std::make_unique<platform::Image>(tekstura("pasek_info")));
    pasek->setPosition(kPasekX, kPasekY);
    pasek->setVisible(false);

    obszarTresci = addChild(std::make_unique<platform::Sprite>());
    obszarTresci->setPosition(kObszarX, kObszarY);
    tresc = obszarTresci->addChild(std::make_unique<platform::Sprite>());
    auto maska = std::make_unique<platform::Quad>(SZER_OBSZARU, WYS_OBSZARU);
    maska->setVisible(false);
    maska->setTouchable(false);
    maska_ = obszarTresci->addChild(std::move(maska));
    // Drawing and touches both stop at the area's edges.
    obszarTresci->setMask(maska_);

    kontenerSuwaka = addChild(std::make_unique<platform::Sprite>());
    kontenerSuwaka->setPosition(kSuwakX, kSuwakY);
    kontenerSuwaka->setVisible(false);
    suwak = kontenerSuwaka->addChild(std::make_unique<platform::Image>(tekstura("drag_info")));
    // With the pivot in the middle, the knob's y is its centre, which runs from 0 to MAKS_SUWAKA
    // inside the container.
    suwak->setPivot(suwak->width() / 2, suwak->height() / 2);

    zamknijBtn = addChild(std::make_unique<platform::Button>(tekstura("close_info")));
    zamknijBtn->setPosition(kZamknijX, kZamknijY);
    zamknijBtn->addEventListener(platform::events::triggered, [this](platform::Event&) { onZamknij(); });
}

platform::ColumnRange OknoNewsy::widoczneKolumny(int szerokoscPx, double skalaTekstur) {
    // The small subtraction stops a product that rounding left just above a whole number from
    // gaining a column. At texture scale 2 the area needs 323 * 2 = 646 columns.
    return platform::middleColumns(szerokoscPx, static_cast<int>(std::ceil(SZER_OBSZARU * skalaTekstur - 1e-9)));
}

void OknoNewsy::zaladujNiusy() {
    std::size_t pierwszy = 0;
    while (pierwszy < listaNiusow_.size() && listaNiusow_[pierwszy].pliki.empty()) ++pierwszy;
    // With no picture in the whole list neither the client nor the decoder is created, and the
    // window stays hidden.
    if (pierwszy == listaNiusow_.size()) return;
    zacznijNius(pierwszy);
    const ManagerNewsow& newsy = ManagerNewsow::instance();
    klient_ = std::make_unique<platform::HttpClient>(newsy.limity(ManagerNewsow::kMaksBajtowObrazka));
    dekoder_ = std::make_unique<platform::BackgroundTasks>();
    zaladujObrazek();
}

// Saves the picture count, height and bytes reached before this news, which ponadBudzet() restores
// if the news does not fit. It must run before the news places its first picture.
void OknoNewsy::zacznijNius(std::size_t nr) {
    nrNiusa = nr;
    nrPliku = 0;
    pierwszyObrazekNiusa_ = obrazki_.size();
    wysokoscPrzedNiusem_ = wysokoscTresci_;
    bajtyPrzedNiusem_ = bajtyObrazkow_;
}

void OknoNewsy::zaladujObrazek() {
    const PlikNiusa& plik = listaNiusow_[nrNiusa].pliki[nrPliku];
    klient_->get(ManagerNewsow::instance().adresObrazka(plik.plik, Gizmaro::skalaTekstur),
                 [this, href = plik.href](const platform::HttpResponse& odpowiedz) { onComplete(odpowiedz, href); });
}

void OknoNewsy::onComplete(const platform::HttpResponse& odpowiedz, const std::string& href) {
    if (!odpowiedz.ok()) return;  // the chain ends; the window stays hidden
    const std::string& nazwa = listaNiusow_[nrNiusa].pliki[nrPliku].plik;
    std::string blad;
    const std::optional<platform::PngHeader> naglowek =
        platform::readPngHeader(odpowiedz.body, ManagerNewsow::kMaksBokObrazka, blad);
    if (!naglowek) {
        std::fprintf(stderr, "picture %s: %s\n", nazwa.c_str(), blad.c_str());
        return;
    }
    // What the picture will hold is known from its header, before it is
    // decoded; one picture is on its way at a time.
    const platform::ColumnRange kolumny = widoczneKolumny(naglowek->width, Gizmaro::skalaTekstur);
    // Four bytes a pixel, for the kept columns only: 646 columns by 500 rows take 1,292,000 bytes.
    // Widening before the multiplication keeps large sizes out of int arithmetic.
    const std::size_t bajty = static_cast<std::size_t>(kolumny.width) * static_cast<std::size_t>(naglowek->height) * 4;
    // Counts what was transferred, so a picture turned away below still adds to it and a rollback
    // does not take it back.
    bajtyPobrane_ += odpowiedz.body.size();
    if (bajtyPobrane_ > ManagerNewsow::kBudzetPobierania || bajtyObrazkow_ + bajty > ManagerNewsow::kBudzetPikseli) {
        ponadBudzet();
        return;
    }
    // The job works on its own copy of the body, since the response is only a reference here. It
    // uses no member itself; `this` is just handed on to the returned function, which carries the
    // result to onZdekodowany().
    dekoder_->post([this, png = odpowiedz.body, kolumny, href]() -> std::function<void()> {
        std::string blad;
        std::optional<platform::Pixels> piksele =
            platform::decodePng(png, ManagerNewsow::kMaksBokObrazka, kolumny, blad);
        return [this, piksele = std::move(piksele), blad = std::move(blad), href] { onZdekodowany(piksele, blad, href); };
    });
}

void OknoNewsy::onZdekodowany(const std::optional<platform::Pixels>& piksele, const std::string& blad,
                              const std::string& href) {
    const std::string& nazwa = listaNiusow_[nrNiusa].pliki[nrPliku].plik;
    if (!piksele) {
        std::fprintf(stderr, "picture %s: %s\n", nazwa.c_str(), blad.c_str());
        return;  // the chain ends
    }
    platform::TextureRef t =
        platform::textureFromPixels(renderer(), *piksele, static_cast<float>(Gizmaro::skalaTekstur), nazwa);
    if (!t) return;
    bajtyObrazkow_ += piksele->bytes();
    dodajObrazek(std::move(t), href);
    // nastepny() has already moved the indexes when it returns true, and zaladujObrazek() reads
    // them to choose its file.
    if (nastepny()) {
        zaladujObrazek();
        return;
    }
    zakonczLadowanie();
}

void OknoNewsy::dodajObrazek(platform::TextureRef tekstura, const std::string& href) {
    auto obrazek = std::make_unique<platform::Image>(std::move(tekstura));
    // Pictures of one news touch each other, while a later news starts lower: with 120 of content,
    // its first picture goes to y 140.
    float y = wysokoscTresci_;
    if (nrPliku == 0 && !obrazki_.empty()) y += ODSTEP_NIUSOW;  // a later news
    // Centres the picture across the area: one 300 wide starts at x 11.5.
    obrazek->setPosition((SZER_OBSZARU - obrazek->width()) / 2, y);
    if (href.empty()) {
        obrazek->setTouchable(false);
    } else {
        obrazek->on<platform::TouchEvent>(platform::events::touch, [href](platform::TouchEvent& e) {
            if (e.phase() == platform::TouchPhase::Began) platform::openLink(href);
        });
    }
    wysokoscTresci_ = y + obrazek->height();
    obrazki_.push_back(tresc->addChild(std::move(obrazek)));
}

// Moves to the next file of the same news first, then to the next news with files. On false the
// indexes are left on the last picture.
bool OknoNewsy::nastepny() {
    if (nrPliku + 1 < listaNiusow_[nrNiusa].pliki.size()) {
        ++nrPliku;
        return true;
    }
    // A news without pictures is passed over.
    for (std::size_t n = nrNiusa + 1; n < listaNiusow_.size(); ++n) {
        if (listaNiusow_[n].pliki.empty()) continue;
        zacznijNius(n);
        return true;
    }
    return false;
}

// Takes back the news under way as a whole. If news 1 goes over the budget at its second picture,
// its first is destroyed, the count, height and bytes return to their values after news 0, and the
// manager is told 1.
void OknoNewsy::ponadBudzet() {
    for (std::size_t i = pierwszyObrazekNiusa_; i < obrazki_.size(); ++i) obrazki_[i]->destroy();
    // The list holds plain pointers, so those to the destroyed pictures must go before the list is
    // read again.
    obrazki_.resize(pierwszyObrazekNiusa_);
    wysokoscTresci_ = wysokoscPrzedNiusem_;
    bajtyObrazkow_ = bajtyPrzedNiusem_;
    ManagerNewsow::instance().ograniczPokazane(nrNiusa);
    if (obrazki_.empty()) {
        klient_.reset();
        dekoder_.reset();
        return;  // nothing fits: the window stays hidden
    }
    zakonczLadowanie();
}

void OknoNewsy::zakonczLadowanie() {
    klient_.reset();
    dekoder_.reset();
    odkryj();
    // Content of 300 or less gets no knob, so przesunTresc() runs only with a positive distance to
    // scroll.
    if (wysokoscTresci_ > WYS_OBSZARU) pokazPasek();
}

void OknoNewsy::odkryj() { setVisible(true); }

void OknoNewsy::pokazPasek() {
    pasek->setVisible(true);
    kontenerSuwaka->setVisible(true);
    suwak->on<platform::TouchEvent>(platform::events::touch, [this](platform::TouchEvent& e) { onDragSuwak(e); });
}

void OknoNewsy::onDragSuwak(platform::TouchEvent& e) {
    // Turns the window position into the knob container's coordinates, where the knob's own y is
    // measured.
    const float y = e.location(this).y - kSuwakY;
    switch (e.phase()) {
    case platform::TouchPhase::Began:
        // Starting at the end value keeps the scrolling alive while the finger is down: the next
        // frame counts to 31, past the equality test in przesunTresc(). Lifting the finger sets 0,
        // which leaves 30 more frames to settle.
        licznikWygaszania = ILE_KLATEK_WYGASZANIA;
        celSuwaka = y;
        // The knob may be caught again while it is still settling; the old listener then goes on,
        // and a second one would double the speed.
        if (!sluchaczKlatki_)
            sluchaczKlatki_ = addEventListener(platform::events::enterFrame, [this](platform::Event&) { przesunTresc(); });
        break;
    case platform::TouchPhase::Moved:
        celSuwaka = y;
        break;
    case platform::TouchPhase::Ended:
        licznikWygaszania = 0;
        break;
    }
}

void OknoNewsy::przesunTresc() {
    // Each frame covers a fifth of the remaining way: from 0 towards 100 the knob goes to 20, then
    // to 36.
    float y = celSuwaka - (celSuwaka - suwak->y()) * kWygaszanie;
    y = std::clamp(y, 0.0f, MAKS_SUWAKA);
    suwak->setY(y);
    // Maps the knob's range onto the hidden part of the content. With content 900 high, the knob
    // at 273 gives y -600, which brings the content's end to the area's lower edge.
    tresc->setY(-y * (wysokoscTresci_ - WYS_OBSZARU) / MAKS_SUWAKA);
    if (++licznikWygaszania == ILE_KLATEK_WYGASZANIA) {
        removeEventListener(sluchaczKlatki_);
        sluchaczKlatki_ = 0;
    }
}

void OknoNewsy::onZamknij() { destroy(); }
