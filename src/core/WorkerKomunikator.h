#pragma once

#include "platform/worker/ByteBuffer.h"
#include "platform/worker/Channel.h"
#include "platform/worker/Message.h"
#include "platform/worker/Worker.h"

#include <initializer_list>
#include <memory>

class IOdbiorcaWorkera;

// The main program's end of the worker link: starts the simulation worker,
// hands it the channels and its buffer, and routes every report to the board
// attached with ustawPlansze. Reports arriving with no board attached are
// dropped. Senders write their record into positionBytes() and send the code.
//
// Each side has its own byte buffer (the worker's is handed over as the
// shared property "positionBytes"); every record travels as its own copy in
// the channel entry, so the two threads never touch the same bytes.
//
// The worker answers every STEP with one POSITIONS and every RESET with one
// RESET_DONE, in order, and sends a step's other reports before its
// POSITIONS. The link counts the answers still owed; when an attempt or a
// build ends (porzucZalegle) the answers owed so far, and every report that
// arrives before the last of them, belong to it and are dropped. STEP and
// RESET are therefore sent through wyslij.
class WorkerKomunikator {
public:
    explicit WorkerKomunikator(platform::Worker::Mode mode = platform::Worker::Mode::Thread);
    ~WorkerKomunikator();
    WorkerKomunikator(const WorkerKomunikator&) = delete;
    WorkerKomunikator& operator=(const WorkerKomunikator&) = delete;

    // nullptr detaches the board; nothing is kept pointing at it. Reports of
    // what was sent before never reach the board attached now.
    void ustawPlansze(IOdbiorcaWorkera* plansza);
    IOdbiorcaWorkera* plansza() const { return plansza_; }

    platform::Channel& mainToWorker_message() { return *mainToWorker_message_; }
    platform::ByteBuffer& positionBytes() { return positionBytes_; }
    void wyslij(int code, std::initializer_list<double> values = {});
    // The code with the record written into positionBytes(). BUILD_BOARD
    // ends what was sent before it.
    void wyslijRekord(int code);
    // Everything sent so far belongs to an attempt or a build that is over:
    // its reports still to come are dropped.
    void porzucZalegle();

    // Handles every report that has arrived; called once per frame.
    void odbierzWiadomosci();
    void onChannelMessage(platform::Message& wiadomosc);
    // ERROR reports received so far, with or without a board.
    int liczbaBledow() const { return bledy_; }
    // JOINT_BROKEN reports handed to a board so far.
    int liczbaZerwan() const { return zerwania_; }
    // Stops the worker and joins its thread (the destructor does it too).
    void zatrzymaj();
    // Returns once the worker has handled everything sent to it so far.
    void czekajNaWorkera();

private:
    void onWorkerLoaded(platform::Worker::Mode mode);
    void czytajPozycje(platform::Message& wiadomosc);

    std::shared_ptr<platform::Channel> workerToMain_message_;
    std::shared_ptr<platform::Channel> mainToWorker_message_;
    platform::ByteBuffer positionBytes_{4096};
    platform::ByteBuffer ramka_{65536};
    platform::Message wiadomosc_;
    IOdbiorcaWorkera* plansza_ = nullptr;
    int bledy_ = 0;
    int zerwania_ = 0;
    bool bladZgloszony_ = false;  // the first ERROR since the last build was said
    // Answers the worker still owes; the first zalegle_ of them to arrive
    // belong to what porzucZalegle ended (zalegle_ <= oczekiwane_).
    int oczekiwane_ = 0;
    int zalegle_ = 0;
    std::unique_ptr<platform::Worker> worker_;
};
