/*
 * Sends commands to the worker and feeds its reports to the attached board. Outgoing traffic
 * passes through wyslij and wyslijRekord; incoming traffic is drained by odbierzWiadomosci into
 * onChannelMessage, which settles the counters first and calls the board last. The two directions
 * share oczekiwane_ and zalegle_: sending STEP or RESET raises the first, an answer lowers both,
 * and porzucZalegle copies the first into the second.
 */
#include "core/WorkerKomunikator.h"

#include "interfaces/IOdbiorcaWorkera.h"
#include "math/Konwersja.h"
#include "workerSystem/MessageType.h"
#include "workerSystem/SimulationWorker.h"

#include <cstdio>
#include <exception>

WorkerKomunikator::WorkerKomunikator(platform::Worker::Mode mode) { onWorkerLoaded(mode); }

WorkerKomunikator::~WorkerKomunikator() { zatrzymaj(); }

void WorkerKomunikator::onWorkerLoaded(platform::Worker::Mode mode) {
    // The channels and the buffer are set as properties before start(), so the worker's entry
    // finds them however early it looks.
    worker_ = std::make_unique<platform::Worker>(&SimulationWorker::entry, mode);
    workerToMain_message_ = std::make_shared<platform::Channel>();
    mainToWorker_message_ = std::make_shared<platform::Channel>();
    worker_->setSharedProperty(SimulationWorker::WORKER_TO_MAIN, workerToMain_message_);
    worker_->setSharedProperty(SimulationWorker::MAIN_TO_WORKER, mainToWorker_message_);
    worker_->setSharedProperty(SimulationWorker::POSITION_BYTES, std::make_shared<platform::ByteBuffer>(65536));
    worker_->start();
}

void WorkerKomunikator::zatrzymaj() {
    if (worker_) {
        worker_->stop();
    }
}

void WorkerKomunikator::czekajNaWorkera() {
    if (worker_) {
        worker_->waitIdle();
    }
}

void WorkerKomunikator::ustawPlansze(IOdbiorcaWorkera* plansza) {
    // Answers owed now were asked for the previous board. Without this mark an old POSITIONS frame
    // would move elements of the new one.
    porzucZalegle();
    plansza_ = plansza;
}

// An assignment, not a sum, so calling it twice changes nothing. With 3 answers owed zalegle_
// becomes 3; two more STEPs raise oczekiwane_ to 5, the first three answers are dropped and the
// last two reach the board.
void WorkerKomunikator::porzucZalegle() { zalegle_ = oczekiwane_; }

void WorkerKomunikator::wyslij(int code, std::initializer_list<double> values) {
    mainToWorker_message_->send(code, values);
    // Counted once sent: the answer is taken on this thread, never during the send.
    if (code == MessageType::STEP || code == MessageType::RESET) ++oczekiwane_;
}

void WorkerKomunikator::wyslijRekord(int code) {
    if (code == MessageType::BUILD_BOARD) {
        porzucZalegle();
        // Each build may print one ERROR line again.
        bladZgloszony_ = false;
    }
    mainToWorker_message_->sendRecord(code, positionBytes_);
}

void WorkerKomunikator::odbierzWiadomosci() {
    // The same wiadomosc_ is refilled on each pass, so a handler must not keep references into it.
    while (workerToMain_message_->tryReceive(wiadomosc_)) {
        onChannelMessage(wiadomosc_);
    }
}

void WorkerKomunikator::onChannelMessage(platform::Message& m) {
    if (m.code == MessageType::ERROR) ++bledy_;
    // Up to and including the last answer owed to what is over, every report is its.
    const bool zalegly = zalegle_ > 0;
    if (m.code == MessageType::ERROR && plansza_ && !zalegly && !bladZgloszony_) {
        // The first of a build is said, naming the board; the rest are counted.
        bladZgloszony_ = true;
        std::fprintf(stderr, "%s: the simulation reports: %s\n", plansza_->nazwa().c_str(), m.text.c_str());
    }
    // zalegly was read before this countdown, so the last stale answer is itself dropped: with
    // zalegle_ at 1, a POSITIONS brings it to 0 and is still ignored, and the next report is
    // delivered. The test on oczekiwane_ keeps both counters from going negative.
    if ((m.code == MessageType::POSITIONS || m.code == MessageType::RESET_DONE) && oczekiwane_ > 0) {
        --oczekiwane_;
        if (zalegle_ > 0) --zalegle_;
    }
    IOdbiorcaWorkera* plansza = plansza_;
    if (!plansza || zalegly) {
        return;
    }
    // A board that throws loses this one report, and the drain goes on with the next. The counters
    // were settled above, so a failed answer still counts as received.
    try {
        switch (m.code) {
            case MessageType::POSITIONS:
                czytajPozycje(m);
                break;
            case MessageType::DESTROYED:
                plansza->zniszczPrzeszkode(Konwersja::naInt32(m.value(0)));
                break;
            case MessageType::HIT:
                plansza->uderzPrzeszkode(Konwersja::naInt32(m.value(0)), m.value(1));
                break;
            case MessageType::JOINT_BROKEN:
                // Raised before the call, so a joint counts even when the board throws on it.
                ++zerwania_;
                plansza->usunJointsa(Konwersja::naInt32(m.value(0)), Konwersja::naInt32(m.value(1)),
                                     Konwersja::naInt32(m.value(2)));
                break;
            case MessageType::SPRING_BOUNCE:
                plansza->odbijSprezyne(Konwersja::naInt32(m.value(0)));
                break;
            case MessageType::RESET_DONE:
                plansza->resetujPlansze();
                break;
            default:
                break;  // ERROR, FPS and the start-up marks are dropped
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: worker report %d not applied: %s\n", plansza->nazwa().c_str(), m.code, e.what());
    }
}

void WorkerKomunikator::czytajPozycje(platform::Message& m) {
    ramka_.swapBytes(m.bytes);
    if (ramka_.length() == 0) {
        return;
    }
    // The reads must follow the writer's order: a count, five values for each element, then the
    // ball's velocity. A count of 2 means 1 + 10 + 2 = 13 reads; a count of 0 still sets the
    // velocity and refreshes the board.
    const int ilosc = ramka_.readShort();
    for (int i = 0; i < ilosc; ++i) {
        const int id = ramka_.readInt();
        const double x = ramka_.readFloat();
        const double y = ramka_.readFloat();
        const double obrot = ramka_.readFloat();
        const double skala = ramka_.readFloat();
        plansza_->ustawPrzeszkode(id, x, y, obrot, skala);
    }
    const double vx = ramka_.readFloat();
    const double vy = ramka_.readFloat();
    plansza_->ustawPredkoscPilki(vx, vy);
    plansza_->odswiezPrzeszkody();
}
