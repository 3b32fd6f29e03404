#pragma once

#include "interfaces/IDzwiek.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace testsupport {

// Music that records every playback as (volume, repetitions) and keeps the
// last channel it played on, whose volume it records.
struct RecordingMusic : IDzwiek {
    struct Channel : IKanal {
        void stop() override {}
        void setVolume(double v) override { vol = v; }
        double volume() const override { return vol; }
        double positionMs() const override { return 0; }
        double vol = 0;
    };
    std::shared_ptr<IKanal> play(double volume, int repetitions, std::function<void()>) override {
        plays.push_back({volume, repetitions});
        channel = std::make_shared<Channel>();
        channel->vol = volume;
        return channel;
    }
    std::vector<std::pair<double, int>> plays;
    std::shared_ptr<Channel> channel;
};

}  // namespace testsupport
