/*
 * Exercises message passing between a main side and a Worker over Channels, first on one thread
 * and then with a real one. The main side publishes its channels as shared properties and starts
 * the worker; the worker's entry looks them up by name and registers a handler that answers on the
 * second channel. The tests check order, ownership of record bytes, and the points at which
 * answers are certain to have arrived.
 */
#include "platform/worker/ByteBuffer.h"
#include "platform/worker/Channel.h"
#include "platform/worker/Worker.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <stdexcept>
#include <thread>
#include <vector>

using platform::ByteBuffer;
using platform::Channel;
using platform::Message;
using platform::Worker;

TEST(Channel, EntryCarriesCodeValuesTextAndItsOwnCopyOfTheRecord) {
    Channel channel(2);  // small ring: sending more than two grows it in order
    ByteBuffer record;
    record.writeInt(42);
    channel.sendRecord(200, record);
    record.setPosition(0);
    record.writeInt(7);  // a later record cannot overwrite one not yet read
    channel.sendRecord(200, record);
    channel.send(1200, {7, 0.35});
    channel.sendText(100, "trace");

    Message m;
    ByteBuffer reader;
    ASSERT_TRUE(channel.tryReceive(m));
    // The swap moves the record's bytes into the reader and puts its position back at the start:
    // the second record reads correctly without a setPosition, although the first read had moved
    // on by four bytes.
    reader.swapBytes(m.bytes);
    EXPECT_EQ(reader.readInt(), 42);
    ASSERT_TRUE(channel.tryReceive(m));
    reader.swapBytes(m.bytes);
    EXPECT_EQ(reader.readInt(), 7);
    ASSERT_TRUE(channel.tryReceive(m));
    EXPECT_EQ(m.code, 1200);
    EXPECT_EQ(m.value(0), 7);
    EXPECT_EQ(m.value(1), 0.35);
    EXPECT_THROW(m.value(2), std::out_of_range);
    ASSERT_TRUE(channel.tryReceive(m));
    EXPECT_EQ(m.code, 100);
    EXPECT_EQ(m.text, "trace");
    EXPECT_FALSE(channel.tryReceive(m));
}

TEST(Worker, InlineModeHandlesEachMessageInsideTheSend) {
    auto toWorker = std::make_shared<Channel>();
    auto toMain = std::make_shared<Channel>();
    Worker worker(
        [](Worker& w) {
            auto in = w.sharedProperty<Channel>("in");
            auto out = w.sharedProperty<Channel>("out");
            out->sendText(0, "started");
            w.listen(in, [out](Message& m) { out->send(m.code + 1); });
        },
        Worker::Mode::Inline);
    // The properties have to be in place before start, because the entry asks for them at once and
    // an unknown name throws std::out_of_range, as the last check shows.
    worker.setSharedProperty("in", toWorker);
    worker.setSharedProperty("out", toMain);
    worker.start();
    toWorker->send(10);
    // No wait is needed here: inline, both the greeting from the entry and the answer 11 to code
    // 10 are queued by the time send returns.
    EXPECT_EQ(toMain->size(), 2u);
    Message m;
    toMain->tryReceive(m);
    EXPECT_EQ(m.text, "started");
    toMain->tryReceive(m);
    EXPECT_EQ(m.code, 11);
    EXPECT_THROW(worker.sharedProperty<Channel>("missing"), std::out_of_range);
}

// The worker echoes every code with its record; the main side sees them in
// the order sent, each with the bytes that belonged to it.
TEST(ChannelRealThread, OrderAndRecordsSurviveTheThreadAndStopJoins) {
    auto toWorker = std::make_shared<Channel>();
    auto toMain = std::make_shared<Channel>();
    constexpr int kCount = 2000;
    {
        Worker worker([](Worker& w) {
            auto in = w.sharedProperty<Channel>("in");
            auto out = w.sharedProperty<Channel>("out");
            // The handler shares ownership of this buffer, so it lives as long as the handler and
            // is reused for each message instead of being made anew.
            auto buffer = std::make_shared<ByteBuffer>();
            w.listen(in, [out, buffer](Message& m) {
                buffer->swapBytes(m.bytes);
                const int value = buffer->readInt();
                // Rewinding makes the doubled value overwrite the four bytes just read; without it
                // the answer would be eight bytes long and begin with the old value.
                buffer->setPosition(0);
                buffer->writeInt(value * 2);
                out->sendRecord(m.code, *buffer);
            });
        });
        worker.setSharedProperty("in", toWorker);
        worker.setSharedProperty("out", toMain);
        worker.start();

        ByteBuffer record;
        std::vector<int> seen;
        Message m;
        ByteBuffer reader;
        for (int i = 0; i < kCount; ++i) {
            record.setPosition(0);
            record.writeInt(i);
            toWorker->sendRecord(i, record);
            // Answers are picked up between sends without waiting, so sending and receiving
            // overlap and the order is tested under real concurrency.
            while (toMain->tryReceive(m)) {
                reader.swapBytes(m.bytes);
                EXPECT_EQ(reader.readInt(), m.code * 2);
                seen.push_back(m.code);
            }
        }
        // The count is tested before receive, so the loop never waits for an answer after the last
        // one. A false from receive also ends it, and the size check below then reports the
        // shortfall.
        while (static_cast<int>(seen.size()) < kCount && toMain->receive(m)) {
            reader.swapBytes(m.bytes);
            EXPECT_EQ(reader.readInt(), m.code * 2);
            seen.push_back(m.code);
        }
        ASSERT_EQ(static_cast<int>(seen.size()), kCount);
        for (int i = 0; i < kCount; ++i) {
            ASSERT_EQ(seen[static_cast<std::size_t>(i)], i);
        }
    }  // the worker is stopped and joined here
    // The test's own shared_ptr keeps the channel alive after the worker is gone, so its closed
    // state can still be asked.
    EXPECT_TRUE(toWorker->closed());
}

// waitIdle returns only once the worker has handled everything sent so far,
// messages sent before its entry listens included, so the main side finds
// every answer already in its channel; a worker whose entry never listens
// does not hold it up.
TEST(WorkerRealThread, WaitIdleReturnsOnceEverythingSentIsHandled) {
    auto toWorker = std::make_shared<Channel>();
    auto toMain = std::make_shared<Channel>();
    Worker worker([](Worker& w) {
        auto in = w.sharedProperty<Channel>("in");
        auto out = w.sharedProperty<Channel>("out");
        std::this_thread::sleep_for(std::chrono::milliseconds(20));  // the main side sends meanwhile
        w.listen(in, [out](Message& m) {
            std::this_thread::sleep_for(std::chrono::microseconds(200));
            out->send(m.code);
        });
    });
    worker.setSharedProperty("in", toWorker);
    worker.setSharedProperty("out", toMain);
    worker.start();
    for (int round = 0; round < 20; ++round) {
        for (int i = 0; i < 5; ++i) toWorker->send(round * 5 + i);
        worker.waitIdle();
        // Each round is drained before the next, so exactly five must be there. The handler sleeps
        // 200 microseconds per message, so a waitIdle that returned early would be likely to find
        // fewer.
        EXPECT_EQ(toMain->size(), 5u) << "round " << round;
        Message m;
        while (toMain->tryReceive(m)) {
        }
    }

    Worker silent([](Worker&) {});
    silent.start();
    silent.waitIdle();
    Worker inlineWorker([](Worker&) {}, Worker::Mode::Inline);
    inlineWorker.start();
    inlineWorker.waitIdle();
}
