#pragma once

#include "managers/ManagerNewsow.h"
#include "platform/app/BackgroundTasks.h"
#include "platform/display/Button.h"
#include "platform/display/Image.h"
#include "platform/display/PngDecoder.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/display/TouchEvent.h"
#include "platform/net/HttpClient.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The news window, above every screen: the pictures of the news, downloaded
// one at a time in feed order, stacked in a masked area that scrolls with a
// knob. It stays hidden (taking no touches) until the last picture is in; a
// picture that fails ends the loading and the window stays hidden. A
// touch-down on a picture with a link opens it in the browser; the close
// button removes the window. Only what lies inside the area reacts.
//
// Everything it holds stays within ManagerNewsow's budget. A picture wider
// than the area shows keeps only its middle columns, those the area shows,
// so it looks as it would whole; it is decoded off the main thread, and only
// its texture is kept. A picture that would go past the budget ends the
// loading: the news wholly in are shown, in feed order, and only their ids
// stay stored as shown; the news being loaded and those after it are left
// for a later run. When none fits, the window stays hidden.
class OknoNewsy : public platform::Sprite {
public:
    static constexpr float SZER_OBSZARU = 323;
    static constexpr float WYS_OBSZARU = 300;
    static constexpr float MAKS_SUWAKA = 273;
    static constexpr float ODSTEP_NIUSOW = 20;
    static constexpr int ILE_KLATEK_WYGASZANIA = 30;

    explicit OknoNewsy(std::vector<Nius> niusy);
    ~OknoNewsy() override;

    // Starts loading the first picture of the first news.
    void zaladujNiusy();
    void onZamknij();

    // The columns of a picture `szerokoscPx` across that the area shows at a
    // texture scale: all, or the middle ones (see platform::middleColumns).
    static platform::ColumnRange widoczneKolumny(int szerokoscPx, double skalaTekstur);

    const std::vector<Nius>& listaNiusow() const { return listaNiusow_; }
    // The decoded bytes of the pictures placed so far.
    std::size_t bajtyObrazkow() const { return bajtyObrazkow_; }
    // The pictures placed so far, in order.
    const std::vector<platform::Image*>& obrazki() const { return obrazki_; }
    float wysokoscTresci() const { return wysokoscTresci_; }
    bool przesuwa() const { return sluchaczKlatki_ != 0; }

    platform::Image* okno = nullptr;
    platform::Image* pasek = nullptr;
    platform::Sprite* obszarTresci = nullptr;
    platform::Sprite* tresc = nullptr;
    platform::Sprite* kontenerSuwaka = nullptr;
    platform::Image* suwak = nullptr;
    platform::Button* zamknijBtn = nullptr;
    std::size_t nrNiusa = 0;
    std::size_t nrPliku = 0;
    float celSuwaka = 0;
    int licznikWygaszania = 0;

protected:
    void onDestroy() override;

private:
    void utworzOkno();
    void zaladujObrazek();
    void onComplete(const platform::HttpResponse& odpowiedz, const std::string& href);
    void onZdekodowany(const std::optional<platform::Pixels>& piksele, const std::string& blad,
                       const std::string& href);
    void dodajObrazek(platform::TextureRef tekstura, const std::string& href);
    // The next picture after the one just placed; false after the last.
    bool nastepny();
    void zacznijNius(std::size_t nr);
    void ponadBudzet();
    void zakonczLadowanie();
    void odkryj();
    void pokazPasek();
    void onDragSuwak(platform::TouchEvent& e);
    void przesunTresc();

    std::vector<Nius> listaNiusow_;
    std::vector<platform::Image*> obrazki_;
    platform::Quad* maska_ = nullptr;
    float wysokoscTresci_ = 0;
    std::size_t bajtyObrazkow_ = 0;
    std::size_t bajtyPobrane_ = 0;
    // Where the news being loaded began: its first picture, the content's
    // height and the bytes held before it.
    std::size_t pierwszyObrazekNiusa_ = 0;
    float wysokoscPrzedNiusem_ = 0;
    std::size_t bajtyPrzedNiusem_ = 0;
    std::unique_ptr<platform::HttpClient> klient_;
    std::unique_ptr<platform::BackgroundTasks> dekoder_;
    std::uint64_t sluchaczKlatki_ = 0;
};
