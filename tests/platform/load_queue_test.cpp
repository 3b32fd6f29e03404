#include "platform/assets/LoadQueue.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

using platform::LoadQueue;

namespace {

// What the jobs saw, shared with the test.
struct Log {
    std::atomic<int> prepared{0};
    std::atomic<int> taken{0};
    std::atomic<int> worstWaiting{0};  // prepared, not counted taken, when a job began preparing
    std::atomic<bool> heavyNotAlone{false};
    std::mutex mutex;
    std::vector<std::string> finished;
    std::thread::id preparer;
};

class Job : public LoadQueue::Job {
public:
    Job(Log& log, std::string name, bool heavy) : log_(log), name_(std::move(name)), heavy_(heavy) {}
    void prepare() override {
        // The test counts a job taken just after the queue hands it over:
        // one job may be taken and not counted yet.
        const int waiting = log_.prepared - log_.taken;
        int worst = log_.worstWaiting;
        while (waiting > worst && !log_.worstWaiting.compare_exchange_weak(worst, waiting)) {
        }
        if (heavy_ && waiting > 1) log_.heavyNotAlone = true;
        {
            std::lock_guard lock(log_.mutex);
            log_.preparer = std::this_thread::get_id();
        }
        ready_ = true;
        ++log_.prepared;
    }
    void finish() override {
        std::lock_guard lock(log_.mutex);
        log_.finished.push_back(name_ + (ready_ ? "" : " unprepared"));
    }

private:
    Log& log_;
    std::string name_;
    bool heavy_;
    bool ready_ = false;
};

std::vector<LoadQueue::Entry> jobs(Log& log, const std::string& kinds) {
    std::vector<LoadQueue::Entry> out;
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        const bool heavy = kinds[i] == 'H';
        out.push_back({std::make_unique<Job>(log, std::string(1, kinds[i]) + std::to_string(i), heavy), heavy});
    }
    return out;
}

}  // namespace

// Prepared on the queue's thread in order, finished where taken in the same
// order; never more than `ahead` waiting, a heavy job alone.
TEST(LoadQueueRealThread, PreparesAheadInOrderAndAHeavyJobWaitsAlone) {
    Log log;
    LoadQueue queue(jobs(log, "llllHlllHH"), 3);
    std::vector<bool> heavy;
    while (true) {
        const bool nextHeavy = queue.nextIsHeavy();
        std::unique_ptr<LoadQueue::Job> job = queue.next(LoadQueue::Clock::time_point::max());
        if (!job) break;
        heavy.push_back(nextHeavy);
        ++log.taken;
        job->finish();
        // Give the thread time to run ahead as far as it may.
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_EQ(log.finished, (std::vector<std::string>{"l0", "l1", "l2", "l3", "H4", "l5", "l6", "l7", "H8", "H9"}));
    EXPECT_EQ(heavy, (std::vector<bool>{false, false, false, false, true, false, false, false, true, true}));
    EXPECT_LE(log.worstWaiting, 3) << "2 waiting and 1 uncounted";
    EXPECT_FALSE(log.heavyNotAlone);
    EXPECT_NE(log.preparer, std::this_thread::get_id());
    EXPECT_FALSE(queue.nextIsHeavy());
    EXPECT_EQ(queue.next(LoadQueue::Clock::now()), nullptr) << "every job was taken";
}

// A deadline passed returns nothing rather than wait; a queue dropped half
// way stops without finishing what is left.
TEST(LoadQueueRealThread, ADeadlineDoesNotWaitAndAQueueDroppedHalfWayStops) {
    Log log;
    {
        LoadQueue queue(jobs(log, "llllllll"), 2);
        std::unique_ptr<LoadQueue::Job> first;
        while (!first) first = queue.next(LoadQueue::Clock::now());
        first->finish();
        ++log.taken;
    }
    EXPECT_EQ(log.finished, std::vector<std::string>{"l0"});
    EXPECT_LE(log.prepared, 3);
}
