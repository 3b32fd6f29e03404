/*
 * Exercises a background job runner with a real worker thread and the shared main thread queue. A
 * posted job runs on the worker and returns a closure; draining the queue on the test's own thread
 * is what runs that closure. So log and results, written only by closures, are plain variables,
 * while the counters that job bodies write are atomic. Both tests clear the queue first because it
 * is shared by the whole process.
 */
#include "platform/app/BackgroundTasks.h"
#include "platform/app/MainThreadQueue.h"
#include "support/DrainUntil.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

using platform::BackgroundTasks;
using platform::MainThreadQueue;

using testsupport::drainUntil;

// Jobs run off the main thread, one at a time in order; their results come
// back on the main thread, in the same order, only when it drains its queue.
TEST(BackgroundTasksRealThread, JobsRunAwayFromTheMainThreadAndResultsComeBackInOrder) {
    MainThreadQueue::instance().clear();
    const std::thread::id main = std::this_thread::get_id();
    std::vector<std::string> log;
    std::atomic<int> running{0}, overlapped{0};
    testing::internal::CaptureStderr();
    BackgroundTasks tasks;
    for (int i = 0; i < 5; ++i) {
        tasks.post([&, i]() -> std::function<void()> {
            // fetch_add gives the old value: anything but 0 means another job is between this line
            // and the decrement.
            if (running.fetch_add(1) != 0) ++overlapped;
            const bool away = std::this_thread::get_id() != main;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            // Decremented before the throw, so failing job 2 does not leave the count at 1 and
            // make job 3 look overlapped.
            --running;
            if (i == 2) throw std::runtime_error("job 2 fails");
            // i and away are copied, as the closure runs after the job's own frame is gone.
            return [&, i, away] {
                log.push_back(std::to_string(i) + (away ? " away" : " on main") +
                              (std::this_thread::get_id() == main ? ", back on main" : ", not on main"));
            };
        });
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    EXPECT_TRUE(log.empty()) << "nothing runs before the main thread drains";
    // Four results from five jobs: job 2 threw and so returned no closure.
    ASSERT_TRUE(drainUntil([&] { return log.size() == 4; }));
    EXPECT_NE(testing::internal::GetCapturedStderr().find("job 2 fails"), std::string::npos);
    EXPECT_EQ(log, (std::vector<std::string>{"0 away, back on main", "1 away, back on main", "3 away, back on main",
                                             "4 away, back on main"}));
    EXPECT_EQ(overlapped, 0);
}

// Gone, it runs no result: neither of the job that was running nor of those
// still waiting, which never start.
TEST(BackgroundTasksRealThread, NoResultRunsOnceItIsGone) {
    MainThreadQueue::instance().clear();
    std::atomic<bool> started{false};
    std::atomic<int> startedJobs{0};
    int results = 0;
    {
        BackgroundTasks tasks;
        tasks.post([&]() -> std::function<void()> {
            ++startedJobs;
            started = true;
            // Keeps this job running while the main thread leaves the block, so the destructor
            // meets one running job and three waiting.
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            return [&] { ++results; };
        });
        for (int i = 0; i < 3; ++i)
            tasks.post([&]() -> std::function<void()> {
                ++startedJobs;
                return [&] { ++results; };
            });
        while (!started) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // A result still queued after the destructor would run here and raise the count.
    MainThreadQueue::instance().drain();
    EXPECT_EQ(results, 0);
    EXPECT_EQ(startedJobs, 1);
}
