/*
 * Stands in for the game board where the placed forces come from the real PostawioneSily, which is
 * given a channel and a byte buffer to work with. Panel calls change plain fields that a test can
 * set beforehand and read afterwards. PlanszaDlaPaneli.h defines the same three inline helpers, so
 * a source file can include only one of the two headers.
 */
#pragma once

#include "elementy/PostawioneSily.h"
#include "elementy/Sila_Widok.h"
#include "interfaces/IPlanszaPaneli.h"
#include "platform/display/Event.h"
#include "platform/display/Texture.h"
#include "platform/display/TouchEvent.h"
#include "platform/worker/ByteBuffer.h"
#include "platform/worker/Channel.h"

#include <memory>
#include <string>
#include <vector>

// A board for the panel tests: real placed forces on a plain layer, the
// records kept in a channel nobody reads, and counters for what was asked.
struct PlanszaTestowa : IPlanszaPaneli {
    bool gra = false;
    int zatrzymania = 0;
    bool obracanie = false;
    unsigned set = 0;
    unsigned numer = 1;
    platform::Sprite warstwa;
    platform::Channel kanal;
    platform::ByteBuffer bajty;
    // Takes the layer, the channel and the buffer declared above. Members are built in order of
    // declaration and destroyed in reverse, so these three must stay before it to outlive it.
    PostawioneSily sily{warstwa, &kanal, &bajty};
    platform::Handle<Sila_Widok> wybrana;
    struct Upuszczenie {
        std::string klasa;
        double x, y;
    };
    std::vector<Upuszczenie> upuszczone;

    bool graTrwa() const override { return gra; }
    void stopGry() override {
        // Only a running attempt is counted, so a second call in a row adds nothing.
        if (gra) {
            gra = false;
            ++zatrzymania;
        }
    }
    bool dodajSile(const std::string& klasa, double x, double y) override {
        // Every request is noted, including one for which no force could be made.
        upuszczone.push_back({klasa, x, y});
        Sila_Widok* s = sily.dodajSile(klasa, x, y);
        // On failure the previously selected force stays selected.
        if (s) {
            wybrana = s->handle<Sila_Widok>();
        }
        return s != nullptr;
    }
    Sila_Widok* wybranaSila() const override {
        Sila_Widok* s = wybrana.get();
        // A force removed by other means is no longer placed, and the caller then gets null
        // instead of a stale selection.
        return sily.czyPostawiona(s) ? s : nullptr;
    }
    void usunSile() override { sily.usunSile(wybranaSila()); }
    unsigned nrSetu() const override { return set; }
    unsigned nrPlanszy() const override { return numer; }
    void ustawTrwaObracanie(bool t) override { obracanie = t; }
    // The same channel and buffer that sily was given, so a panel's records and those of the
    // forces share one place.
    platform::Channel* doWorkera() override { return &kanal; }
    platform::ByteBuffer* bajtyDoWorkera() override { return &bajty; }
};

// A picture of w x h stage units with no pixels behind it.
inline platform::TextureRef obrazek(int w, int h) {
    auto t = std::make_shared<platform::Texture>();
    t->frameWidth = w;
    t->frameHeight = h;
    t->region = {0, 0, w, h};
    return t;
}

// The object gets the event directly, so p matters only to handlers that read the position and
// need not lie on the object.
inline void dotknij(platform::DisplayObject& o, int id, platform::TouchPhase faza, platform::Point p) {
    platform::TouchEvent e(id, faza, p);
    o.dispatchEvent(e);
}

// Sends the triggered event itself, with no touch before it, so a button reacts even at a place or
// time where a finger could not reach it.
inline void nacisnij(platform::DisplayObject& przycisk) {
    platform::Event e(platform::events::triggered);
    przycisk.dispatchEvent(e);
}
