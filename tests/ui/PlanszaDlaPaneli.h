/*
 * Stands in for the game board in panel tests, keeping real force views on a bare layer and noting
 * what the panel asked for. A drop passes through the board's dodajSile to SilyTestowe, which
 * makes the view, gives it to the layer and keeps a handle; the board then remembers it as
 * selected. Removal takes the selected force only while it is still placed. The helpers at the end
 * make an empty picture and send touches and presses straight to an object, with no hit test in
 * between.
 */
#pragma once

#include "elementy/RejestrWidokow.h"
#include "elementy/Sila_Widok.h"
#include "core/WorkerKomunikator.h"
#include "interfaces/IPlanszaPaneli.h"
#include "platform/display/Event.h"
#include "platform/display/Texture.h"
#include "platform/display/TouchEvent.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

// Placed forces as the board keeps them: views on a layer, in drop order.
class SilyTestowe {
public:
    explicit SilyTestowe(platform::Sprite& w) : warstwa(w) {}
    platform::Sprite& warstwa;
    // Handles, not owners: the layer owns the views. A handle whose view is gone tests false.
    std::vector<platform::Handle<Sila_Widok>> lista_;
    std::uint32_t nastepneId = 0;

    // Returns null for a class the registry does not know, which it reports with
    // std::out_of_range. The id is used up even then, so a later force gets the next number and
    // ids are not given twice.
    Sila_Widok* dodajSile(const std::string& klasa, double x, double y) {
        std::unique_ptr<Sila_Widok> v;
        try {
            v = RejestrWidokow::instance().utworzSile(klasa, nastepneId++);
        } catch (const std::out_of_range&) {
            return nullptr;
        }
        v->setPosition(static_cast<float>(x), static_cast<float>(y));
        Sila_Widok* s = warstwa.addChild(std::move(v));
        lista_.push_back(s->handle<Sila_Widok>());
        return s;
    }
    // Skips handles whose view is gone but leaves them in lista_. The result is a separate vector,
    // so callers can destroy views while walking it.
    std::vector<Sila_Widok*> lista() const {
        std::vector<Sila_Widok*> out;
        for (const auto& h : lista_)
            if (h) out.push_back(h.get());
        return out;
    }
    // Compares addresses only and does not read through s, so a null or unknown pointer simply
    // gives false.
    bool czyPostawiona(const Sila_Widok* s) const {
        for (Sila_Widok* p : lista())
            if (s && p == s) return true;
        return false;
    }
    Sila_Widok* pierwszaSila() const { return lista().empty() ? nullptr : lista().front(); }
    void usunSile(Sila_Widok* s) {
        if (!czyPostawiona(s)) return;
        // Removed from the list first, while the view is alive and its handle can still be matched
        // with s.
        std::erase_if(lista_, [s](const auto& h) { return h.get() == s; });
        s->destroy();
    }
    void wyczysc() {
        for (Sila_Widok* s : lista()) s->destroy();
        lista_.clear();
    }
};

// A board for the panel tests: real placed forces on a plain layer, a worker
// link with its worker running inline, and counters for what was asked.
struct PlanszaDlaPaneli : IPlanszaPaneli {
    bool gra = false;
    int zatrzymania = 0;
    bool obracanie = false;
    unsigned set = 0;
    unsigned numer = 1;
    platform::Sprite warstwa;
    WorkerKomunikator link{platform::Worker::Mode::Inline};
    // Built on the layer declared above it, so it has to stay below warstwa.
    SilyTestowe sily{warstwa};
    platform::Handle<Sila_Widok> wybrana;
    struct Upuszczenie {
        std::string klasa;
        double x, y;
    };
    std::vector<Upuszczenie> upuszczone;
    bool odmawia = false;  // places nothing, as when a kind cannot be made

    bool czyGraTrwa() const override { return gra; }
    // Counts attempts that were really stopped, not calls: with none running, zatrzymania stays as
    // it is.
    void stopGry() override {
        if (gra) {
            gra = false;
            ++zatrzymania;
        }
    }
    bool dodajSile(const std::string& klasa, double x, double y) override {
        // Noted before the outcome is known, so refused drops are listed too.
        upuszczone.push_back({klasa, x, y});
        Sila_Widok* s = odmawia ? nullptr : sily.dodajSile(klasa, x, y);
        // A refused drop leaves the earlier selection in place.
        if (s) {
            wybrana = s->handle<Sila_Widok>();
        }
        return s != nullptr;
    }
    // The selection may outlive its force, for example after wyczysc, so it is checked against the
    // placed ones and null is returned if it has gone. usunSile relies on this: with null it does
    // nothing.
    Sila_Widok* wybranaPostawionaSila() const override {
        Sila_Widok* s = wybrana.get();
        return sily.czyPostawiona(s) ? s : nullptr;
    }
    void usunSile() override { sily.usunSile(wybranaPostawionaSila()); }
    unsigned numerSetu() const override { return set; }
    unsigned numerPlanszy() const override { return numer; }
    void ustawTrwaObracanie(bool t) override { obracanie = t; }
    WorkerKomunikator* komunikator() override { return &link; }
};

// A picture of w x h stage units with no pixels behind it.
inline platform::TextureRef obrazek(int w, int h) {
    auto t = std::make_shared<platform::Texture>();
    t->frameWidth = w;
    t->frameHeight = h;
    // Region and frame have the same size, so the picture has no trimmed border.
    t->region = {0, 0, w, h};
    return t;
}

inline void dotknij(platform::DisplayObject& o, int id, platform::TouchPhase faza, platform::Point p) {
    platform::TouchEvent e(id, faza, p);
    o.dispatchEvent(e);
}

inline void nacisnij(platform::DisplayObject& przycisk) {
    platform::Event e(platform::events::triggered);
    przycisk.dispatchEvent(e);
}
