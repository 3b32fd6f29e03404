#pragma once

#include "platform/worker/ByteBuffer.h"
#include "platform/worker/Channel.h"
#include "platform/worker/Message.h"
#include "workerSystem/Rekordy.h"

#include <initializer_list>
#include <memory>
#include <string_view>
#include <vector>

namespace platform {
class Worker;
}
class ScenaFizyki;

// The worker's end of the link: takes every message of the main side, reads
// the records that travel with it and calls the physics scene. Every handler
// is guarded: a failure sends ERROR with its text and the worker goes on.
// Every STEP is answered by exactly one POSITIONS, a failed one by an empty
// frame after its ERROR, so the main side can tell which step a report
// belongs to.
class SimulationWorker {
public:
    // Names of the shared properties the main side hands over.
    static constexpr const char* WORKER_TO_MAIN = "workerToMain_message";
    static constexpr const char* MAIN_TO_WORKER = "mainToWorker_message";
    static constexpr const char* POSITION_BYTES = "positionBytes";

    // Start-up inside the worker: picks up the shared properties, creates the
    // scene and starts listening. A failure ends start-up without a report.
    static void entry(platform::Worker& worker);

    SimulationWorker(std::shared_ptr<platform::Channel> workerToMain, std::shared_ptr<platform::ByteBuffer> positionBytes);
    ~SimulationWorker();
    SimulationWorker(const SimulationWorker&) = delete;
    SimulationWorker& operator=(const SimulationWorker&) = delete;

    void onChannelMessage(platform::Message& wiadomosc);

    // A code with its payload values, in one entry.
    void sendToMain(int code, std::initializer_list<double> values = {});
    void sendText(std::string_view text);
    void sendError(std::string_view text);
    // The code with the record written into positionBytes.
    void sendRecord(int code);

    platform::ByteBuffer& positionBytes();
    ScenaFizyki& scenaFizyki() { return *scenaFizyki_; }
    const std::vector<RekordPrzeszkody>& przeszkody() const { return przeszkody_; }

private:
    void obsluz(platform::Message& wiadomosc);
    void krok();
    // Inside a catch block: ERROR with the text of the failure being handled.
    void sendCurrentError();
    void sendEmptyPositions();
    void zbudujPlansze(platform::Message& wiadomosc);
    void czytajPrzeszkody();
    void dodajSila(platform::Message& wiadomosc);
    void usunSila(platform::Message& wiadomosc);
    void updateSila(platform::Message& wiadomosc);

    std::shared_ptr<platform::Channel> workerToMain_message_;
    std::shared_ptr<platform::ByteBuffer> positionBytes_;
    std::unique_ptr<ScenaFizyki> scenaFizyki_;
    std::vector<RekordPrzeszkody> przeszkody_;
};
