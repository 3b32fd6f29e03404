/*
 * Places and removes force views on the main side and reports each change to the worker under the
 * same id. The layer owns the views and sily_ holds only handles, which go empty when a view is
 * destroyed elsewhere. Lookups therefore call uporzadkuj first and may then follow the handles
 * without a test.
 */
#include "elementy/PostawioneSily.h"

#include "elementy/RejestrWidokow.h"
#include "elementy/Sila_Widok.h"
#include "elementy/sily/Sprezyna_Widok.h"
#include "platform/worker/ByteBuffer.h"
#include "platform/worker/Channel.h"
#include "workerSystem/MessageType.h"
#include "workerSystem/Rekordy.h"

#include <algorithm>
#include <iostream>
#include <set>
#include <stdexcept>

PostawioneSily::PostawioneSily(platform::Sprite& warstwaSil, platform::Channel* doWorkera, platform::ByteBuffer* bajty)
    : warstwaSil_(warstwaSil), doWorkera_(doWorkera), bajty_(bajty) {}

PostawioneSily::~PostawioneSily() = default;

void PostawioneSily::uporzadkuj() const {
    std::erase_if(sily_, [](const platform::Handle<Sila_Widok>& h) { return !h; });
}

// Picks the lowest id not in use: with 0, 1 and 3 taken it gives 2. Ids of removed forces are used
// again.
std::uint32_t PostawioneSily::wolneIdSily() const {
    uporzadkuj();
    std::set<std::uint32_t> zajete;
    for (const auto& h : sily_) {
        zajete.insert(h->id);
    }
    std::uint32_t id = 0;
    while (zajete.count(id)) {
        ++id;
    }
    return id;
}

Sila_Widok* PostawioneSily::dodajSile(const std::string& klasa, double x, double y, double planszaX,
                                      double planszaY) {
    const std::uint32_t id = wolneIdSily();
    std::unique_ptr<Sila_Widok> widok;
    // An unknown class ends here with nothing added and nothing sent.
    try {
        widok = RejestrWidokow::instance().utworzSile(klasa, id);
    } catch (const std::out_of_range& e) {
        std::cerr << "force not placed: " << e.what() << '\n';
        return nullptr;
    }
    // The position is taken relative to the board's origin, so x 300 with planszaX 50 becomes 250.
    // The record below carries these shifted values.
    widok->setPosition(static_cast<float>(x - planszaX), static_cast<float>(y - planszaY));
    widok->nazwaKlasy = klasa;
    // Ownership moves to the layer; the pointer returned to the caller is only borrowed.
    Sila_Widok* sila = warstwaSil_.addChild(std::move(widok));
    sily_.push_back(sila->handle<Sila_Widok>());
    if (moznaWyslac()) {
        Rekordy::zapiszSile(*bajty_, static_cast<std::int32_t>(id), klasa, sila->x(),
                            sila->y());
        doWorkera_->sendRecord(MessageType::ADD_FORCE, *bajty_);
        if (klasa == SPOWALNIACZ) {
            // Names the force by id, so it has to follow the ADD_FORCE that introduces it.
            doWorkera_->send(MessageType::CREATE_DEFORMERS, {static_cast<double>(id)});
        }
    }
    return sila;
}

bool PostawioneSily::czyPostawiona(const Sila_Widok* sila) const {
    if (!sila) {
        return false;
    }
    uporzadkuj();
    // Compares addresses and does not follow sila.
    return std::any_of(sily_.begin(), sily_.end(), [sila](const auto& h) { return h.get() == sila; });
}

bool PostawioneSily::usunSile(Sila_Widok* sila) {
    if (!czyPostawiona(sila)) {
        return false;
    }
    // The id is copied out first, because the view must not be read after destroy().
    const std::uint32_t id = sila->id;
    std::erase_if(sily_, [sila](const auto& h) { return h.get() == sila; });
    sila->destroy();
    if (moznaWyslac()) {
        Rekordy::zapiszUsunSile(*bajty_, static_cast<std::int32_t>(id));
        doWorkera_->sendRecord(MessageType::REMOVE_FORCE, *bajty_);
    }
    return true;
}

Sila_Widok* PostawioneSily::znajdzSile(std::uint32_t id) const {
    uporzadkuj();
    for (const auto& h : sily_) {
        if (h->id == id) {
            return h.get();
        }
    }
    return nullptr;
}

Sila_Widok* PostawioneSily::pierwszaSila() const {
    uporzadkuj();
    return sily_.empty() ? nullptr : sily_.front().get();
}

void PostawioneSily::odbijSprezyne(std::uint32_t id) {
    // A missing id gives null and another kind of force fails the cast; both end without effect.
    if (auto* sprezyna = dynamic_cast<Sprezyna_Widok*>(znajdzSile(id))) {
        sprezyna->odbij();
    }
}

// Unlike usunSile, this sends no REMOVE_FORCE to the worker.
void PostawioneSily::wyczysc() {
    uporzadkuj();
    for (const auto& h : sily_) {
        h->destroy();
    }
    sily_.clear();
}

// Returns a separate list, so a caller may remove forces while walking it.
std::vector<Sila_Widok*> PostawioneSily::lista() const {
    uporzadkuj();
    std::vector<Sila_Widok*> out;
    for (const auto& h : sily_) {
        out.push_back(h.get());
    }
    return out;
}
