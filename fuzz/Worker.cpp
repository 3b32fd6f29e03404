#include "Harnesses.h"
#include "Input.h"

#include "platform/worker/ByteBuffer.h"
#include "platform/worker/Channel.h"
#include "workerSystem/MessageType.h"
#include "workerSystem/Rekordy.h"
#include "workerSystem/SimulationWorker.h"

#include <memory>
#include <stdexcept>
#include <vector>

namespace fuzz {

int records(const std::uint8_t* data, std::size_t size) {
    platform::ByteBuffer bufor;
    bufor.writeBytes({data, size});
    // Each decoder on the same bytes, as a message of its code would bring them.
    auto guarded = [](auto&& read) {
        try {
            read();
        } catch (const std::exception&) {
        }
    };
    guarded([&] {
        std::vector<RekordPrzeszkody> przeszkody;
        Rekordy::czytajPrzeszkody(bufor, przeszkody);
        for (const RekordPrzeszkody& r : przeszkody) guarded([&] { Rekordy::sprawdz(r); });
    });
    guarded([&] { Rekordy::czytajSile(bufor); });
    guarded([&] { Rekordy::czytajUsunSile(bufor); });
    guarded([&] { Rekordy::czytajPozycjeSily(bufor); });
    return 0;
}

// Each message: a byte choosing the code, then for the codes with a payload
// value 8 bytes of a double, for the codes with a record a 16-bit length and
// that many bytes. A run holds at most a few hundred physics steps.
int worker(const std::uint8_t* data, std::size_t size) {
    static constexpr int codes[] = {
        MessageType::START,        MessageType::BUILD_BOARD, MessageType::STEP,          MessageType::ADD_FORCE,
        MessageType::REMOVE_FORCE, MessageType::UPDATE_FORCE, MessageType::BOARD_HEIGHT, MessageType::RESET,
        MessageType::CREATE_DEFORMERS, MessageType::DROP_BALL, MessageType::BOUNCE_BALL, MessageType::POSITIONS};
    constexpr int kMaxSteps = 120;
    auto toMain = std::make_shared<platform::Channel>();
    SimulationWorker simulation(toMain, std::make_shared<platform::ByteBuffer>());
    Input in(data, size);
    platform::Message m;
    platform::Message answer;
    int steps = 0;
    while (!in.empty()) {
        m = platform::Message{};
        const std::uint8_t pick = in.byte();
        m.code = pick < 2 * std::size(codes) ? codes[pick % std::size(codes)] : pick;  // now and then no code at all
        switch (m.code) {
            case MessageType::BOARD_HEIGHT:
            case MessageType::CREATE_DEFORMERS:
            case MessageType::DROP_BALL:
                m.values[0] = in.raw<double>();
                m.valueCount = 1;
                break;
            case MessageType::BUILD_BOARD:
            case MessageType::ADD_FORCE:
            case MessageType::REMOVE_FORCE:
            case MessageType::UPDATE_FORCE: {
                const auto record = in.bytes(in.u16());
                m.bytes.assign(record.begin(), record.end());
                break;
            }
            case MessageType::STEP:
                if (++steps > kMaxSteps) continue;
                break;
            default:
                break;
        }
        simulation.onChannelMessage(m);
        while (toMain->tryReceive(answer)) {
        }
    }
    return 0;
}

}  // namespace fuzz
