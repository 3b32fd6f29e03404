/*
 * Receives the main side's messages, turns each into a call on the physics scene and sends
 * replies, texts and errors back. A message runs from the listener through onChannelMessage to the
 * switch in obsluz; handlers for boards and forces first put the message's bytes into the one
 * buffer, then parse a record from it. sendRecord sends that same buffer out, so a record must be
 * read before anything else is written there. Exceptions serve as the error path: whatever a
 * handler throws ends as an ERROR message.
 */
#include "workerSystem/SimulationWorker.h"

#include "math/Konwersja.h"
#include "platform/physics/Finite.h"
#include "platform/worker/Worker.h"
#include "workerSystem/MessageType.h"
#include "workerSystem/ScenaFizyki.h"

#include <cstdint>
#include <exception>
#include <span>
#include <stdexcept>
#include <string>

void SimulationWorker::entry(platform::Worker& worker) {
    try {
        auto toMain = worker.sharedProperty<platform::Channel>(WORKER_TO_MAIN);
        auto fromMain = worker.sharedProperty<platform::Channel>(MAIN_TO_WORKER);
        // Sent on the channel itself, as no SimulationWorker exists yet. The numbered texts mark
        // progress: 1 the channels were found, 2 the scene was built, 3 the scene could describe
        // itself.
        toMain->sendText(MessageType::TEXT, "SimulationWorker 1");
        auto bytes = worker.sharedProperty<platform::ByteBuffer>(POSITION_BYTES);
        // Shared, because the listener's lambda keeps a copy: that copy, not this local, must hold
        // the object once entry returns.
        auto simulation = std::make_shared<SimulationWorker>(toMain, bytes);
        simulation->sendText("SimulationWorker 2");
        simulation->sendText("scenaFizyki " + simulation->scenaFizyki().toString());
        simulation->sendText("SimulationWorker 3");
        // Messages sent before this point wait in the channel.
        worker.listen(fromMain, [simulation](platform::Message& m) { simulation->onChannelMessage(m); });
    } catch (...) {
        // Start-up failures end start-up silently.
    }
}

SimulationWorker::SimulationWorker(std::shared_ptr<platform::Channel> workerToMain,
                                   std::shared_ptr<platform::ByteBuffer> positionBytes)
    : workerToMain_message_(std::move(workerToMain)), positionBytes_(std::move(positionBytes)) {
    // Built in the body, after the channel and buffer members are set, since the scene is handed a
    // reference to this object.
    scenaFizyki_ = std::make_unique<ScenaFizyki>(*this);
}

// Defined here, where ScenaFizyki is a complete type; the header only declares it, and unique_ptr
// cannot delete an incomplete type.
SimulationWorker::~SimulationWorker() = default;

// The constructor accepts a null buffer, so its absence shows up only at the first use, as an
// exception.
platform::ByteBuffer& SimulationWorker::positionBytes() {
    if (!positionBytes_) {
        throw std::logic_error("SimulationWorker: no positionBytes buffer");
    }
    return *positionBytes_;
}

void SimulationWorker::sendToMain(int code, std::initializer_list<double> values) {
    workerToMain_message_->send(code, values);
}

void SimulationWorker::sendText(std::string_view text) { workerToMain_message_->sendText(MessageType::TEXT, text); }

void SimulationWorker::sendError(std::string_view text) { workerToMain_message_->sendText(MessageType::ERROR, text); }

void SimulationWorker::sendRecord(int code) { workerToMain_message_->sendRecord(code, positionBytes()); }

void SimulationWorker::onChannelMessage(platform::Message& wiadomosc) {
    try {
        obsluz(wiadomosc);
    } catch (...) {
        sendCurrentError();
    }
}

void SimulationWorker::sendCurrentError() {
    try {
        // Rethrows the exception being handled to sort it by type; with none active, this would
        // call std::terminate.
        throw;
    } catch (const std::exception& e) {
        sendError(e.what());
    } catch (...) {
        // Not a std::exception, so there is no what() to pass on, but the ERROR still goes out.
        sendError("");
    }
}

void SimulationWorker::obsluz(platform::Message& m) {
    ScenaFizyki& scena = *scenaFizyki_;
    switch (m.code) {
        case MessageType::START:
            scena.startGry();
            break;
        case MessageType::BUILD_BOARD:
            zbudujPlansze(m);
            break;
        case MessageType::STEP:
            krok();
            break;
        case MessageType::ADD_FORCE:
            dodajSila(m);
            break;
        case MessageType::REMOVE_FORCE:
            usunSila(m);
            break;
        case MessageType::UPDATE_FORCE:
            updateSila(m);
            break;
        case MessageType::BOARD_HEIGHT:
            scena.wysOkna = platform::physics::finite(m.value(0), "BOARD_HEIGHT");
            break;
        case MessageType::RESET:
            scena.resetujScene();
            break;
        // The braces give found its own scope; without them the later case labels would jump past
        // its initialisation and not compile.
        case MessageType::CREATE_DEFORMERS: {
            const auto found = scena.sily.find(Konwersja::naInt32(m.value(0)));
            if (found == scena.sily.end()) {
                throw std::out_of_range("CREATE_DEFORMERS: no placed force with that id");
            }
            found->second->utworzDeformatory();
            break;
        }
        case MessageType::DROP_BALL:
            scena.upuscPilke(platform::physics::finite(m.value(0), "DROP_BALL y"));
            break;
        case MessageType::BOUNCE_BALL:
            scena.odbijPilke();
            break;
        default:
            break;  // not a code this side handles
    }
}

// Catches for itself instead of leaving it to onChannelMessage, which would send the ERROR but no
// frame.
void SimulationWorker::krok() {
    try {
        scenaFizyki_->update();
    } catch (...) {
        sendCurrentError();
        sendEmptyPositions();  // no frame, but the step is answered
    }
}

void SimulationWorker::sendEmptyPositions() {
    // Sends an empty span rather than positionBytes(), so this answer cannot fail for want of a
    // buffer.
    workerToMain_message_->sendRecord(MessageType::POSITIONS, std::span<const std::uint8_t>{});
}

void SimulationWorker::zbudujPlansze(platform::Message& m) {
    positionBytes().swapBytes(m.bytes);
    przeszkody_.clear();
    // Parsed before the scene is cleared: if reading throws, the old board stays in the scene,
    // though przeszkody_ has already been emptied.
    czytajPrzeszkody();
    scenaFizyki_->wyczyscScene();
    scenaFizyki_->utworzElementy(przeszkody_);
}

void SimulationWorker::czytajPrzeszkody() {
    Rekordy::czytajPrzeszkody(positionBytes(), przeszkody_);
    positionBytes().clear();
}

void SimulationWorker::dodajSila(platform::Message& m) {
    positionBytes().swapBytes(m.bytes);
    const RekordSily r = Rekordy::czytajSile(positionBytes());
    scenaFizyki_->utworzSila(r.id, r.klasa, r.x, r.y);
}

void SimulationWorker::usunSila(platform::Message& m) {
    positionBytes().swapBytes(m.bytes);
    scenaFizyki_->usunSila(Rekordy::czytajUsunSile(positionBytes()));
}

void SimulationWorker::updateSila(platform::Message& m) {
    positionBytes().swapBytes(m.bytes);
    const PozycjaSily p = Rekordy::czytajPozycjeSily(positionBytes());
    scenaFizyki_->updateSila(p.id, p.x, p.y, p.rotation);
}
