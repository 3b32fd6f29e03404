/*
 * Times a record's trip to a worker thread and back over two channels, and counts heap allocations
 * along the way. The worker echoes each message under the same code, and each trip takes its reply
 * before the next one is sent.
 */
#include "AllocationCounter.h"
#include "Percentiles.h"

#include "platform/worker/ByteBuffer.h"
#include "platform/worker/Channel.h"
#include "platform/worker/Worker.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

using platform::ByteBuffer;
using platform::Channel;
using platform::Message;
using platform::Worker;

// Main -> worker -> main with a 4 KiB record each way, on the real thread.
static void BM_ChannelRoundTrip4KiB(benchmark::State& state) {
    auto toWorker = std::make_shared<Channel>();
    auto toMain = std::make_shared<Channel>();
    Worker worker([](Worker& w) {
        auto in = w.sharedProperty<Channel>("in");
        auto out = w.sharedProperty<Channel>("out");
        auto buffer = std::make_shared<ByteBuffer>(4096);
        // The listener outlives this setup function, so it captures the shared pointers by value
        // to keep the channel and buffer alive.
        w.listen(in, [out, buffer](Message& m) {
            buffer->swapBytes(m.bytes);
            out->sendRecord(m.code, *buffer);
        });
    });
    // Both channels are set before the start because the worker's body looks them up by these
    // names.
    worker.setSharedProperty("in", toWorker);
    worker.setSharedProperty("out", toMain);
    worker.start();

    ByteBuffer record(4096);
    for (int i = 0; i < 1024; ++i) {
        record.writeInt(i);
    }
    Message reply;
    ByteBuffer reader(4096);
    auto roundTrip = [&] {
        toWorker->sendRecord(200, record);
        toMain->receive(reply);
        reader.swapBytes(reply.bytes);
    };
    for (int i = 0; i < 100; ++i) {
        roundTrip();  // warm the ring's storage
    }
    std::vector<double> micros;
    // Reserved before the first allocation count, and never grown past its capacity, so storing
    // samples adds no allocations to the result.
    micros.reserve(1 << 20);
    const auto allocationsBefore = bench::allocationCount();
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        roundTrip();
        const auto t1 = std::chrono::steady_clock::now();
        if (micros.size() < micros.capacity()) {
            micros.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
        }
    }
    // Taken before the quantiles, which copy the samples and so allocate themselves.
    const auto allocations = bench::allocationCount() - allocationsBefore;
    state.counters["median_us"] = bench::quantile(micros, 0.5);
    state.counters["p99_us"] = bench::quantile(micros, 0.99);
    state.counters["allocs_per_trip"] =
        static_cast<double>(allocations) / static_cast<double>(std::max<std::size_t>(micros.size(), 1));
}
BENCHMARK(BM_ChannelRoundTrip4KiB)->MinTime(1.0);
